/*
 * Passes a component's requests to the Mixer, which owns the voices, and keeps a Play that came
 * too early until OnEnable.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"

namespace kavit {

void AudioSource::Play(float fromSecond) {
  if (!Running()) {
    // Asked while its tree is still waking, as from another component's OnCreate.
    playWhenEnabled = Enabled() && Owner().Active();
    return;
  }
  // Ends only the voice of the last Play; one-shots ring on.
  Service<Mixer>().Stop(*this, false);
  Service<Mixer>().Start({.source = this, .clip = clip, .position = std::max(fromSecond, 0.0f)});
}

void AudioSource::PlayOneShot(ClipPtr sound, float volumeScale) {
  if (Enabled() && Owner().Active())
    Service<Mixer>().Start({.source = this, .clip = std::move(sound), .oneShot = true, .volume = volumeScale});
}

void AudioSource::Stop() {
  playWhenEnabled = false;
  Service<Mixer>().Stop(*this, true);
}

float AudioSource::PlayPosition() const { return Service<Mixer>().PositionOf(*this); }

void AudioSource::OnEnable() {
  // Reading the request also clears it, and both reasons together still start one voice.
  if (std::exchange(playWhenEnabled, false) || playOnEnable) Play();
}

}  // namespace kavit
