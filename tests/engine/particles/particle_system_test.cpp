/*
 * Steps particle systems frame by frame and compares the live particles, the drawn corners and the
 * bounds with values worked out in the tests. A system is configured through its settings when it
 * is added, and some tests change those settings in flight. Drawing is checked through DrawnAlone,
 * which fills a draw list with one system and hands back its corners, four to a particle in the
 * order of Particles(). Where a test loops over several cases, it destroys the object of one case
 * before the next begins.
 */
#include "engine/particles/particle_system.h"

#include "engine/engine_test.h"
#include "engine/physics/collider.h"
#include "engine/render/draw_list.h"

namespace kavit {
namespace {

using Particles = EngineTest;

// Calls and hits are counted apart, which shows whether several hits arrive in one batch or one at
// a time.
struct HitCounter final : Component, IParticleCollisionListener {
  int calls = 0, hits = 0;
  void OnParticleCollision(Object&, std::span<const ParticleHit> news) override {
    ++calls;
    hits += int(news.size());
  }
};

/// The corners that a system draws on its own.
std::span<const Vertex> DrawnAlone(ParticleSystem& system, DrawList& list) {
  // The corners come back as a span, which owns nothing, so callers read them before they draw
  // into the list again. Taking the first run relies on this system being the only thing in the
  // list.
  list.Begin({{-10, -10}, {10, 10}}, {100, 100});
  list.StartRenderer(nullptr);
  system.Draw(list);
  list.End();
  return list.VerticesOf(list.Runs()[0]);
}

TEST_F(Particles, AnEffectRemovesItselfOnlyAfterItsChildrensLastParticle) {
  // Held by a Ref, which turns false once the object is gone. The plain reference to the smoke has
  // no such check, so it is used only while the effect is known to exist.
  const Ref<Object> effect = scene.Create();
  effect->Add<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = 0.1f, .whenDone = WhenDone::Destroy});
  const auto& smoke = effect->AddChild("Smoke").Add<ParticleSystem>(ParticleSettings{.duration = 1, .rate = 20});
  // The effect's own burst is dead after 0.1 s and the child stops emitting at 1 s. At 1.5 s the
  // child's last particles still live and must keep the parent, and by 2.1 s they are gone too.
  Wait(1.5f);
  ASSERT_TRUE(effect);
  EXPECT_FALSE(smoke.IsEmitting());
  Wait(0.6f);
  EXPECT_FALSE(effect);
}

TEST_F(Particles, ACrowdedSceneMakesFewerOfThoseThatCollideOnlyForShow) {
  const auto fountain = [&](bool report) -> ParticleSystem& {
    return scene.Create().Add<ParticleSystem>(
        ParticleSettings{.loop = true, .rate = 100, .lifetime = 10, .collision = {.enabled = true, .report = report}});
  };
  ParticleSystem &spray = fountain(true), &drip = fountain(false);
  for (int i = 0; i < 100; ++i) fountain(false);
  Wait(2);
  // At 100 a second for 2 s, with a lifetime of 10 s, nothing has died, so the full count is 200.
  // The system that reports its hits keeps that count, while one that does not falls below a
  // quarter of it.
  EXPECT_NEAR(spray.Particles().size(), 200, 5);
  EXPECT_LT(drip.Particles().size(), 50);
}

TEST_F(Particles, FastOnesHitAThinFloorAndAreReportedTogether) {
  scene.Create("Floor").Add<BoxCollider>(Vec2(10, 0.05f));
  Object& emitter = scene.Create();
  emitter.SetPosition({0, 3});
  const auto& counter = emitter.Add<HitCounter>();
  // At 50 a second a drop moves 0.83 in a frame, far more than the floor's thickness of 0.05, so a
  // check of end points alone would miss the floor. An arc of 0 sends the four down together, and
  // they land in the same frame.
  auto& drops =
      emitter.Add<ParticleSystem>(ParticleSettings{.burst = 4,
                                                   .shape = {.direction = -90, .arc = 0},
                                                   .speed = 50,
                                                   .collision = {.enabled = true, .lifetimeLoss = 1, .report = true}});
  drops.onHit = emitter.AddChild("Splash").Add<ParticleSystem>(ParticleSettings{.playOnEnable = false, .burst = 3});
  Wait(0.3f);
  EXPECT_EQ(counter.calls, 1);
  EXPECT_EQ(counter.hits, 4);
  // A lifetime loss of 1 kills a drop at its first hit. Each of the four hits sets off a burst of
  // 3 in the splash, which makes the 12 below.
  EXPECT_TRUE(drops.Particles().empty());
  ASSERT_EQ(drops.onHit->Particles().size(), 12);
  EXPECT_THAT(drops.onHit->Particles()[0].position, IsNear(0, 0.03, 0.03));
}

TEST_F(Particles, TheyFlyOutOfTheirOwnTreeAndStopOnAnothers) {
  scene.Create("Floor").Add<BoxCollider>(Vec2(10, 0.05f));
  // Runs the same fall with and without reporting, as both have to treat the emitter's own tree
  // alike.
  for (const bool report : {false, true}) {
    SCOPED_TRACE(report);
    Object& crate = scene.Create("Crate");
    crate.SetPosition({0, 1});
    crate.Add<BoxCollider>(Vec2(1));
    Object& emitter = crate.AddChild("Glass");
    // The shards start in the middle of the crate's box, which spans 0.5 to 1.5 in height, and
    // must leave it downwards. With no bounce and full friction they then stay where they meet the
    // floor, whose top is at 0.025.
    auto& shards = emitter.Add<ParticleSystem>(
        ParticleSettings{.burst = 4,
                         .shape = {.direction = -90, .arc = 0},
                         .lifetime = 10,
                         .speed = 5,
                         .collision = {.enabled = true, .bounce = 0, .friction = 1, .report = report}});
    Wait(1);
    ASSERT_EQ(shards.Particles().size(), 4);
    for (const LiveParticle& shard : shards.Particles()) EXPECT_THAT(shard.position, IsNear(0, 0.03, 0.03));
    crate.Destroy();
  }
}

TEST_F(Particles, TheyAreBornOnAMirroredSpritesVisiblePixelsInItsColours) {
  const auto texture = std::make_shared<Texture>(2, 1, Color32{});
  // Only the right one of the two pixels is filled. The scale of -1 mirrors it to the left, so
  // every particle has to be born at x of 0 or less.
  texture->SetPixel(1, 0, {255, 0, 0, 255});
  Object& emitter = scene.Create();
  emitter.SetLocalScale({-1, 1});
  auto& system = emitter.Add<ParticleSystem>(
      ParticleSettings{.burst = 50, .shape = {.sprite = Sprite(texture, 1), .colorOfSprite = true}});
  Frames(1);
  ASSERT_EQ(system.Particles().size(), 50);
  for (const LiveParticle& particle : system.Particles()) {
    EXPECT_LE(particle.position.x, 0);
    EXPECT_EQ(particle.color, (Color32{255, 0, 0, 255}));
  }
}

TEST_F(Particles, ChangesToTheirDragAndColoursTakeHoldInFlight) {
  for (const int count : {1, 20}) {
    SCOPED_TRACE(count);
    auto& system = scene.Create().Add<ParticleSystem>(ParticleSettings{.burst = float(count),
                                                                       .lifetime = 10,
                                                                       .speed = 1,
                                                                       .color = Color::Hex(0x336699),
                                                                       .colorOverLife = {{0, kWhite.WithAlpha(0.5f)}}});
    Atlas atlas;
    DrawList list(atlas);
    const auto drawn = [&] { return DrawnAlone(system, list)[0].color; };
    const auto speed = [&] { return Length(system.Particles()[0].velocity); };
    Frames(2);
    ASSERT_EQ(system.Particles().size(), count);
    // An alpha of 0.5 is 127.5 in bytes and rounds up to 128. The curve multiplies the particle's
    // own colour, so the curve set next, with no green, takes out 0x66 and leaves the rest.
    EXPECT_EQ(drawn(), (Color32{0x33, 0x66, 0x99, 128}));
    system.ChangeSettings().colorOverLife = {{0, Color{1, 0, 1, 0.5f}}};
    // No frame runs between the change and this draw, so drawing has to read the new curve by
    // itself.
    EXPECT_EQ(drawn(), (Color32{0x33, 0, 0x99, 128}));
    // Between keys, just as the curve itself gives it, however many keys it has.
    const float life = system.Particles()[0].life;
    // After two frames of a 10 s lifetime, life is at most about 0.0033. It must lie past the key
    // at 0.001 for the check to fall between that key and the one at 0.01.
    ASSERT_GT(life, 0.001f);
    for (const int keys : {3, 5}) {
      system.ChangeSettings().colorOverLife = {{0, Color{1, 0, 1, 0.5f}}, {0.001f, kWhite}, {0.01f, kClear}};
      // Two more keys at time 0 lengthen the curve without altering it where the particle is. The
      // iterator from Settings() fits the insert only because ChangeSettings() reaches the same
      // vector.
      if (keys == 5)
        system.ChangeSettings().colorOverLife.keys.insert(system.Settings().colorOverLife.keys.begin(), 2, {0, kWhite});
      EXPECT_EQ(drawn(), (Color::Hex(0x336699) * system.Settings().colorOverLife.At(life)).ToBytes()) << keys;
    }

    EXPECT_FLOAT_EQ(speed(), 1);
    system.ChangeSettings().drag = 6;
    Frames(1);
    // A drag of 6 over one frame of 1/60 s scales the speed by exp(-6/60). With the drag back at
    // 0, the speed must stay at just that value.
    EXPECT_FLOAT_EQ(speed(), std::exp(-0.1f));
    system.ChangeSettings().drag = 0;
    Frames(1);
    EXPECT_FLOAT_EQ(speed(), std::exp(-0.1f));
    system.Owner().Destroy();
  }
}

TEST_F(Particles, EachIsDrawnAtTheSizeAndColourThatItsOwnLifeGivesOnTheCurves) {
  const Keyframes<Color> fading{{0, kWhite}, {0.2f, kWhite.WithAlpha(0.7f)}, {0.9f, kClear}};
  // This curve starts at 0.1 rather than 0, so young particles are drawn from before its first
  // key.
  const Keyframes<Color> colouring{{0.1f, Color{1, 0.9f, 0.2f, 1}},
                                   {0.25f, Color{0.9f, 0.4f, 0.1f, 0.8f}},
                                   {0.6f, Color{0.5f, 0.1f, 0.3f, 0.6f}},
                                   {0.95f, Color{0.1f, 0, 0.6f, 0.2f}}};
  for (const Keyframes<Color>* curve : {&fading, &colouring}) {
    SCOPED_TRACE(curve == &fading ? "fading" : "colouring");
    // Seven, so that the last few are not a whole four, each at its own stage of life.
    auto& system = scene.Create().Add<ParticleSystem>(
        ParticleSettings{.burst = 7,
                         .lifetime = {0.4f, 3},
                         .size = {0.05f, 0.2f},
                         .color = Color::Hex(0x336699, 0.9f),
                         .otherColor = Color::Hex(0xc0ffee),
                         .sizeOverLife = {{0.1f, 1}, {0.3f, 2}, {0.3f, 0.5f}, {0.8f, 3}},
                         .colorOverLife = *curve});
    // The size curve has two keys at 0.3, so the size jumps there from 2 to 0.5 and a particle
    // must be drawn on the right side of the jump.
    Atlas atlas;
    DrawList list(atlas);
    // Six steps of three frames make 0.3 s, less than the shortest lifetime of 0.4 s, so all seven
    // live on. Their lives range from about 0.017 to 0.75.
    for (int step = 0; step < 6; ++step) {
      Frames(3);
      const std::span corners = DrawnAlone(system, list);
      const std::span particles = system.Particles();
      ASSERT_FALSE(particles.empty());
      ASSERT_EQ(corners.size(), particles.size() * 4);
      for (size_t i = 0; i < particles.size(); ++i) {
        const LiveParticle& particle = particles[i];
        // The expected colour starts from the particle's stored bytes, multiplies as floats and
        // rounds once at the end. Drawing has to round in the same way, as the bytes are compared
        // exactly.
        const Color32 color = (Color::From(particle.color) * curve->At(particle.life)).ToBytes();
        for (int corner = 0; corner < 4; ++corner) ASSERT_EQ(corners[i * 4 + corner].color, color) << step << " " << i;
        EXPECT_FLOAT_EQ(corners[i * 4 + 1].position.x - corners[i * 4].position.x,
                        particle.size * system.Settings().sizeOverLife.At(particle.life))
            << step << " " << i;
      }
    }
    system.Owner().Destroy();
  }
}

TEST_F(Particles, TurbulenceSwirlsEachOneByWhereItIsAndHowFastItAges) {
  auto& system = scene.Create().Add<ParticleSystem>(
      ParticleSettings{.burst = 6, .shape = {.radius = 3}, .lifetime = {1, 9}, .size = 0.1f, .turbulence = 2});
  Frames(1);
  ASSERT_EQ(system.Particles().size(), 6);
  // A copy, because the next frame moves the particles that the span shows.
  const std::vector<LiveParticle> before(system.Particles().begin(), system.Particles().end());
  // The clock is wrapped at 1000 before the coming frame's 1/60 s is added, as the push is worked
  // out with the time after the frame has begun.
  const double now = std::fmod(Time::Now(), 1000) + 1 / 60.0;
  Frames(1);
  // A smooth wave of period 1 between -1 and 1, and a pull along each axis by where the particle is across it.
  const auto wave = [](double x) {
    // For x of 0, t is 1 and the wave gives 1; for 0.25, t is 0.5 and it gives 0; for 0.5, t is 0
    // and it gives -1.
    const double t = 2 * std::abs(x - std::floor(x) - 0.5);
    return 2 * t * t * (3 - 2 * t) - 1;
  };
  for (size_t i = 0; i < before.size(); ++i) {
    const LiveParticle& was = before[i];
    // Ageing shifts the time for each particle, so two with different lifetimes would be pushed
    // differently even at the same spot.
    const double time = now + was.ageing;
    const Vec2 pull{float(wave(was.position.y * 0.7 + time * 0.4)), float(wave(was.position.x * 0.9 - time * 0.3))};
    // This is the gain of a single frame, the pull times the turbulence of 2 over 60, so the
    // particles must have been at rest when the copy was made.
    EXPECT_THAT(system.Particles()[i].velocity, IsNear(pull.x * 2 / 60, pull.y * 2 / 60, 1e-5f)) << i;
  }
}

TEST_F(Particles, ChangesToTheirSizeCurveAndAspectAreDrawnAndBoundedInTheNextFrame) {
  auto& system = scene.Create().Add<ParticleSystem>(ParticleSettings{.burst = 5, .lifetime = 10, .size = 0.2f});
  Atlas atlas;
  DrawList list(atlas);
  // The width and height of the first particle's quad.
  const auto drawn = [&] {
    const std::span corners = DrawnAlone(system, list);
    return Vec2{corners[1].position.x - corners[0].position.x, corners[3].position.y - corners[0].position.y};
  };
  Frames(2);
  EXPECT_THAT(drawn(), IsNear(0.2f, 0.2f, 1e-4f));
  const float width = system.Bounds().Size().x;
  system.ChangeSettings().sizeOverLife = {{0, 3}};
  system.ChangeSettings().aspect = 0.5f;
  // The curve triples the size of 0.2 to a width of 0.6, and the aspect of 0.5 makes the height
  // 0.3. No frame is run in between, so the quad and the bounds must both follow the settings at
  // once.
  EXPECT_THAT(drawn(), IsNear(0.6f, 0.3f, 1e-4f));
  EXPECT_GT(system.Bounds().Size().x, width * 2);
  // Longer than the curves that are laid out for drawing.
  system.ChangeSettings().sizeOverLife = {{0, 2}, {0.5f, 2}, {0.6f, 2}, {0.7f, 2}, {0.8f, 2}};
  // The five keys share the value 2, so the expected width of 0.4 does not depend on the
  // particle's age.
  EXPECT_THAT(drawn(), IsNear(0.4f, 0.2f, 1e-4f));
}

TEST_F(Particles, TheirBoundsHoldEveryParticleAndItsTrailAsTheyFlySwirlLandAndDie) {
  scene.Create("Floor").Add<BoxCollider>(Vec2(20, 0.5f), Vec2(0, -1.5f));
  // One way of moving for the bounds to cope with: a trail, a swirl, a landing, or none of them.
  struct Case {
    const char* name;
    float stretch, turbulence;
    bool collides;
  };
  for (const Case& each : {Case{"plain", 0, 0, false}, Case{"trailing", 0.2f, 0, false}, Case{"swirling", 0, 3, false},
                           Case{"landing", 0.1f, 0, true}}) {
    SCOPED_TRACE(each.name);
    auto& system = scene.Create().Add<ParticleSystem>(ParticleSettings{.loop = true,
                                                                       .burst = 30,
                                                                       .rate = 40,
                                                                       .lifetime = {0.2f, 1.5f},
                                                                       .speed = {1, 6},
                                                                       .size = 0.1f,
                                                                       .gravity = 1,
                                                                       .turbulence = each.turbulence,
                                                                       .collision = {.enabled = each.collides},
                                                                       .stretch = each.stretch});
    // Ninety frames are 1.5 s, the longest lifetime, so births and deaths go on while the bounds
    // are checked.
    for (int frame = 0; frame < 90; ++frame) {
      Frames(1);
      ASSERT_FALSE(system.Particles().empty());
      const Rect bounds = system.Bounds();
      Rect tight{system.Particles()[0].position, system.Particles()[0].position};
      for (const LiveParticle& particle : system.Particles()) {
        // A trail reaches back by velocity times stretch: at a speed of 6 and a stretch of 0.2 it
        // ends 1.2 behind the particle. With no stretch, both points are the same.
        tight = tight.Including(particle.position).Including(particle.position - particle.velocity * each.stretch);
      }
      ASSERT_TRUE(bounds.Contains(tight.min) && bounds.Contains(tight.max)) << frame;
    }
    system.Owner().Destroy();
  }
}

}  // namespace
}  // namespace kavit
