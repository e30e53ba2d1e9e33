/*
 * Shows the maps as tiles under a wall of gates, on a page that slides in from below.
 * MapSelectController is put on the canvas first, and the widget tree then fills its fields for
 * the grid, the slide and the touch blocker. The templates for gates and tiles are handed over as
 * pointers, for copies to be made from. A tile passes its click to LevelPreviewController, which
 * holds a ChangeScene aimed at the scene "Game".
 */
#include "content/scenes/map_select_scene.h"

#include "content/maps/map_kit.h"
#include "content/scenes/scene_kit.h"
#include "content/screens/interface.h"
#include "engine/render/camera.h"
#include "engine/widgets/drawing/image.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/ui.h"
#include "saves/maps/map_select_controller.h"
#include "saves/maps/maps_scene.h"
#include "ui/menus/change_scene.h"
#include "ui/motion/ui_smooth_slide.h"

namespace kavit {
namespace {

using namespace ui;

constexpr float kGateHeight = 312;
constexpr float kSlideDistance = 900;
constexpr float kPageMargin = 184;  ///< Keeps the tiles small enough for both rows to show.

// clang-format off
const Template kGate{"Gate", [](Scene& scene) -> Object& {
  Object& gate = scene.Create();
  auto& number = gate.Add<GateNumbersMenu>();
  // The sprites go in from 0 to 9, so the index of each is the digit that it shows.
  for (int digit = 0; digit < 10; ++digit) number.sprites.push_back(DigitSprite(digit));
  // One description serves both digits: each use in the row builds a picture of its own, the first
  // into Dec and the second into Num.
  const Widget stencil = Picture().Tint(Color::Hex(0xffc845));
  Picture().Dock(Side::BottomLeft, 0).Add({
      Row({stencil.Into(number.Dec), stencil.Into(number.Num)}).Gap(6).Offset(-338, 52),
  }).BuildOn(gate);
  return gate;
}};

const Template kMapTile{"Map tile", [](Scene& scene) -> Object& {
  Object& tile = scene.Create();
  auto& preview = tile.Add<LevelPreviewController>();
  preview.changeSceneScript = tile.Add<ChangeScene>();
  preview.changeSceneScript->sceneName = "Game";

  const Widget badge = Row({Icon("history").Ink(theme::kTextOnAccent)}).Background(theme::kAccent).Padding(4);
  Column({
      Picture().FillWidth().Into(preview.levelBG).Clip().Add({
          Picture().Cover().Into(preview.levelImage),
          badge.Dock(Side::TopLeft, theme::kSmallGap).IgnorePointer().Into(preview.autoSaveBadge),
      }),
      Column({
          Heading("").Into(preview.levelPreviewName),
          Paragraph().FontSize(theme::kCaptionSize).Muted().Into(preview.description),
      }).Gap(0).Padding({theme::kSmallGap, 0}),
  }).Background(theme::kControl).Padding(theme::kSmallGap).Gap(theme::kSmallGap)
      .OnClick([&preview] { preview.OnButton(); }).BuildOn(tile);
  return tile;
}};

Widget Gates() {
  return Picture(LoadSprite("menu/gates/wall")).Name("Gates").Height(kGateHeight).With<MapsScene>([](MapsScene& row) {
    row.backGround = row.Get<Image>();
    // With no aspect ratio to keep, the wall can stretch over the full width while its height
    // stays at 312.
    row.backGround->preserveAspect = false;
    row.gatePrefab = &kGate;
    row.maxImgs = 7;
    row.sprites = {LoadSprite("menu/gates/shut"), LoadSprite("menu/gates/store"), LoadSprite("menu/gates/blast_door"),
                   LoadSprite("menu/gates/outdoors")};
    row.rareSprites = {LoadSprite("menu/gates/eyes"), LoadSprite("menu/gates/melon")};
  });
}

}  // namespace

void BuildMapSelectScene(Scene& scene) {
  GlobalSetting& global = AddSceneBasics(scene, SceneType::MainMenu);
  global.mainCamera->backgroundColor = theme::kPanel;
  Object& canvas = AddInterface(global.mainCamera->Owner(), global);
  auto& maps = canvas.Add<MapSelectController>();
  maps.previewPrefab = &kMapTile;
  auto& back = canvas.Add<ChangeScene>();
  back.sceneName = "MainMenu";

  const Widget page = Page("Choose a map", [&back] { back.Change(); }, {
      Scroll(Grid(1).Into(maps.layoutGroup)).Grow(),
  }).Padding({kPageMargin, theme::kGap}).Gap(theme::kGap);
  // The page starts 900 units below its place and the slide's target is 900 the other way, so both
  // must come from the one constant.
  const Widget slide = Area({page}).Offset(0, -kSlideDistance)
      .With<UISmoothSlide>([](UISmoothSlide& panel) { panel.targetPos = {0, kSlideDistance}; }).Into(maps.smoothSlide);

  // The blocker comes after the column and therefore lies over it. It starts hidden, and once
  // shown it catches the touches meant for the tiles.
  Build(canvas, Area({
      Column({Gates(), Widget("Maps").Grow().Add({slide})}).Gap(0).Cover(),
      Area().Name("Touch blocker").CatchPointer().Hidden().Into(maps.touchBlocker),
  }));
}
// clang-format on

}  // namespace kavit
