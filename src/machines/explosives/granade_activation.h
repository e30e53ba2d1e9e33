#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

class ParticleSystem;

/// How an explosive looks once it is armed: its pin gone, its lamp on, its fuse sparkling.
class GranadeActivation final : public Component {
 public:
  Sprite mainGranade;  ///< The armed picture, if it has another.
  Ref<Object> indicator;
  std::vector<Ref<ParticleSystem>> particles;

  void Activate();
};

}  // namespace kavit
