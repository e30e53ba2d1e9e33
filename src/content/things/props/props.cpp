/*
 * Builds six props that do more than their material does. Each recipe starts from SolidThing and
 * then adds components, child objects or further colliders. The parachute and the jelly need the
 * most wiring, so helpers do part of it: one hangs the canopy and its ropes under the pack, the
 * other adds a row of points to a mesh. Both helpers expect their components to be on the object
 * already.
 */
#include "content/things/props/props.h"

#include "content/effects/effect_kit.h"
#include "content/effects/gore.h"
#include "content/things/thing_kit.h"
#include "core/body/properties.h"
#include "core/spawn/preview_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "props/corn_pop.h"
#include "props/kavit_cooler.h"
#include "props/parachute.h"
#include "props/toys/toys.h"

namespace kavit {
namespace {

// Splits the parachute in two: the canopy, which starts hidden and holds the cloth and rope
// renderers, and the harness, which stays active and holds the rope ends.
void AddCanopy(Parachute& parachute) {
  Object& pack = parachute.Owner();
  parachute.part = pack.AddChild("Canopy", {0, 15_px});
  // Squashed to 4 percent of its height, so that the canopy starts out folded.
  parachute.part->SetLocalScale({1, 0.04f});
  parachute.part->SetActive(false);
  parachute.part2 = pack.AddChild("Harness", {0, 15_px});
  parachute.cloth = parachute.part->AddChild("Cloth");

  auto& render = parachute.cloth->Add<ParachuteRender>();
  // The cloth is a single line, 2.2 units wide, with the canopy picture on it.
  auto& cloth = parachute.cloth->Add<LineRenderer>();
  cloth.sprite = LoadSprite("props/canopy");
  cloth.startWidth = cloth.endWidth = 2.2f;
  cloth.sortingOrder = -1;
  // One renderer, known to both components.
  render.linerenderer = parachute.clothRenderer = cloth;
  for (size_t i = 0; i < render.ropes.size(); ++i) {
    // Spaces the knots 3 pixels apart around the middle: with four ropes they lie at -4.5, -1.5,
    // 1.5 and 4.5 pixels. Another number of ropes would need another offset than 1.5.
    render.ropes[i] = parachute.part2->AddChild("Knot", {(float(i) - 1.5f) * 3_px, 0});
    auto& rope = parachute.cloth->Add<LineRenderer>();
    rope.widthMultiplier = 1_px;
    rope.SetColor(Color::Hex(0x4a5466));
    // Behind the cloth at -1, which itself is behind the crate at 0.
    rope.sortingOrder = -2;
    render.ropeRenderers[i] = rope;
  }
}

/// Stretches the mesh of `jelly` up to a further pair of points, which move with `carrier`.
void AddJellyRow(Object& jelly, Object& carrier, float height) {
  auto& look = jelly.Require<MeshRenderer>();
  const Rect picture = look.sprite.Bounds();
  Mesh& mesh = look.EditMesh();
  // Index of this row's left vertex, so it has to be read before the vertices are added.
  const auto first = uint32_t(mesh.vertices.size());
  for (const float x : {picture.min.x, picture.max.x}) {
    const Vec2 vertex{x, height};
    mesh.vertices.push_back(vertex);
    // The position as a fraction of the picture: the left edge gives u = 0 and the right edge 1,
    // so the picture spans the mesh exactly.
    mesh.uvs.push_back((vertex - picture.min) / picture.Size());
    // Points and vertices are added in step, so equal indices belong together. The vertex is
    // treated as a world position, which assumes that the jelly is built unrotated at the origin.
    // For a carrier 2 pixels up, a height of 4 pixels becomes 2 in its own space.
    jelly.Require<MeshRandomizer>().points.push_back(carrier.AddChild("Point", carrier.InverseTransformPoint(vertex)));
  }
  // The first row has nothing below it to join. For the second, `first` is 2, which gives the
  // triangles 0, 1, 2 and 1, 3, 2. Rows must therefore be added from the bottom up, two vertices
  // at a time.
  if (first > 0)
    mesh.triangles.insert(mesh.triangles.end(), {first - 2, first - 1, first, first - 1, first + 1, first});
}

}  // namespace

// clang-format off
const Template kParachuteCrate{"Parachute crate", [](Scene& scene) -> Object& {
  // Light, since the canopy pulls no harder for a heavier load.
  Object& crate = SolidThing(scene, {.sprite = "props/parachute_crate", .material = material::kWood, .extraMass = -1});
  // The component sits on a child, so that child is the owner under which the canopy, harness and
  // sound are placed.
  auto& parachute = crate.AddChild("Parachute").Add<Parachute>();
  parachute.openAudioSource = AddSound(parachute.Owner(), "props/parachute");
  AddCanopy(parachute);
  return crate;
}};

const Template kCooler{"Cooler", [](Scene& scene) -> Object& {
  // Floating is set outright here instead of following from the material. Order -5 lets things at
  // the usual order 0 show in front of the box.
  Object& box = SolidThing(scene, {.sprite = "props/cooler", .material = material::kToughPlastic, .shape = Shape::None,
                                   .extraMass = 2, .burns = false, .floats = true, .order = -5});
  // Heat passes between things only through their own colliders, so walls on a child insulate.
  Object& walls = box.AddChild("Walls");
  // The floor spans y = -19 to -12 pixels, and the walls stand on it from -12 to 19. Their outer
  // edges at 30 pixels match the floor's ends, leaving an opening 48 pixels wide.
  walls.Add<BoxCollider>(Vec2(60_px, 7_px), Vec2(0, -15.5_px)).SetMaterial(&material::kToughPlastic);
  for (const float x : {-27_px, 27_px})
    walls.Add<BoxCollider>(Vec2(6_px, 31_px), Vec2(x, 3.5_px)).SetMaterial(&material::kToughPlastic);
  Object& inside = AddForceZone(box, "Cold air", {0, 2_px});
  // At 44 by 26 pixels, the zone stays 2 pixels clear of the walls and 1 above the floor.
  inside.Add<BoxCollider>(Vec2(44_px, 26_px)).SetTrigger(true);
  inside.Add<KavitCooler>().freezeIgnore = box;
  AddParticles(inside, {
      .loop = true, .rate = 4, .shape = {.arc = 40, .box = {36_px, 16_px}}, .lifetime = 2, .speed = 0.15f, .size = {0.3f, 0.5f},
      .colorOverLife = {{0, kWhite.WithAlpha(0)}, {0.4f, kWhite.WithAlpha(0.35f)}, {1, kWhite.WithAlpha(0)}},
      .sprite = SoftDiscSprite(),
  });
  return box;
}};

const Template kCornCob{"Corn cob", [](Scene& scene) -> Object& {
  Object& cob = SolidThing(scene, {.sprite = "props/corn_cob", .material = material::kFruit, .grip = Vec2(-9_px, 0)});
  cob.Add<CornPop>().cornEffect = &kPopcorn;
  return cob;
}};

// A dish, and a body that sways on it. Their sprites are hidden, and one mesh is stretched over both.
const Template kJelly{"Jelly", [](Scene& scene) -> Object& {
  Object& dish = SolidThing(scene, {.sprite = "props/jelly", .material = material::kRubber, .shape = Shape::None,
                                    .extraMass = 2, .burns = false});
  dish.Add<BoxCollider>(Vec2(38_px, 8_px), Vec2(0, -11_px)).SetMaterial(&material::kRubber);
  dish.Add<SpawnObjectPreviewHelper>().spriteRendererToDisable = dish.Get<SpriteRenderer>();
  // The mesh renderer and the randomizer have to be there before the rows are added, because
  // AddJellyRow requires both.
  dish.Add<MeshRenderer>().sprite = LoadSprite("props/jelly");
  dish.Add<MeshRandomizer>();

  Object& top = dish.AddChild("Top", {0, 2_px});
  top.SetLayer(dish.Layer());
  top.Add<Body>().SetMass(1);
  // Reaches down to y = -7 pixels in the dish's space, exactly the top edge of the dish's own
  // collider.
  top.Add<BoxCollider>(Vec2(22_px, 18_px)).SetMaterial(&material::kBouncyRubber);
  // Added by hand, as the body on top is not made by MakeSolid. It names the dish as its main
  // object and, like the dish, does not burn.
  auto& properties = top.Add<Properties>();
  properties.mainObject = dish;
  properties.canBurn = false;
  auto& sway = top.Add<FixedJoint>();
  sway.Connect(dish.Require<Body>(), {0, -12_px});
  // A springy joint: about 6.5 swings a second, with so little damping that the wobble takes long
  // to fade.
  sway.SetFrequency(6.5f);
  sway.SetDampingRatio(0.01f);

  // The two lower rows follow the dish and the two upper ones the swaying body, so the band
  // between -10 and 4 pixels is the one that bends. Keep the heights rising, as each row is joined
  // to the one before.
  for (const float height : {-15_px, -10_px}) AddJellyRow(dish, dish, height);
  for (const float height : {4_px, 15_px}) AddJellyRow(dish, top, height);
  return dish;
}};

const Template kToyBlock{"Toy block", [](Scene& scene) -> Object& {
  Object& block = SolidThing(scene, {.sprite = "props/toy_block", .material = material::kWood, .shape = Shape::Box,
                                     .grip = Vec2(0, 0)});
  AddSprite(block.AddChild("Letter"), "props/toy_block_letter").Owner().SetLocalZ(-0.001f);
  // Tints the block's own renderer. The letter has another, which this line leaves alone.
  block.Require<SpriteRenderer>().color = {1, 0, 0, 1};
  block.Add<RandomColor>();
  return block;
}};

const Template kRubberDuck{"Rubber duck", [](Scene& scene) -> Object& {
  Object& duck = SolidThing(scene, {.sprite = "props/rubber_duck", .material = material::kRubber, .grip = Vec2(-2_px, -3_px),
                                    .activatable = true});
  auto& squeaker = duck.Add<RandomSoundPlayer>();
  squeaker.source = AddSound(duck.AddChild("Squeaker"), "props/squeak");
  // Several recordings for one source, so that the squeak can vary.
  squeaker.sounds = LoadTakes("props/squeak");
  return duck;
}};
// clang-format on

}  // namespace kavit
