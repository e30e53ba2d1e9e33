#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"

namespace kavit {

/// From the frame before its first sound on. Of silence, one frame is left.
ClipPtr TrimSilence(const AudioClip& clip);

/// Without the shares `left` and `right` of its length at its two ends, but never less than one frame.
ClipPtr TrimClip(const AudioClip& clip, float left, float right, float gain);

/// Green for a level of 0, and red from 1 on.
Color LevelColor(float level);

/// The wave as one connected trace on a transparent picture.
TexturePtr DrawWaveform(const AudioClip& clip);

}  // namespace kavit
