/*
 * Builds the templates from which the joint tool makes its views, and hands them to a
 * `ConstraintController`. A template pairs a name with a function that assembles the object in a
 * given scene, so nothing is created until that function is called. The builders stack: `Line`
 * makes a tiled line with a picture at both ends, `Link` adds hiding and a delete handle,
 * `JointLink` adds a `ConstraintRemover`, and `Rope`, `Rod` and `Weld` finish from there. `Pin`
 * follows the same pattern without a line. The templates are constants that live as long as the
 * program, so the tool can keep plain pointers to them.
 */
#include "content/tools/joint_views.h"

#include "content/effects/puffs.h"
#include "content/screens/machine_dialogs.h"
#include "core/layers.h"
#include "core/tags.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui.h"
#include "input/joints/constraint_controller.h"
#include "input/joints/constraint_remover.h"
#include "input/joints/views/constraint_view.h"
#include "input/joints/views/joint_handles.h"
#include "input/joints/views/line_views.h"
#include "input/rotate_object.h"

namespace kavit {
namespace {

// Joints are drawn in front of every thing, lines first.
constexpr int kLineOrder = 100, kFittingOrder = 101;
constexpr int kRopeSegments = 20;
constexpr float kHandleRadius = 0.13f;
constexpr float kHandleDepth = -3;  ///< So that it is picked before what lies behind it.

struct LineLook {
  std::string line;     ///< The picture that repeats along it; its height is the line's width.
  std::string fitting;  ///< The picture at each end.
};

// Adds the renderer to an object that already exists and returns it, so that a caller can go on to
// set its material or get back to the object through `Owner()`.
SpriteRenderer& Show(Object& object, const std::string& picture, SortingLayer layer = SortingLayer::FrontGroundItem) {
  auto& renderer = object.Add<SpriteRenderer>();
  renderer.sprite = LoadSprite("joints/" + picture);
  renderer.sortingLayer = layer;
  renderer.sortingOrder = kFittingOrder;
  return renderer;
}

// The handle has a kinematic body of its own, so that neither gravity nor a push moves it. It
// starts inactive, and each caller stores it in the `coll` of the component that it adds to the
// view.
Object& AddHandle(Object& view) {
  Object& handle = view.AddChild("Handle");
  handle.tag = tag::kConstraint;
  handle.SetLayer(layer::kNoCollision);
  handle.SetLocalZ(kHandleDepth);
  // Unlit and in the interface layer, so that it stays readable in a dark scene.
  Show(handle, "delete_handle", SortingLayer::Interface).material = MakeMaterial({.lit = false});
  handle.Add<Body>(BodyType::Kinematic);
  handle.Add<CircleCollider>(kHandleRadius);
  handle.SetActive(false);
  return handle;
}

template <class View>
View& Line(Scene& scene, const LineLook& look) {
  Object& object = scene.Create();
  auto& line = object.Add<LineRenderer>();
  line.sprite = LoadSprite("joints/" + look.line);
  // The width comes from the art: a sprite 0.2 units high gives a multiplier of 0.2, so the tiles
  // keep their proportions.
  line.widthMultiplier = line.sprite.Size().y;
  line.textureMode = LineTextureMode::Tile;
  line.sortingLayer = SortingLayer::FrontGroundItem;
  line.sortingOrder = kLineOrder;

  auto& view = object.Add<View>();
  view.linerenderer = line;
  // `Show` returns the renderer, and `Owner()` leads back to the new child, which is what the view
  // keeps.
  view.Point1 = Show(object.AddChild("Point1"), look.fitting).Owner();
  view.Point3 = Show(object.AddChild("Point3"), look.fitting).Owner();
  return view;
}

/// A line that can be hidden, deleted and undone.
template <class View>
View& Link(Scene& scene, const LineLook& look) {
  View& view = Line<View>(scene, look);
  Object& object = view.Owner();
  // Runs before `AddHandle`, so the list holds the line and its two fittings but not the delete
  // handle, which is switched on and off by itself. `GetOrAdd` makes every pass fill the same
  // `ConstraintView`.
  for (Renderer* renderer : object.GetAllInChildren<Renderer>())
    object.GetOrAdd<ConstraintView>().renderers.push_back(renderer);
  auto& handle = object.Add<RopeCollider>();
  handle.line = view.linerenderer;
  handle.coll = AddHandle(object);
  return view;
}

/// A link that stands for a physical joint.
template <class View>
View& JointLink(Scene& scene, const LineLook& look) {
  View& view = Link<View>(scene, look);
  // The type of `view` depends on the template argument, so without the word `template` the `<`
  // would be read as "less than".
  view.Owner().template Add<ConstraintRemover>();
  return view;
}

// `View` must have a `vertexCount`, which is why rods and springs are not built through here.
template <class View = RopeRender>
Object& Rope(Scene& scene, const LineLook& look) {
  View& view = JointLink<View>(scene, look);
  view.vertexCount = kRopeSegments;
  return view.Owner();
}

Object& Rod(Scene& scene, const LineLook& look) { return JointLink<FixedRopeRender>(scene, look).Owner(); }

// A rod with a stabilizer on top. `Rod` has to come first, as the stabilizer is given the
// `ConstraintRemover` that `JointLink` adds.
Object& Weld(Scene& scene, const LineLook& look) {
  Object& view = Rod(scene, look);
  view.Add<FixedJointStabilizer>().constraintRemover = view.Get<ConstraintRemover>();
  return view;
}

// A pin sits at one point, so the object itself carries the picture and there are no end fittings.
// `PinCollider` takes the place that `RopeCollider` has in `Link`.
Object& Pin(Scene& scene, const std::string& picture) {
  Object& view = scene.Create();
  view.Add<ConstraintView>().renderers = {Show(view, picture)};
  view.Add<ConstraintRemover>();
  view.Add<PinCollider>().coll = AddHandle(view);
  return view;
}

// clang-format off
const Template kRope{"Rope", [](Scene& s) -> Object& { return Rope(s, {"rope", "eyelet"}); }};
const Template kBreakableRope{"BreakableRope", [](Scene& s) -> Object& { return Rope(s, {"rope_breakable", "knot"}); }};
const Template kElastic{"Elastic", [](Scene& s) -> Object& { return Rope<ElasticRender>(s, {"elastic", "hook"}); }};
const Template kRod{"Rod", [](Scene& s) -> Object& { return Rod(s, {"rod", "bolt"}); }};
const Template kBreakableRod{"BreakableRod", [](Scene& s) -> Object& { return Rod(s, {"rod_breakable", "peg"}); }};
const Template kWeld{"Weld", [](Scene& s) -> Object& { return Weld(s, {"weld", "weld_plate"}); }};
const Template kBreakableWeld{"BreakableWeld", [](Scene& s) -> Object& {
  return Weld(s, {"weld_breakable", "weld_plate_breakable"});
}};
const Template kPin{"Pin", [](Scene& s) -> Object& { return Pin(s, "pin"); }};
const Template kBreakablePin{"BreakablePin", [](Scene& s) -> Object& { return Pin(s, "pin_breakable"); }};
// Built with `Link` and not `JointLink`, so it can be hidden and deleted but gets no
// `ConstraintRemover`: no physical joint stands behind it.
const Template kWire{"Wire", [](Scene& s) -> Object& { return Link<ActivationRope>(s, {"wire", "plug"}).Owner(); }};

const Template kSpring{"Spring", [](Scene& scene) -> Object& {
  auto& view = JointLink<FixedSpringRender>(scene, {"spring", "bolt"});
  // Replaces the tiling that `Line` has set. The picture then spans the whole length once, so its
  // coils draw apart as the spring gets longer instead of growing in number.
  view.linerenderer->textureMode = LineTextureMode::Stretch;
  return view.Owner();
}};

// Uses `Line` alone, so a preview has neither a delete handle nor a `ConstraintView`.
const Template kRopePreview{"RopePreview", [](Scene& scene) -> Object& {
  return Line<RopePreviewRender>(scene, {"preview", "eyelet"}).Owner();
}};

const Template kPinPreview{"PinPreview", [](Scene& scene) -> Object& {
  return Show(scene.Create(), "pin", SortingLayer::Interface).Owner();
}};

const Template kRotationBall{"Rotation handle", [](Scene& scene) -> Object& {
  return ui::Build(scene, ui::Picture(LoadSmoothSprite("tools/rotation_ball"))
      .Size(80, 80).CatchPointer().With<RotateObject>());
}};
// clang-format on

}  // namespace

void GiveJointViews(ConstraintController& tool) {
  using enum JointKind;
  // Inside this function `using enum` makes `Rope`, `Rod`, `Weld` and `Pin` mean the joint kinds
  // and hides the builders of the same names above. Moved out to the namespace, the two sets of
  // names would clash. A new kind that draws a view needs an entry here as well as its template.
  tool.constraints = {{Rope, &kRope},      {BreakableRope, &kBreakableRope},
                      {Rod, &kRod},        {BreakableRod, &kBreakableRod},
                      {Weld, &kWeld},      {BreakableWeld, &kBreakableWeld},
                      {Pin, &kPin},        {BreakablePin, &kBreakablePin},
                      {Spring, &kSpring},  {Wire, &kWire},
                      {Elastic, &kElastic}};
  tool.ropePreview = &kRopePreview;
  tool.pinPreview = &kPinPreview;
  tool.rotationBall = &kRotationBall;
  tool.DeleteEffect = &kDeleteEffect;
  tool.JoinEffect = &kJoinEffect;
  tool.ActivationSelectMenu = &kWireDialog;
}

}  // namespace kavit
