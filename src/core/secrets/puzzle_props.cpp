/*
 * Three independent puzzle props, each of which gathers input bit by bit and reacts at a
 * threshold. The keypad collects digits and judges them in `Update`, the Morse key turns held
 * steps into marks, and the shaken container counts changes of direction.
 */
#include "core/secrets/puzzle_props.h"

#include "core/body/add_ons.h"
#include "engine/audio/audio_source.h"
#include "online/achievements/achievement_counter.h"

namespace kavit {
namespace {

constexpr float kLowestPitch = 0.5f, kPitchPerKey = 0.05f;
constexpr float kShakesToBreak = 60, kShakesForgottenPerFrame = 0.001f;

}  // namespace

void Numpad::Press(int digit) {
  // A full entry takes no more keys, so an accepted code stays in place.
  if (code.size() >= acceptedCode.size()) return;
  const int place = digit == 0 ? 9 : digit - 1;  // Zero is the last key.
  // Key 1 sounds at 0.5, and key 0, in place 9, at 0.95.
  audioSource->pitch = kLowestPitch + kPitchPerKey * float(place);
  audioSource->PlayOneShot(audioSource->clip);
  code += char('0' + digit);
}

void Numpad::Update() {
  if (code.size() < acceptedCode.size() || IsAccepted()) return;
  code.clear();
  audioSourceError->PlayOneShot(audioSourceError->clip);
}

void MorzeReader::Step() {
  if (pressed) {
    ++ticker;
  } else if (ticker > 0) {
    // The mark is written on release: 29 steps give 'p', 30 give 'l'. The exchange also resets the
    // count for the next press.
    localCode += std::exchange(ticker, 0) < kLongMarkSteps ? 'p' : 'l';
  }
  if (localCode == sosPattern) Answer(sosClip);
  if (localCode == updPattern) Answer(updClip);
  if (localCode.size() == code.size()) Answer(localCode == code ? csaClip : iduClip);
}

void MorzeReader::Answer(const ClipPtr& clip) {
  source->clip = clip;
  source->Play();
  localCode.clear();
}

void ShakeEasterEgg::Update() {
  const float y = container->Position().y;
  const float fall = std::exchange(lastY, y) - y;
  // Falls of 0.2 and then -0.1 have a negative product and count as one turn. A frame at rest
  // gives 0 and counts as none.
  if (std::exchange(lastVelocity, fall) * fall < 0) ++shackes;
  // A turn takes 1000 frames to fade, so breaking needs at least 61 turns in fairly quick
  // succession.
  shackes = std::max(0.0f, shackes - kShakesForgottenPerFrame);
  if (shackes <= kShakesToBreak) return;
  shackes = 0;
  Break();
}

void ShakeEasterEgg::Break() {
  if (breakSound && container->ChildCount() > 0) breakSound->Play();
  // Reparenting takes the piece out of the container, so the first child is a new one each time
  // until none is left.
  while (Object* piece = container->Child(0)) {
    piece->Add<FakePhysic>();
    piece->SetParent(container->Parent()->Parent());
  }
  CountAchievement("achievement1");
}

}  // namespace kavit
