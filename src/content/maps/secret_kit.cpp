/*
 * Builds the cake show, the laboratory's door with its code lock, and the fixtures and wall panels
 * used for both and for the laboratory. A code field runs its entry's check on every edit, so
 * there is no button to confirm. The show's parts are made up front, silent or inactive, and
 * handed to the checker; a timeline of animator events then sets them off in turn. Places on the
 * stage count from its origin at kStage, so subtracting kStage.y brings a part down to height 0.
 */
#include "content/maps/secret_kit.h"

#include "content/effects/effect_kit.h"
#include "content/things/props/party.h"
#include "content/things/thing_kit.h"
#include "core/secrets/code_checker.h"
#include "core/secrets/plates.h"
#include "core/tags.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/text_field.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/ui.h"
#include "ui/menus/change_scene.h"

namespace kavit {
namespace {

using namespace ui;

constexpr std::string_view kCakeCode = "917098966112762812524897510233129116";
constexpr std::string_view kLabCode = "676784778697373872429257572132323101";

// Both orders are used in one layer, so panels come out over the fixtures they are mounted on.
constexpr int kFixtureOrder = 50, kPanelOrder = 60;
constexpr float kPlateSize = 8_px;
constexpr Vec2 kScreenSize = Vec2(Plates::kColumns, Plates::kRows) * kPlateSize;
constexpr Color kScreenWhite = Color::Hex(0xe7e7e7);

// clang-format off
Widget CodeField(CodeEntry& entry, std::string placeholder) {
  // The handler drops the string it is given. It holds the entry by reference, so the entry has to
  // outlive the field.
  return Field(std::move(placeholder)).OnEdit([&entry](const std::string&) { entry.CheckText(); }).Into(entry.inputField);
}

const Template kPlate{"Plate", [](Scene& scene) -> Object& {
  Object& plate = Build(scene, Picture(LoadSprite("secrets/plate")).Size(1, 1).IgnorePointer());
  plate.Require<RectTransform>().SetAnchor({0, 0});
  // The two shards burst when played, not when the plate appears. A plate's side is one unit, so
  // their sizes are shares of it.
  plate.Add<PlateDropper>().particles = AddParticles(plate.AddChild("Shards", Vec2(0.5f)), {
      .playOnEnable = false, .burst = 2, .maxParticles = 2, .shape = {.radius = 0.4f},
      .lifetime = {0.6f, 1.2f}, .speed = {0, 4}, .size = {0.25f, 0.55f}, .rotation = {0, 360}, .spin = {-400, 400},
      .color = kScreenWhite, .gravity = 0.5f, .colorOverLife = FadeOut(0.7f), .whenDone = WhenDone::Destroy});
  return plate;
}};

/// Its stars have the colour of the blank screen, so they come out when that goes dark.
void AddScreen(Object& stage, CodeChecker& show) {
  Object& screen = AddFixture(stage, "Screen", "secrets/screen_frame", {0, kScreenSize.y / 2 - CodeChecker::kStage.y});
  const Vec2 size = kScreenSize * kPanelResolution;
  // Later children lie over earlier ones: sky, stars, plates, then the controls. These are shifted
  // back by the screen's own offset, to the height of the stage's origin.
  AddWallPanel(screen.AddChild("Canvas"), Area({
      Widget("Sky").Background(kScreenWhite, 0).Cover().IgnorePointer().Into(show.backGround),
      Picture(LoadSprite("secrets/stars")).Tint(kScreenWhite).Cover().IgnorePointer(),
      Area().Name("Plates").Size(Plates::kColumns, Plates::kRows).With<Plates>([&show](Plates& plates) {
        plates.plate = &kPlate;
        plates.Owner().SetLocalScale(Vec2(kPlateSize * kPanelResolution));
        show.plates = plates;
      }),
      Panel({Icon("cake", 72).Ink(theme::kAccent), CodeField(show, "Make a wish")})
          .Offset(0, screen.LocalPosition().y * -kPanelResolution).Into(show.image),
  }).Size(size.x, size.y));
}

// Waits until the show plays it, then runs for 5 seconds: started at 1 and 1.8, the two end at 6
// and 6.8, around the plates' drop at 6.5.
ParticleSystem& AddFountain(Object& stage, float x) {
  return AddParticles(stage.AddChild("Fountain", {x, -CodeChecker::kStage.y}), {
      .playOnEnable = false, .duration = 5, .burst = 40, .rate = 140, .shape = {.arc = 22},
      .lifetime = {0.6f, 1.1f}, .speed = {2, 4.4f}, .size = {0.02f, 0.035f},
      .color = Color::Hex(0xf08c28), .otherColor = Color::Hex(0xffc845), .gravity = 0.5f, .colorOverLife = FadeOut(0.6f),
      .alongVelocity = true, .stretch = 0.02f}, Shine::Glowing);
}

/// Lifts the cake clear of the controls. It is not there before the show, so that the field stays open to drive on.
Object& AddCakeStand(Object& stage) {
  Object& stand = stage.AddChild("Cake stand", {0, 12.5_px - CodeChecker::kStage.y});
  stand.tag = tag::kBound;
  AddCollider(stand, AddSprite(stand, "secrets/cake_stand").sprite, Shape::Outline, material::kMetal);
  stand.SetActive(false);
  return stand;
}

// The state outlasts its last event by 0.1, so that the one at 10 is still reached. The grey holds
// until 6.6 and is gone by 7.4, just before the crashes at 7.5 and 8.5.
void AddTimeline(CodeChecker& show) {
  constexpr float kPlatesUp = 6.5f, kEnd = 10;
  // The sound is made once, here, and both crashes share it by reference.
  const auto smash = [&crash = AddSound(show.Owner().AddChild("Crash"), "breaking/china")] { crash.Play(); };
  show.animator = show.Owner().Add<Animator>();
  show.animator->AddState("Locked");
  show.animator->AddState("Show", kEnd + 0.1f)
      .Field(show, &CodeChecker::intensity, {{0, 1}, {kPlatesUp, 1}, {kEnd, CodeChecker::kLightAfterwards}})
      .Field(show, &CodeChecker::grayScale, {{0, show.grayScale}, {kPlatesUp + 0.1f, show.grayScale}, {kPlatesUp + 0.9f, 0}})
      .At(0.4f, show, &CodeChecker::DeactivateThisObject)
      .At(0.4f, show, [&stand = AddCakeStand(show.Owner())] { stand.SetActive(true); })
      .At(1, show, &CodeChecker::PlayFirstSparkle)
      .At(1.8f, show, &CodeChecker::PlaySecondSparkle)
      .At(3, show, &CodeChecker::SpawnCake)
      .At(3, show, &CodeChecker::PlayCakerSound)
      .At(kPlatesUp, show, &CodeChecker::DropPlates)
      .At(kPlatesUp + 1, show, smash)
      .At(kPlatesUp + 2, show, smash)
      .At(kEnd, show, &CodeChecker::ResetColor);
  // No transition leads back, so the show runs once each time the map is built.
  show.animator->AddTransition({.from = "Locked", .to = "Show", .when = {Triggered("Unlock")}});
}
// clang-format on

}  // namespace

// Scaling the place itself turns panel units into world units. Pass a child made for the panel,
// since a sprite on the same object would shrink with it.
Object& AddWallPanel(Object& place, const Widget& content) {
  auto& canvas = place.Add<Canvas>(CanvasMode::World);
  canvas.sortingLayer = SortingLayer::BackGroundItem;
  canvas.sortingOrder = kPanelOrder;
  canvas.Frame().SetSize(Vec2(10 * kPanelResolution));  // Roomy, so that no content has to give way.
  place.SetLocalScale(Vec2(1 / kPanelResolution));
  return Build(place, content);
}

// The point is the middle of the picture, so callers lift it off the floor themselves. It comes
// without a collider.
Object& AddFixture(Object& parent, std::string name, std::string_view sprite, Vec2 center) {
  auto& look = parent.AddChild(std::move(name), center).Add<SpriteRenderer>();
  look.sprite = LoadSprite(sprite);
  look.sortingLayer = SortingLayer::BackGroundItem;
  look.sortingOrder = kFixtureOrder;
  return look.Owner();
}

void AddCakeShow(Object& map) {
  Object& stage = map.AddChild("Cake show", CodeChecker::kStage);
  auto& show = stage.Add<CodeChecker>();
  show.code = kCakeCode;
  show.cake = &kCake;
  AddScreen(stage, show);
  show.spark1 = AddFountain(stage, -0.62f);
  show.spark2 = AddFountain(stage, 0.62f);
  show.sparkAudio1 = AddSound(show.spark1->Owner(), "secrets/fountain");
  show.sparkAudio2 = AddSound(show.spark2->Owner(), "secrets/fountain");
  show.caker = AddSound(stage, "secrets/fanfare");
  AddTimeline(show);
}

void AddLabDoor(Object& map, Vec2 foot) {
  Object& door = AddFixture(map, "Lab door", "secrets/door", foot + Vec2(0, 70_px));
  auto& passage = door.Add<ChangeScene>();
  passage.sceneName = "Lab";
  passage.transitionTime = 1;
  auto& lock = door.Add<CodeChecker2>();
  lock.code = kLabCode;
  AddWallPanel(door.AddChild("Lock", {0, -8_px}), CodeField(lock, "Staff only").Width(260));
}

}  // namespace kavit
