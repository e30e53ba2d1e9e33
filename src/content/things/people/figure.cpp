/*
 * Builds a ragdoll from `kAnatomy` in passes over its parts. First comes a straight tree of
 * objects with sprite renderers, then the pictures, then bodies, colliders and hinges, and after
 * those the head, soles and animation. Once these exist, every part is given its links to them,
 * and the figure is bent into its standing pose. The lists in `HumanSaveLinks` are filled in the
 * order of `BodyPart`, and nearly everything here finds a part by that index. A dummy goes through
 * only the first and last passes.
 */
#include "content/things/people/figure.h"

#include <algorithm>

#include "content/effects/effect_kit.h"
#include "content/effects/gore.h"
#include "content/things/people/animations.h"
#include "content/things/thing_kit.h"
#include "core/body/auto_mass.h"
#include "core/body/properties.h"
#include "core/layers.h"
#include "core/sound/hit_sound_controller.h"
#include "core/spawn/object_catalogue.h"
#include "core/spawn/preview_renderer.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "machines/vehicles/slot_controller.h"
#include "people/animation_controller.h"
#include "people/effects.h"
#include "people/head.h"
#include "people/human_controller.h"
#include "people/person_parts.h"
#include "people/pixel.h"
#include "props/water/splash.h"

namespace kavit {
namespace {

/// Parts turn as if their mass lay this far out. With their true, tiny inertia, the solver cannot hold the limits of
/// the hinges, and bones break when a figure is merely carried about.
constexpr float kTurningRadius = 0.19f;

// Turns a place in pixels above the ground into units from the hips, which are 50 pixels up. The
// head's centre at 92 comes out 42 pixels above the root.
Vec2 FromHips(Vec2 pixels) { return (pixels - Vec2(0, kAnatomy[kThighFront].jointY)) / kPixelsPerUnit; }

// The joint as seen from the parent's centre, then from the part's own. For a thigh, that is 50 -
// 53 = -3 and 50 - 40 = 10 pixels. Not for the head, whose parent of -1 is no index.
ConnectablePart JointOf(const PartShape& shape) {
  const Vec2 joint(0, shape.jointY);
  return {(joint - kAnatomy[shape.parent].center) / kPixelsPerUnit, (joint - shape.center) / kPixelsPerUnit};
}

/// The tree of parts, standing straight, each with an empty sprite renderer.
HumanSaveLinks& AddSkeleton(Object& root) {
  auto& links = root.Add<HumanSaveLinks>();
  for (const PartShape& shape : kAnatomy) {
    // Works because `kAnatomy` lists each parent before its children, so the parent's renderer is
    // already in the list.
    Object& parent = shape.parent < 0 ? root : links.spriteRenderers[shape.parent]->Owner();
    const Vec2 parentAt = shape.parent < 0 ? Vec2(0) : FromHips(kAnatomy[shape.parent].center);
    auto& renderer = parent.AddChild(std::string(shape.name), FromHips(shape.center) - parentAt).Add<SpriteRenderer>();
    renderer.sortingOrder = shape.sortingOrder;
    links.spriteRenderers.push_back(renderer);
  }
  return links;
}

/// The lower body keeps its place at the hips.
void Bend(const Object& root, const FigurePose& pose) {
  // A pose holds angles from standing straight, but the parts are nested. The head takes its angle
  // whole, and the others take the difference from their parent: a thigh at 5 and a shin at 3 make
  // a bend of -2.
  PartOf(root, kHead).SetLocalAngle(pose[kHead]);
  for (int i = kHead + 1; i < kBodyPartCount; ++i) {
    const ConnectablePart joint = JointOf(kAnatomy[i]);
    const float bend = pose[i] - pose[kAnatomy[i].parent];
    Object& part = PartOf(root, BodyPart(i));
    part.SetLocalAngle(bend);
    // Turning a part about its centre would pull it off its joint. This places it so that its own
    // end of the joint, once turned, falls on the parent's end.
    part.SetLocalPosition(joint.localPos - Rotated(joint.outPos, bend));
  }
  // Everything hangs from the head, so bending the trunk carries the hips away from the root.
  // Moving the head by the difference brings the whole tree back.
  const Vec2 hips = PartOf(root, kLowerBody).TransformPoint(JointOf(kAnatomy[kThighFront]).localPos);
  Object& head = PartOf(root, kHead);
  head.SetPosition(head.Position() + root.Position() - hips);
}

void AddPictures(const HumanSaveLinks& links, const FigureKind& kind) {
  const Sprite skin = LoadSprite(kind.sheets + "/skin"), flesh = LoadSprite(kind.sheets + "/flesh"),
               bone = LoadSprite(kind.sheets + "/bone");
  // Cells are found by adding up widths, so a wrong `headPicture` would shift every later part.
  // With a head of 16 the upper body starts at 17, and with one of 20 at 21.
  int left = 0;
  for (int i = 0; i < kBodyPartCount; ++i) {
    const Vec2i size = i == kHead ? kind.headPicture : kAnatomy[i].picture;
    const PixelRect cell{left, 0, size.x, size.y};
    left += size.x + 1;
    auto& pixel = links.spriteRenderers[i]->Owner().Add<Pixel>();
    links.spriteRenderers[i]->sprite = pixel.firstSprite = skin.Part(cell);
    pixel.secondSprite = flesh.Part(cell);
    pixel.thirdSprite = bone.Part(cell);
    pixel.pixelsPerUnit = int(kPixelsPerUnit);
  }
}

/// The head's circle sits this many pixels above the centre of its picture.
constexpr float kHeadRise = 1;
/// Pixels by which the shoulders reach into the head's circle.
constexpr float kNeckOverlap = 2;

// Leaves a pixel free on either side: 7 for a picture 16 wide, 9 for one of 20.
float HeadRadius(const FigureKind& kind) { return float(kind.headPicture.x - 2) / 2; }

Collider& AddShape(Object& part, int index, const FigureKind& kind) {
  const PartShape& shape = kAnatomy[index];
  if (index == kHead) return part.Add<CircleCollider>(HeadRadius(kind) * 1_px, Vec2(0, kHeadRise * 1_px));
  Vec2 size = shape.collider, offset(0);
  // A foot's box is 5 high in a picture of 8. Moved down by 1.5, its lower edge is at -4, the
  // bottom of the picture.
  if (index == kFootFront || index == kFootBack) offset.y = (shape.collider.y - float(shape.picture.y)) / 2;
  if (index == kUpperBody) {
    // The shoulders reach up past the chin, or a level shot at the neck would pass between the two. A standing
    // figure's head pulls its hinge apart by a pixel or so.
    const float chin = kAnatomy[kHead].center.y + kHeadRise - HeadRadius(kind) + kNeckOverlap;
    // For a head of radius 7 the chin is at 92 + 1 - 7 + 2 = 88 and the box ends at 83, so it
    // grows by 5. Moving it up by half of that keeps its lower edge in place. The limit of 0 stops
    // a large head from shrinking the box.
    const float reach = std::max(chin - (shape.center.y + shape.collider.y / 2), 0.0f);
    size.y += reach;
    offset.y = reach / 2;
  }
  return part.Add<BoxCollider>(size * 1_px, offset * 1_px);
}

HumanController& AddFlesh(Object& object, int index, const FigureKind& kind) {
  const PartShape& shape = kAnatomy[index];
  object.tag = tag::kRagdoll;
  object.SetLayer(layer::kFloatingBodyPart);
  object.Add<Body>().SetMinTurningRadius(kTurningRadius);
  AddShape(object, index, kind).SetMaterial(&material::kFlesh);
  object.Add<AutoMass>().massAddition = shape.mass;
  object.Add<Properties>().canGlow = false;
  object.Add<HitSoundController>();
  object.Add<Splash>();
  object.Add<PreviewRenderer>(object.Require<SpriteRenderer>());
  object.Add<Effects>().smokeEffect = &kSearSmoke;

  auto& part = object.Add<HumanController>();
  part.partIndex = index;
  part.isHead = index == kHead;
  part.bloodEffect = &kBleedingWound;
  part.BloodPuff = &kBloodPuff;
  part.Flesh = &kFleshBurst;
  part.PartBreak = &kPartBreak;
  part.BoneBreak = &kBoneBreak;
  part.BiteEffect = &kBite;
  part.FreezedBiteEffect = &kFrozenBite;
  // The head is the top of the tree and has nothing to be joined to.
  if (part.isHead) return part;

  // Negated, and so swapped to keep the lower limit first: a shin's -140 to 3 becomes -3 to 140.
  part.boneLimits = {-shape.range.y, -shape.range.x};
  part.tearLoad = shape.tearLoad;
  // Needs the parent's `Body`, so the parts must be given flesh in the order of `kAnatomy`.
  part.JoinTo(object.Parent()->Require<Body>(), JointOf(shape));
  part.hinge->SetUseLimits(true);
  part.isBoneBreak = false;
  return part;
}

Head& AddHead(HumanController& part, HumanController& lowerBody, const FigureKind& kind) {
  auto& head = part.Owner().Add<Head>();
  head.humanController = part;
  head.lowerBody = lowerBody;
  head.color = kind.blood;
  // `AddPictures` has put the `Pixel` there, and so must run before this.
  auto& face = part.Owner().Require<Pixel>();
  face.targetColor = kind.eyelid;
  face.targetPixels = kind.eyes;

  // Two pixels in from the right edge of the picture, whatever its width: 6 from the centre for a
  // head of 16, 8 for one of 20.
  Object& mouth = part.Owner().AddChild("Mouth", {float(kind.headPicture.x) / 2 * 1_px - 2_px, -3_px});
  mouth.tag = tag::kRagdoll;
  mouth.Add<CircleCollider>(2.5_px).SetTrigger(true);
  head.mouth = mouth.Add<Splash>();
  head.mouth->checkWaterOnStayTrigger = true;
  auto& bite = mouth.Add<Bite>();
  bite.head = head;
  bite.source = AddSound(mouth, "people/bite", {.volume = 0.5f});
  return head;
}

IsOnGround& AddSole(HumanController& foot) {
  auto& sole = foot.Owner().Add<IsOnGround>();
  sole.controller = foot;
  return sole;
}

}  // namespace

Object& BuildFigure(Scene& scene, const FigureKind& kind) {
  Object& root = scene.Create();
  root.tag = tag::kRagdoll;
  HumanSaveLinks& links = AddSkeleton(root);
  AddPictures(links, kind);
  auto& parts = links.humanControllers;
  for (int i = 0; i < kBodyPartCount; ++i) parts.push_back(AddFlesh(links.spriteRenderers[i]->Owner(), i, kind));
  for (const BodyPart forearm : {kForearmFront, kForearmBack}) {
    parts[forearm]->hand = true;
    parts[forearm]->Owner().Require<Properties>().canBeActivated = true;
    parts[forearm]->grabTransform = parts[forearm]->Owner().AddChild("Grip", {0, -9_px});
  }
  Head& head = AddHead(*parts[kHead], *parts[kLowerBody], kind);

  auto& audio = root.Add<HumanAudio>();
  audio.breakSounds = LoadTakes(kind.breakSound);
  audio.splatSounds = LoadTakes(kind.splatSound);
  auto& animation = root.Add<AnimationController>();
  animation.head = parts[kHead];
  animation.lowerBody = parts[kLowerBody];
  animation.grounded = AddSole(*parts[kFootFront]);
  animation.grounded2 = AddSole(*parts[kFootBack]);
  // Reads all the controllers and the head set above, and creates the animator that the loop below
  // hands out.
  AddAnimations(animation, links);
  root.Add<RagdollCollisions>();
  root.Add<HumanRandomizer>();
  root.Add<HumanObjectActionHelper>().head = head;
  root.Add<SaveData>();

  for (HumanController* part : parts) {
    part->headScript = head;
    part->grounded = animation.grounded;
    part->grounded2 = animation.grounded2;
    part->animController = animation;
    part->animator = animation.animator;
    part->fxAudio = audio;
  }
  // Uses the same `JointOf` as the hinges, so the bent parts still meet at their anchors.
  Bend(root, kStanding);
  return root;
}

// Goes by the list in `HumanSaveLinks` and not by the tree, so it does not depend on what the part
// is now a child of.
Object& PartOf(const Object& figure, BodyPart part) {
  return figure.Require<HumanSaveLinks>().spriteRenderers[part]->Owner();
}

// `AddPictures` is not called, so the renderers have no sprite as well as being disabled. Only the
// places and angles matter.
Object& AddDummy(Object& parent, Vec2 hips, const FigurePose& pose) {
  Object& root = parent.AddChild("HumanDummy", hips);
  for (SpriteRenderer* renderer : AddSkeleton(root).spriteRenderers) renderer->SetEnabled(false);
  Bend(root, pose);
  return root;
}

}  // namespace kavit
