#include "mods/sound/sound_editing.h"

#include <algorithm>

namespace kavit {
namespace {

constexpr int kWaveWidth = 512, kWaveHeight = 128;
constexpr float kGreenHue = 0.333f;

/// Whole frames, so that left and right never swap.
AudioClip Cut(const AudioClip& clip, int64_t firstFrame, int64_t endFrame) {
  firstFrame = std::max<int64_t>(std::min(firstFrame, clip.Frames() - 1), 0);
  endFrame = std::min(std::max(endFrame, firstFrame + 1), clip.Frames());
  const auto at = [&](int64_t frame) { return clip.samples.begin() + frame * clip.channels; };
  return {clip.name, clip.channels, clip.sampleRate, {at(firstFrame), at(endFrame)}};
}

int RowOf(float sample) { return std::min(int((Clamp(sample, -1, 1) + 1) * kWaveHeight / 2), kWaveHeight - 1); }

}  // namespace

ClipPtr TrimSilence(const AudioClip& clip) {
  const auto sound = std::ranges::find_if(clip.samples, [](float sample) { return sample != 0; });
  return std::make_shared<AudioClip>(Cut(clip, (sound - clip.samples.begin()) / clip.channels - 1, clip.Frames()));
}

ClipPtr TrimClip(const AudioClip& clip, float left, float right, float gain) {
  const auto frameAt = [&](double share) { return int64_t(share * double(clip.Frames())); };
  AudioClip kept = Cut(clip, frameAt(left), frameAt(1.0 - right));
  for (float& sample : kept.samples) sample = Clamp(sample * gain, -1, 1);
  return std::make_shared<AudioClip>(std::move(kept));
}

Color LevelColor(float level) { return Color::FromHsv({kGreenHue * (1 - Clamp01(level * level)), 0.8f, 1}); }

TexturePtr DrawWaveform(const AudioClip& clip) {
  if (clip.samples.empty()) return nullptr;
  TexturePtr picture = MakeTexture(kWaveWidth, kWaveHeight);
  int lastRow = RowOf(clip.samples.front());
  for (int x = 0; x < kWaveWidth; ++x) {
    const int row = RowOf(clip.samples[clip.samples.size() * x / kWaveWidth]);
    for (int y = std::min(row, lastRow); y <= std::max(row, lastRow); ++y)
      picture->SetPixel(x, y, LevelColor(float(y) / kWaveHeight * 2 - 1).ToBytes());
    lastRow = row;
  }
  return picture;
}

}  // namespace kavit
