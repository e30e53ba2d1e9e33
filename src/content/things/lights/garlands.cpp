/*
 * Builds two strings of lamps on a cable, one between a pair of posts and one between a reel and a
 * hook. `AddCable` does the work they share: it limits the distance between the two bodies with a
 * joint, draws the line between them, and gives the rope the template and parent for its lamps.
 * Both ends must have their bodies before it is called.
 */
#include "props/lights/garlands.h"

#include "content/things/lights/light_kit.h"
#include "content/things/lights/lights.h"
#include "content/things/thing_kit.h"
#include "core/body/properties.h"
#include "core/spawn/object_catalogue.h"
#include "core/tags.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "input/joints/constraint_remover.h"
#include "input/joints/views/line_views.h"
#include "props/lights/festoon_rope.h"

namespace kavit {
namespace {

/// In front of the ground, so that a cable that lies on it is still seen.
constexpr int kCableOrder = 101;
// The cable is tied here on both posts, in each post's own space.
constexpr Vec2 kPostTop{0, 53_px};

// clang-format off
const Template kLamp{"Garland lamp", [](Scene& scene) -> Object& {
  // Picture, trigger and light all hang at this offset below the lamp's origin.
  constexpr Vec2 kBulb{0, -4_px};
  Object& lamp = scene.Create();
  // From back to front: the cable at 101, the bulb and its glow at 102, the bright core at 103.
  AddSprite(lamp.AddChild("Bulb", kBulb), "lights/garland_lamp", kCableOrder + 1);
  // Kinematic, so gravity and knocks do not move the lamp; its place has to be set by code.
  lamp.Add<Body>(BodyType::Kinematic);
  lamp.Add<CircleCollider>(4_px, kBulb).SetTrigger(true);
  AddLamp(lamp.Add<FestoonLamp>(), {.glow = "lights/garland_lamp_glow", .at = kBulb, .reach = 1, .intensity = 0.35f, .halo = 0.5f, .order = kCableOrder + 1});
  // `lightParent` is filled in by `AddLamp`, so the core can only be added after it. The core does
  // not join `glows`, which holds just the glow and the halo.
  AddGlow(*lamp.Require<FestoonLamp>().lightParent, "lights/garland_lamp_core", kCableOrder + 2);
  return lamp;
}};
// clang-format on

struct CableEnd {
  // `at` is in the body's own space, and serves both as the joint's anchor and as the end of the
  // drawn line. Change it in one place and both follow.
  Object& body;
  Vec2 at;
};

/// Joins two bodies by a cable of lamps, which `ropeOwner` tends. The garland goes when either body does.
RopeRender& AddCable(Garland& garland, Object& ropeOwner, CableEnd first, CableEnd second, float length) {
  Object& root = garland.Owner();
  // The joint lives on the first body and holds the second, which must already have a `Body`.
  garland.joint = first.body.Add<DistanceJoint>();
  garland.joint->Connect(second.body.Require<Body>(), first.at);
  garland.joint->SetConnectedAnchor(second.at);
  garland.joint->SetDistance(length);
  // The cable can go slack but not stretch: the ends may come nearer than `length`, never settle
  // farther apart.
  garland.joint->SetMaxDistanceOnly(true);
  // The two joined bodies still bump into each other.
  garland.joint->SetCollisionEnabled(true);
  garland.switchOnSound = LoadClip("lights/switch_on");
  garland.switchOffSound = LoadClip("lights/switch_off");

  auto& line = root.Add<LineRenderer>();
  line.sprite = LoadSprite("lights/cable");
  // As wide as the sprite is high, so that the tiled picture keeps its proportions however long
  // the cable is.
  line.widthMultiplier = line.sprite.Size().y;
  line.textureMode = LineTextureMode::Tile;
  line.sortingOrder = kCableOrder;
  auto& view = root.Add<RopeRender>();
  view.linerenderer = line;
  view.Initialize(first.body, second.body);
  view.localPos1 = first.at;
  view.localPos3 = second.at;
  root.Add<ConstraintRemover>().joint2D = garland.joint;

  // The rope may sit on another object than the garland, as it does with the hook, but its lamps
  // are still gathered under the garland's own object.
  garland.festoonRope = ropeOwner.Add<FestoonRope>();
  garland.festoonRope->lampTemplate = &kLamp;
  garland.festoonRope->lineRenderer = line;
  garland.festoonRope->lampsParent = root;
  return view;
}

// The centre of mass lies 50 px below the origin while the cable pulls 53 px above it, so the
// weight at the foot helps the post to stand.
FestoonRopePoint& AddPost(Object& garland, std::string name, float x) {
  Object& post = SolidPart(garland, std::move(name), {x, 0},
                           {.sprite = "lights/garland_post",
                            .material = material::kHardwood,
                            .extraMass = 4,
                            .activatable = true,
                            .burns = false});
  post.Require<Body>().SetCenterOfMass({0, -50_px});
  return post.Add<FestoonRopePoint>();
}

}  // namespace

// clang-format off
const Template kGarland{"Garland", [](Scene& scene) -> Object& {
  // An empty holder: the posts have the bodies, and this object only groups them and carries the
  // garland.
  Object& root = scene.Create();
  root.tag = tag::kContainer;
  root.Add<SaveData>();
  auto& garland = root.Add<FestoonLight>();
  garland.firstParent = AddPost(root, "Left post", -1.9f);
  garland.secondParent = AddPost(root, "Right post", 1.9f);
  // No properties are added to the root, so the garland uses those of the left post.
  garland.properties = garland.firstParent->Get<Properties>();
  // The post tops start 3.8 apart on a cable of 4, which leaves 0.2 of slack to sag.
  AddCable(garland, root, {garland.firstParent->Owner(), kPostTop}, {garland.secondParent->Owner(), kPostTop}, 4).vertexCount = 12;
  return root;
}};

const Template kGarlandRope{"Garland rope", [](Scene& scene) -> Object& {
  Object& reel = SolidThing(scene, {.sprite = "lights/reel", .material = material::kToughPlastic, .shape = Shape::Box, .extraMass = 2,
                                    .activatable = true, .burns = false});
  Object& hook = SolidPart(reel, "Hook", {2.4f, 0}, {.sprite = "lights/hook", .shape = Shape::Box, .grip = Vec2(0),
                                                     .activatable = true, .burns = false});
  auto& garland = reel.Add<FestoonRopeLight>();
  garland.properties = reel.Get<Properties>();
  // The reel has no `AddLamp` call to set a colour, so it is given here.
  garland.InitColor(Color::Hex(0xffc870));
  // The hook starts 2.4 from the reel, just within the cable's length, so the joint does not tug
  // at them on spawning.
  RopeRender& cable = AddCable(garland, hook, {reel, {0, 1_px}}, {hook, {0, -4_px}}, 2.43f);
  cable.tiling = true;
  cable.dynamicPointSpacing = 0.35f;
  return reel;
}};
// clang-format on

}  // namespace kavit
