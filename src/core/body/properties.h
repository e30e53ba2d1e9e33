#pragma once

#include <vector>

#include "core/messages.h"
#include "engine/physics/contacts.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

namespace kavit {

class Body;
class BoxCollider;
class HumanController;
class ParticleSystem;
class PolygonCollider;
class SlotController;
class Splash;
class SpriteRenderer;
class Wear;
struct Constraint;

/// Two colliders that pass through each other.
struct CollidersPair {
  Ref<Collider> collider;
  Ref<Collider> otherCollider;
};

/// What a thing or a body part is, beyond its body: its heat, fire and frost, its decals, the joints made from it, and
/// the flags that tools, menus and saves consult.
class Properties final : public Component,
                         public IIgnite,
                         public IExtinguish,
                         public CollisionListener,
                         public TriggerListener,
                         public TriggerStayListener,
                         public JointBreakListener {
 public:
  static constexpr float kDefaultBurn = 0.005f;

  Properties();
  ~Properties() override;

  // Set by the template.
  bool canBurn = true;
  bool canGlow = true;
  bool canBeTaken = false;                 ///< A person may pick it up.
  bool canBeActivated = false;             ///< The activate button applies to it.
  bool canMechanicEditParametrs = true;    ///< Its menu offers the machine's parameters.
  bool isMechanicManualActivated = false;  ///< The driving panel shows an activate button for it.
  bool resizable = false;                  ///< Its picture repeats as it grows, instead of stretching.
  bool isProportionalResize = false;
  bool ignoreDecals = false;

  // State. What each frame and step read comes first, beside the flags above and the private part of it, within the
  // lines that the scene's loops fetch ahead of time: a crowd waits for memory.
  Ref<Body> rb;
  float temperature = 20;  ///< Degrees. A change takes effect in the next frame.
  bool gravity = true;
  bool freezed = false;   ///< Pinned in place. Once it is created, change this through `Freeze` and `Unfreeze`.
  bool levitate = false;  ///< Held afloat by the rotation ball.
  bool isOnFire = false;
  bool isOnFrozen = false;
  bool isUnderWater = false;
  Vec2 velocity{0}, lastVelocity{0};  ///< At this physics step and at the one before.

 private:
  float lastTemperature = 0;
  float fireTicker = 0;  ///< Seconds until it can catch fire again.
  Vec2 lastPos{0};

 public:
  Ref<Object> takenBy;  ///< The body part that holds it.
  Ref<SlotController> attachetToSlot;
  int objectId = 0;  ///< Its template's place in the `ObjectCatalogue`: 0 for a part, -1 for what cannot be saved.
  int layer = -1;    ///< The layer that it started on, once known.

  // Also set by the template.
  Ref<Object> mainObject;                               ///< Stands for this one in selections and menus, if set.
  Ref<Object> grabTransform;                            ///< Where a hand holds it; the object itself unless set.
  TexturePtr meltMap;                                   ///< Where it glows when hot; everywhere unless set.
  Sprite decalMask;                                     ///< Where decals show; on its own sprite unless set.
  std::vector<Ref<SpriteRenderer>> materialIgnoreList;  ///< Renderers below it that keep their own material.

  // Found when it is created. Each may be empty, as may `rb` below.
  Ref<SpriteRenderer> spriteRenderer;
  Ref<HumanController> humanController;
  Ref<Splash> splash;
  Ref<Wear> wearScript;
  std::vector<Ref<Collider>> collidersInChildrenWithoutProperties;
  MaterialPtr thisMaterial;  ///< Shared by its sprites, and shows its `glow`, `frost` and `burn`.

  // Heat

  void Ignite() override;
  void Extinguish() override;
  /// Chars it by a share of the whole.
  void Burn(float amount = kDefaultBurn);
  /// Acts on the temperature now, rather than in the next frame.
  void OnTemperatureChanged();
  /// Shows a new `meltMap`.
  void SetGlowMap();
  /// How much of a laser beam it throws back.
  float Reflection() const { return reflection; }

  // Body

  void Freeze();
  void Unfreeze();
  /// Finds `rb` if it is empty.
  void GetRigidBody();
  /// Remembers `layer` if it is not known yet.
  void GetLayer();
  /// Its object's layer, or the one that it returns to after `PasteCollisions`.
  int SettledLayer() const { return isPasting ? layer : Owner().Layer(); }
  /// Children with `Properties` of their own keep theirs.
  void SetLayerWithPlainChildren(int newLayer);

  // Joints

  std::vector<Constraint> constraints;  ///< Those that the joint tool made from this object.
  std::vector<Ref<Joint>> joints;       ///< Those of its template. One that is gone keeps its place, for saves.

  /// Fills `joints`.
  void GetJoints();
  void RemoveConstraint(const Joint* joint);

  // Colliders

  std::vector<CollidersPair> collidersPairs;

  void AddCollidersIgnore(Collider& collider, Collider& otherCollider);
  /// Forgets the pair only if it was added in this order.
  void RemoveCollidersIgnore(Collider& collider, Collider& otherCollider);
  /// Forgets the pairs of which a collider is gone.
  void UpdateIgnores();
  /// Lets it pass through everything for two steps, while a loaded joint settles.
  void PasteCollisions();

  /// Shrinks its boxes and polygons from their base shapes by the skin that the solver keeps around them, so that
  /// things visibly touch at any scale.
  void ResizeColliders();
  /// Takes the shapes as they are for the base shapes.
  void GetOriginalSizes();
  /// Works out the base shapes from ones that are already shrunk.
  void SetOriginalColliderSize();

  // Decals

  std::vector<Ref<Object>> decals;  ///< Oldest first.

  /// Clips decals to its sprite and records this one, if given. Beyond ten, the oldest fades.
  void Paint(Object* decal);
  /// Removes the decals that a new one at this world point would cover.
  void CheckCloseDecals(Vec2 point);
  void ClearDecals();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void Step() override;
  void Update() override;
  void Foresee(Phase phase, int depth) const override;
  void OnCollisionEnter(const Collision& collision) override;
  void OnCollisionExit(const Collision& collision) override;
  void OnTriggerEnter(Collider& other, Collider& own) override;
  void OnTriggerStay(Collider& other, Collider& own) override;
  void OnTriggerExit(Collider& other, Collider& own) override;
  void OnJointBreak(Joint& joint) override;

  void SetMaterial();
  void UpdateGravity();
  Properties* OtherRoot() const;
  Routine RestoreLayerAfterTwoSteps();
  template <class Shape>
  std::vector<Shape*> Shapes() const;
  void RecordBaseShapes(float growth);
  void CheckDecals();
  void SetDecalClipping(bool on);

  void UpdateHeat();
  void ShowFrost();
  void DieDownWhenBurntOut();
  void ExchangeHeat();
  void LevelBodyTemperature();
  void ScorchOnContact(Properties& other, Vec2 point);
  void LetRainPutOut();
  bool IsWorn() const;
  void HurtWhileBurning();
  std::vector<Properties*> WholeBody();

  /// A thing in touch, and through how many pairs of colliders.
  struct Neighbour {
    Ref<Properties> properties;
    int contacts = 0;
  };

  float reflection = 0;
  std::vector<Neighbour> propertiesInCollision;
  std::vector<std::pair<Ref<BoxCollider>, Vec2>> originalBoxCollidersSizes;
  std::vector<std::pair<Ref<PolygonCollider>, std::vector<Vec2>>> originalPolygonCollidersPoints;
  Ref<ParticleSystem> thisFire;
  double fireDamageSince = 0;  ///< A burning body part is hurt once a second, on the seconds counted from here.
  Job fireDamage;
  bool wasPainted = false;
  bool isPasting = false;
};

/// `ResizeColliders` of every `Properties` on and below the object.
void ResizePropertiesColliders(const Object& object);

}  // namespace kavit
