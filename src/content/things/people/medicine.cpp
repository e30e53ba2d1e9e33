/*
 * Builds seven syringes and a heart monitor. The syringes share one function, which returns a
 * template whose recipe remembers the picture, effect name and fluid colour it was given. That
 * function loads nothing itself; pictures and sounds are fetched when a recipe runs with a scene.
 * The monitor is made in two steps: its stand, collider and sounds first, then a masked screen
 * whose heart and line share one glowing material.
 */
#include "content/things/people/medicine.h"

#include "content/effects/effect_kit.h"
#include "content/things/melee/blade_kit.h"
#include "core/body/body_components.h"
#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_mask.h"
#include "people/medical/heart_monitor.h"
#include "people/medical/syringe.h"

namespace kavit {
namespace {

// Angular drag of a syringe, which damps its swinging.
constexpr float kCarryDrag = 4;
constexpr int kMonitorOrder = 10;  ///< In front of every limb.

/// `kind` names its picture, the sign that rises from the needle, and its sound.
Template SyringeOf(std::string name, std::string kind, std::string effectName, Color fluid) {
  // Captures by value, because the recipe runs long after the parameters of SyringeOf are gone.
  // References would dangle.
  const auto recipe = [=](Scene& scene) -> Object& {
    // The joined picture name is a temporary that the options merely view. It lives until this
    // whole statement ends, so it must not be kept in an options variable for later.
    Object& tube = SolidThing(
        scene,
        {.sprite = "medical/syringe_" + kind, .shape = Shape::None, .grip = Vec2(-6_px, 0), .order = kStuckOrder});
    // The barrel alone, 20 pixels long and 7 high. It ends at x = 6 pixels, just where the
    // needle's heel begins.
    AddBlock(tube, {-14_px, -3.5_px}, {6_px, 3.5_px}, material::kToughPlastic);
    tube.Add<CustomMassCenter>();  // In the middle, so that it stays level when it is carried by the barrel.
    tube.Require<Body>().SetAngularDrag(kCarryDrag);
    auto& syringe = tube.Add<Syringe>();
    Sharpen(syringe, tube, {.heel = {6_px, 0}, .tip = {14_px, 0}, .width = 2_px, .pitch = 2});
    // Nothing in this recipe assigns `source` directly, so this line depends on the calls above
    // having set it and must stay below them.
    syringe.source->volume = 0.25f;
    syringe.effectName = effectName;
    // One order below the tube, so the fluid is drawn behind the tube's picture.
    syringe.fluidRenderer = AddSprite(tube.AddChild("Fluid", {-2_px, 0}), "medical/fluid", kStuckOrder - 1);
    syringe.fluidRenderer->color = fluid;
    syringe.doseSource = AddSound(tube, "medical/" + kind, {.volume = 0.5f});
    // Placed at x = 10 pixels, the middle of the needle, which runs from 6 to 14. With
    // `playOnEnable` off, the signs do not appear when the syringe is spawned.
    syringe.doseParticles = AddParticles(tube.AddChild("Dose", {10_px, 0}),
                                         {.playOnEnable = false,
                                          .duration = 0.6f,
                                          .rate = 9,
                                          .shape = {.radius = 9_px},
                                          .lifetime = {0.7f, 1.1f},
                                          .speed = {0.1f, 0.5f},
                                          .size = 5_px,
                                          .color = fluid,
                                          .gravity = -0.3f,
                                          .colorOverLife = FadeOut(0.6f),
                                          .sprite = LoadSprite("medical/sign_" + kind)},
                                         Shine::Glowing);
    return tube;
  };
  // The recipe does not use `name`, so it has no copy of it and moving it away here does not
  // affect the recipe.
  return {std::move(name), recipe};
}

// Needs an owner that already has Properties, as anything made by SolidThing does.
void AddScreen(HeartMonitor& monitor) {
  const MaterialPtr glow = MakeMaterial({.lit = false, .emission = 0.5f});
  Object& screen = monitor.Owner().AddChild("Screen", HeartMonitor::kScreenCenter);
  // The mask limits the heart to the area of the screen, through the VisibleInside setting below.
  screen.Add<SpriteMask>().sprite = LoadSprite("medical/monitor_screen");
  // The monitor gets both this holder and the renderer of the picture, which sits one pixel above
  // the holder's origin.
  monitor.heart = screen.AddChild("Heart");
  auto& heart = monitor.heart->AddChild("Picture", {0, 1_px}).Add<SpriteRenderer>();
  heart.sprite = LoadSprite("medical/heart");
  heart.maskInteraction = MaskInteraction::VisibleInside;
  // Hidden at first, until something enables it.
  heart.SetEnabled(false);
  monitor.heartSprite = heart;
  // The same list in which AddIndicator enters its glowing renderers.
  monitor.Owner().Require<Properties>().materialIgnoreList.push_back(heart);

  auto& line = monitor.Owner().Add<LineRenderer>();
  line.widthMultiplier = 0.7_px;
  line.SetColor(Color::Hex(0xa9d86a));
  monitor.lineRenderer = line;
  heart.material = line.material = glow;
  // Order 11, one above the stand's 10, so that both are drawn over the monitor's own picture.
  heart.sortingOrder = line.sortingOrder = kMonitorOrder + 1;
}

}  // namespace

// The second string completes three asset names: here medical/syringe_healing, medical/healing and
// medical/sign_healing. The third is passed on as the effect name. A misspelling in either still
// compiles.
const Template kHealingSyringe = SyringeOf("Healing syringe", "healing", "HealPx", Color::Hex(0xe0483e));
const Template kRevivalSyringe = SyringeOf("Revival syringe", "revival", "Regen", Color::Hex(0xf58cc0));
const Template kVirusSyringe = SyringeOf("Virus syringe", "virus", "InfectPx", Color::Hex(0x9a55d0));
const Template kAcidSyringe = SyringeOf("Acid syringe", "acid", "Acid", Color::Hex(0x8fdc32));
const Template kImmortalitySyringe =
    SyringeOf("Immortality syringe", "immortality", "MakeImmortal", Color::Hex(0xffd845));
const Template kFireproofSyringe = SyringeOf("Fireproof syringe", "fireproof", "MakeFireProof", Color::Hex(0xf08c28));
const Template kGillsSyringe = SyringeOf("Gills syringe", "gills", "UnderWaterBreath", Color::Hex(0x49a0e0));

// clang-format off
const Template kHeartMonitor{"Heart monitor", [](Scene& scene) -> Object& {
  Object& stand = SolidThing(scene, {.sprite = "medical/monitor",
                                     .shape = Shape::None,
                                     .tag = tag::kMechanic,
                                     .order = kMonitorOrder});
  // Its origin is in the screen, at the height of a standing figure's chest.
  Sprite& picture = stand.Require<SpriteRenderer>().sprite;
  // Pixels divided by the picture's size give the pivot as a fraction: in a picture of 26 by 100
  // pixels this would be (0.5, 0.74). `picture` is a reference, so the renderer changes too. This
  // must come before the outline collider is made below, or collider and picture would be offset
  // from each other.
  picture.pivot = Vec2(13, 74) / picture.PixelSize();
  // The origin is 74 pixels above the picture's lower edge, so the weight ends up 12 pixels above
  // that edge. Being so low, it keeps the tall stand from toppling easily.
  stand.Add<CustomMassCenter>().mass = {2_px, -62_px};
  auto& monitor = stand.Add<HeartMonitor>();
  monitor.monitor = AddCollider(stand, picture, Shape::Outline, material::kToughPlastic);
  monitor.audioSource = AddSound(stand, "medical/beep", {.volume = 0.3f});
  monitor.deadAudioSource = AddSound(stand, "medical/flat_line", {.volume = 0.3f});
  AddScreen(monitor);
  return stand;
}};
// clang-format on

}  // namespace kavit
