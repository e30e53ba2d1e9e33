/*
 * Plays clips made in code through the mixer and judges them by what it recorded, by the names of
 * the voices it still holds and by the logged errors. The fixture switches recording on before a
 * test starts, and Level depends on that. Level also lets 0.2 s go by on each call, which counts
 * towards the length of a clip that is playing.
 */
#include "engine/audio/mixer.h"

#include "engine/engine_test.h"

namespace kavit {
namespace {

// At 0 hertz the sine stays at zero, so the same function also makes a silent clip.
ClipPtr Tone(float hertz, float seconds = 1) {
  AudioClip clip{"Tone"};
  for (int i = 0; i < int(seconds * 44100); ++i) clip.samples.push_back(0.5f * std::sin(2 * kPi * hertz * i / 44100));
  return std::make_shared<AudioClip>(clip);
}

class Sound : public EngineTest {
 protected:
  Sound() { mixer.Record(); }

  AudioSource& Playing(ClipPtr clip) {
    AudioSource& source = scene.Create().Add<AudioSource>();
    source.clip = std::move(clip);
    source.Play();
    return source;
  }
  /// The peak of the left and the right side, once the last change has settled.
  Vec2 Level() {
    Wait(0.1f);
    // Throws away what was recorded while the change settled, so that the peak comes from the next
    // 0.1 s alone.
    mixer.TakeRecording();
    Wait(0.1f);
    const AudioClip heard = mixer.TakeRecording();
    Vec2 peak{0};
    // Left and right samples alternate, so an even index belongs to the left side and an odd one
    // to the right.
    for (size_t i = 0; i < heard.samples.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(heard.samples[i]));
    return peak;
  }

  Mixer& mixer = Service<Mixer>();
};

TEST_F(Sound, ASourceIsPannedAndFadesWithDistance) {
  AudioSource& source = Playing(Tone(440));
  const Vec2 centre = Level();
  source.Owner().SetPosition({60, 0});
  const Vec2 far = Level();
  EXPECT_GT(centre.x, 0.1f);
  EXPECT_GT(far.y, far.x * 2);
  EXPECT_LT(far.y, centre.y / 2);
}

TEST_F(Sound, AtPitchZeroItHoldsSilentlyAndThenPlaysOut) {
  AudioSource& source = Playing(Tone(440));
  source.time = TimeBase::Game;
  Wait(0.5f);
  // The source runs on game time, so a scale of 0 holds it at 0.5 s, while Wait still counts real
  // seconds.
  Time::SetScale(0);
  Wait(2);
  EXPECT_LT(Level().x, 1e-3);
  EXPECT_NEAR(source.PlayPosition(), 0.5f, 0.02f);
  Time::SetScale(1);
  EXPECT_GT(Level().x, 0.1f);
  Wait(0.4f);
  // The one-second clip is over: 0.5 s before the halt, 0.2 s inside Level and 0.4 s here make 1.1
  // s.
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, AGroupsVolumeAndLowPassActOnItAlone) {
  Playing(Tone(9000)).loop = true;
  const float open = Level().x;
  mixer.Group(MixerGroup::Ambient).volumeDb = -80;
  mixer.Group(MixerGroup::Effects).volumeDb = -20;
  // An amplitude falls to 10^(-20/20), a tenth, at -20 dB. Ambient at -80 dB must not matter,
  // since the source does not play in that group.
  EXPECT_NEAR(Level().x, open / 10, open / 50);
  // Assigning the whole group also puts its volume back to the default, so the drop below is the
  // filter's work.
  mixer.Group(MixerGroup::Effects) = {.lowPassHz = 400};
  EXPECT_LT(Level().x, open / 10);
}

TEST_F(Sound, TheLoudestIsHeardHoweverManyPlay) {
  const ClipPtr silence = Tone(0);
  for (int i = 0; i < 200; ++i) Playing(silence).volume = 0.5f;
  Frames(1);
  AudioSource& loud = Playing(Tone(440));
  EXPECT_GT(Level().x, 0.1f);
  loud.Owner().Destroy();
  EXPECT_LT(Level().x, 1e-3);
}

// Within the frame, before the mixer's update, as a knock that sounds again among the crackles of a blaze does.
TEST_F(Sound, AVoiceStoppedAmongManyEndsAtOnceAndTheOthersKeepTheirOrder) {
  const auto clip = [](const std::string& name) {
    AudioClip made{name};
    made.samples.assign(44100, 0.0f);
    return std::make_shared<AudioClip>(made);
  };
  AudioSource& crowd = Playing(clip("Crowd"));
  AudioSource& knock = Playing(clip("Knock"));
  AudioSource& hum = Playing(clip("Hum"));
  hum.loop = true;
  knock.PlayOneShot(clip("Ring"));
  Wait(0.25f);
  knock.Play();
  // Playing again ends the first "Knock" and adds a new one at the back, but leaves the one-shot
  // "Ring" alone. Stop, further down, ends both.
  EXPECT_THAT(mixer.Playing(), testing::ElementsAre("Crowd", "Hum", "Ring", "Knock"));
  EXPECT_TRUE(knock.IsPlaying());
  EXPECT_EQ(knock.PlayPosition(), 0);
  knock.Stop();
  EXPECT_FALSE(knock.IsPlaying());
  EXPECT_THAT(mixer.Playing(), testing::ElementsAre("Crowd", "Hum"));
  Frames(1);
  EXPECT_THAT(mixer.Playing(), testing::ElementsAre("Crowd", "Hum"));
  EXPECT_NEAR(hum.PlayPosition(), 0.25f, 0.05f);

  // A stopped voice makes room at once, even where the mixer holds all that it may.
  for (int i = 0; i < 2045; ++i) crowd.PlayOneShot(clip("Crowd"));
  // "Crowd", "Hum" and the 2045 one-shots make 2047 voices, so this one is number 2048. Hum then
  // gives up its place and takes it again, which leaves no room for one more.
  knock.Play();
  EXPECT_TRUE(knock.IsPlaying());
  hum.Stop();
  hum.Play();
  EXPECT_TRUE(hum.IsPlaying());
  crowd.PlayOneShot(clip("One too many"));
  EXPECT_EQ(std::ranges::count(mixer.Playing(), "One too many"), 0);
}

TEST_F(Sound, Mp3KeepsTheLengthAndRubbishDoesNotDecode) {
  const std::vector<uint8_t> mp3 = EncodeMp3(*Tone(440, 0.5f), 128);
  const ClipPtr decoded = DecodeClip(mp3, "Shot");
  ASSERT_TRUE(decoded);
  EXPECT_NEAR(decoded->Length(), 0.5f, 0.005f);
  EXPECT_FALSE(DecodeClip(std::vector<uint8_t>(3000, 0x55), "Rubbish"));
  EXPECT_FALSE(DecodeClip({}, "Empty"));
}

TEST_F(Sound, RecipesGiveTheirTakesAndAMissingOneIsLoggedOnce) {
  EXPECT_GT(LoadTakes("shots/pistol").size(), 1);
  // The first call gives null, so the || goes on to the second. Both calls are made, yet one error
  // is expected.
  EXPECT_FALSE(LoadClip("nothing") || LoadClip("nothing"));
  EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace kavit
