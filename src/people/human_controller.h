#pragma once

#include <vector>

#include "core/messages.h"
#include "engine/math/color.h"
#include "engine/physics/contacts.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"

namespace kavit {

class AnimationController;
class Animator;
class Body;
class DistanceJoint;
class FrictionJoint;
class Head;
class HingeJoint;
class HumanAudio;
class IsOnGround;
class Pixel;
class Properties;

/// Where a child part joins its parent.
struct ConnectablePart {
  Vec2 localPos{0};  ///< In the parent's space.
  Vec2 outPos{0};    ///< In the child's space.
  int ID = 0;        ///< The child's `partIndex`.
};

/// One body part of a person: it holds a pose, takes wounds, bleeds, breaks, heals and dies.
///
/// The parts form a tree below the head, which is the first child of the person's root. A part that comes off becomes
/// another child of the root and takes what hangs from it along. Any other part, the head included, may be gone while
/// this one lives on. A part sets itself up when it starts, so a loader can write its state first.
class HumanController final : public Component,
                              public IActive,
                              public IHealPx,
                              public IRegen,
                              public IInfectPx,
                              public IMakeImmortal,
                              public IMakeFireProof,
                              public IUnderWaterBreath,
                              public CollisionListener,
                              public TriggerStayListener,
                              public JointBreakListener {
 public:
  static constexpr float kFull = 100;  ///< Of health and of blood.
  static constexpr float kFireDamage = 0.3f;

  // What each frame or step reads comes first, together, within the lines that the scene's loops fetch ahead of
  // time: a crowd is bound by memory. Handles are three words each, so those read only now and then come later.
  float health = kFull;
  float blood = kFull;
  int rootIndex = 0;  ///< Which child of the root it hangs from: 0 while it is joined to the head.
  int woundCount = 0;
  bool isHead = false;       ///< Set by the template, as are the joints and parts below.
  bool rememberPos = false;  ///< It holds its pose a tenth as firmly, unless told to walk.
  bool isImmortal = false;
  bool isFlashed = false;
  bool isBoneBreak = false;            ///< Follows the hinge: broken while its limits are off.
  bool skipBoneBreakTestOnce = false;  ///< Set it after posing or mirroring the part by hand.
  float tearLoad = 1000;               ///< A lasting pull beyond this force tears it off.
  float restRotation = 0;  ///< Driven by the animation: degrees anticlockwise from `mainObj`, while it faces right.
  float force = 0.2f;      ///< Driven by the animation: the share of the way to that angle that it turns in a second.

 private:
  bool isDead = false;
  /// Its death has reached all that hang from it, and does not need to again until one of them comes back.
  bool deathPassedDown = false;
  float lastHealth = kFull, lastTemperature = 0;
  float damageTicker = 0;         ///< Recent damage.
  float particleSpawnTicker = 0;  ///< Seconds until the next puff of blood.
  float restRotationAddition = 0, painRotationAddition = 0, panicRotationAddition = 0;  ///< Degrees a step.
  Vec2 strain{0};                             ///< The recent pull on its hinge.
  std::vector<Ref<Object>> lastTakenObjects;  ///< What still passes through the person.

 public:
  Ref<Body> rb;  ///< Found when it is created, as is `properties`.
  Ref<Properties> properties;
  Ref<HingeJoint> hinge;         ///< To its parent part. Empty on the head and once it is off.
  Ref<DistanceJoint> distJoint;  ///< The part comes off when this breaks.
  Ref<HumanController> mainObj;  ///< The part that the pose is measured from.
  Ref<AnimationController> animController;
  Ref<Head> headScript;
  Ref<IsOnGround> grounded, grounded2;

  // Set by the template.
  int partIndex = 0;          ///< Its place in a whole person, depth first: see `BodyPart`.
  bool hand = false;          ///< It can hold things.
  Vec2 boneLimits{0};         ///< The range of its hinge while it faces right, in degrees clockwise.
  Ref<Object> grabTransform;  ///< Where a hand grips.
  Ref<Animator> animator;
  Ref<HumanAudio> fxAudio;
  const Template* bloodEffect = nullptr;  ///< An open wound, which bleeds along its x axis.
  const Template* BloodPuff = nullptr;
  const Template* Flesh = nullptr;      ///< Bursting.
  const Template* PartBreak = nullptr;  ///< Bursting without blood.
  const Template* BoneBreak = nullptr;
  const Template* BiteEffect = nullptr;
  const Template* FreezedBiteEffect = nullptr;

  // State.
  float rottenScale = 0;  ///< From 0 to 0.4.
  bool infected = false;

  // Found when it is created, or for `localPartPos` when it starts.
  Ref<Pixel> pixel;
  Vec2 localPartPos{0};  ///< Where it joins its parent, in the parent's space.
  std::vector<ConnectablePart> connectableParts;

  // More state, seldom read.
  std::vector<int> clothesIds;  ///< The catalogue numbers of what it wears.
  Ref<Object> takenObj;
  Ref<Joint> slotJoint;  ///< To a vehicle's seat.

  Event<bool> HumanDeadStateChanged;  ///< True when the part dies, false when it comes back.

  // The person

  Object& PersonRoot() const;
  /// Null for the head and for the top of a piece that has come off.
  HumanController* ParentPart() const;
  std::vector<HumanController*> ChildParts() const;
  /// Null once the head is gone.
  HumanController* HeadPart() const;
  bool IsJoinedToHead() const;
  /// Still known once the head is gone.
  Color BloodColor() const;
  /// 0 once the head is gone.
  float Integrity() const;
  /// Keeps it within its range, and does nothing once the head is gone.
  void AddIntegrity(float amount);
  /// Keeps it within its range.
  void AddHealth(float amount) { health = Clamp(health + amount, 0, kFull); }
  void AddBlood(float amount) { blood = Clamp(blood + amount, 0, kFull); }
  /// Kills this part and all that hang from it.
  void KillSubtree();
  /// Gives this part, and all that hang from it, that `rootIndex`.
  void SetRootIndex(int index);
  /// Takes the person out of a vehicle's seat, if this part sits in one.
  void LeaveSeat();

  // Damage, at world points. An immortal part takes none.

  /// Over an area, with no open wound: blasts, saws, a blade moving inside.
  void Hit(Vec2 pos, float damage);
  /// A bullet wound, which bleeds in the direction `ang`.
  void Hit(Vec2 pos, float damage, float ang);
  /// Its look and its blood without its harm: where a bullet leaves a part that it has wounded on the way in.
  void ShowBulletWound(Vec2 pos, float damage, float ang);
  /// A stab or a tear, which bleeds in the direction `ang`.
  void HitBloodPuff(Vec2 pos, float damage, float ang);
  /// Leaves no mark.
  void HitWithoutBloodAndWounds(Vec2 pos, float damage);
  /// A laser's cut. The colour is not shown.
  void HitCustomColor(Vec2 pos, float damage, Color colorMain);
  void Burn(float damage = kFireDamage);
  /// Told when it was put out by freezing.
  void FreezeHypothermia();

  // Wounds

  void StopBleeding();
  /// Closes the wounds near a world point.
  void SealWounds(Vec2 pos, float radius);
  /// Plays an effect in the person's blood colour. Null without a template.
  Object* ShowBlood(const Template* effect, Vec2 pos, float angle = 0) const;
  /// The wet or the frozen kind, by the part's temperature.
  void ShowBite(Vec2 pos) const;
  /// The nearest point of its collider.
  Vec2 ClosestPoint(Vec2 pos) const;
  Vec2 RandomSurfacePoint() const;

  // Bones and joints

  /// Makes `distJoint` and then `hinge`, which measures its angle from the two parts being in line and leaves the bone
  /// broken.
  void JoinTo(Body& parent, const ConnectablePart& place);
  /// Sets the hinge's range for the way that the part faces. A broken bone stays broken.
  void ResolveBones();
  void BreakBone();
  /// A broken bone mends as soon as the limb is back within its range.
  void HealBone();

  // Healing and infection, at points in the part's own space. Both spread through the body.

  void HealPx(Vec2 point) override;
  void InfectPx(Vec2 point) override;
  /// Every part is back to full health, with a drop of blood. Bones and scars stay.
  void Regen() override;
  void MakeImmortal() override;
  void MakeFireProof() override;
  void UnderWaterBreath() override;
  /// An infection is spreading through it.
  bool IsOnEffect() const { return isOnEffect; }

  // Holding

  /// A hand picks up or lets go.
  void Active() override;
  void PickupClosestObject();
  /// Holds it where it is.
  void TakeObject(Object& obj);
  void ReleaseTakenObject();

 private:
  static constexpr float kGoreVolume = 0.3f;
  static constexpr float kWaterHitInterval = 0.05f;

  using SpreadStart = void (HumanController::*)(Vec2 point, HumanController* origin);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;
  void Update() override;
  void Step() override;
  void Foresee(Phase phase, int depth) const override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerStay(Collider& other, Collider& own) override;
  void OnJointBreak(Joint& joint) override;

  void MarkDeath(bool newIsDeadState);
  void FailWithTheHead();
  void HoldPose();
  void Rot();

  void Bleed();
  void BleedOut();
  void ReactToCold();
  bool CanBleed() const;
  void AddWoundEffect(const Template* effect, Vec2 pos, float angle);
  void CountWound(Vec2 pos);
  void CheckWoundsAndPossitionsCount();
  void ShowPuff(Vec2 pos, float angle);
  void StopWoundEffects();
  void CloseWounds();
  void PlaySplat();

  bool ShrugsOffDamage() const { return infected && !isHead; }
  float HealthDivisor() const;
  void HitByImpact(Vec2 pos, float hitPower);
  void Jerk(float damage);
  Routine TearIfWrenched();
  void Suffer(float healthLoss, float integrityLoss);
  std::vector<Pixel*> PicturesAround() const;
  void PaintBlood(Object& surface, Vec2 pos) const;
  void PaintCloseObjects(Vec2 pos) const;
  void CheckDamageScale();
  void HitCloseParts();
  void WoundAtJoint(Vec2 joint);
  void ShowBurst();

  float Overbend() const;
  void TestBone();
  Routine BoneHeal();
  void FeelStrain();
  /// Whether something that moves is pressed both by this part, or by one that hangs from it, and by the rest of the
  /// piece.
  bool Squeezes() const;
  void TearOff();
  void Separate();
  void BecomePiece();
  void DropJoints();

  void StartHeal(Vec2 point, HumanController* origin);
  void StartInfection(Vec2 point, HumanController* origin);
  void BeginSpreading(HumanController* origin);
  void ClearAilments();
  void Revive();
  void StartSlowUpdates();
  void SlowUpdate();
  void AdvanceHeal();
  void AdvanceInfection();
  void DrawHeal(float progress);
  void SpreadToNeighbours(SpreadStart start);
  void FinishSpreading();
  void InfectWound();
  std::vector<HumanController*> PartsOfPiece() const;

  Object* ClosestTakeable() const;
  void ForgetReleasedObjects();

  friend class Head;

  Color color;  ///< The blood colour, for when the head is gone.
  bool isGoreOn = true;

  float damageMultiply = 1;  ///< Grows with the damage taken, and deepens the wounds that are drawn.
  float waterTicker = kWaterHitInterval;
  bool hasBurst = false;
  Job wrench;

  std::vector<Ref<Object>> woundsObjects;
  std::vector<Vec2> woundsPositions;
  bool woundsStopped = false;

  bool canRot = false;
  int rottenTicker = 8000;  ///< Steps until the next stage.

  Vec2 localDistJointPos{0};
  Job boneHeal;
  Ref<FrictionJoint> frictionJoint;

  Job slowUpdates;
  float healMultiply = 0, onInfectMultiply = 0;  ///< How far each has spread, in pixels.
  std::vector<Vec2> healPositions;
  Ref<HumanController> originTransform;  ///< The part that it spread from.
  bool isOnEffect = false;
  int infectedWounds = 2;

  Ref<HingeJoint> takenHinge1, takenHinge2;
  Job dropOnDeath;
};

}  // namespace kavit
