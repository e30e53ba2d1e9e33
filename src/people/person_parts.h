#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/scene/object.h"

// The small components that complete a person.

namespace kavit {

struct AudioClip;
class AudioSource;
class Head;
class HumanController;
class SpriteRenderer;

/// On a foot: whether it stands on something, or did a moment ago.
class IsOnGround final : public Component {
 public:
  Ref<HumanController> controller;
  bool isGrounded = false;

 private:
  static constexpr int kGraceSteps = 10;

  void Step() override;
  void Foresee(Phase phase, int depth) const override;

  int ticker = kGraceSteps;
};

/// A foot that is gone does not stand.
inline bool Stands(const IsOnGround* foot) { return foot && foot->isGrounded; }

/// On a person's root.
class HumanAudio final : public Component {
 public:
  std::vector<std::shared_ptr<const AudioClip>> breakSounds, splatSounds;
};

/// On a person's root: every part by its `partIndex`, wherever it is now. One that is gone leaves an empty place.
class HumanSaveLinks final : public Component {
 public:
  std::vector<Ref<SpriteRenderer>> spriteRenderers;
  std::vector<Ref<HumanController>> humanControllers;
};

/// Makes each new person a little taller or shorter. One that has been given a size keeps it.
class HumanRandomizer final : public Component {
  void OnCreate() override;
};

/// Lets the colliders on and below its object pass through each other.
class RagdollCollisions final : public Component {
  void OnCreate() override;
};

/// Takes a fragment out of all collisions a moment after it is made.
class GibsDisableCollision final : public Component {
  void OnCreate() override;
};

/// A body part that pops while it burns.
class PopcornHuman final : public Component {
 public:
  const Template* cornEffect = nullptr;

 private:
  void OnCreate() override;
  void Step() override;

  Ref<HumanController> humanController;
};

/// The mouth's trigger: an infected person infects whoever touches it.
class Bite final : public Component, public TriggerListener {
 public:
  Ref<AudioSource> source;
  Ref<Head> head;

 private:
  void OnTriggerEnter(Collider& other, Collider& own) override;
};

}  // namespace kavit
