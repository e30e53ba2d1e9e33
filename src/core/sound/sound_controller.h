#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace kavit {

/// How one kind of stuff sounds.
struct SoundPack {
  std::string name;
  Clips softImpact, bulletImpact, friction;
};

/// The scene's bank of sounds. It sits on the main camera.
class SoundController final : public Component {
 public:
  std::vector<SoundPack> pack;  ///< The second letter of a physics material's name picks one: 'A' is the first.
  MixerGroup group = MixerGroup::Effects;
  Clips fastBurn;  ///< Something hot meeting water.
  Clips stabPack;  ///< A blade going in.

  static SoundController& Instance() { return Service<SoundController>(); }

  /// Null for a number outside the bank.
  const SoundPack* Pack(int number) const { return number >= 0 && number < int(pack.size()) ? &pack[number] : nullptr; }
  /// The pack of a physics material, or null for one that names none.
  const SoundPack* PackOf(std::string_view materialName) const {
    return materialName.size() < 2 ? nullptr : Pack(materialName[1] - 'A');
  }

 private:
  void OnCreate() override { SceneServices().Bind(*this); }
};

}  // namespace kavit
