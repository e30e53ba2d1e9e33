/*
 * Builds the view behind a map from strips of scenery, all equally wide, and offers it to the maps
 * as a background. The strips run from the sky forward to the storeys of the hall itself.
 */
#include "content/maps/map_kit.h"
#include "content/maps/maps.h"
#include "saves/maps/level_background_controller.h"

namespace kavit {
namespace {

/// A strip between two heights, wider than any view.
Rect Band(float bottom, float top) { return {{-76, bottom}, {180, top}}; }

// clang-format off
const Template kHall{"Test hall", [](Scene& scene) -> Object& {
  Object& hall = scene.Create();
  hall.Add<DefaultLevelBackgroundController>();

  // The smooth sprite replaces the one that `AddScenery` has just loaded.
  SpriteRenderer& sky = AddScenery(hall, "maps/hall/sky", Band(-47, 63));
  sky.sprite = LoadSmoothSprite("maps/hall/sky");
  sky.drawMode = SpriteDrawMode::Sliced;
  AddScenery(hall, "maps/hall/clouds", Band(4.4f, 64.4f), 0.85f);
  AddScenery(hall, "maps/hall/mountains", Band(1.9f, 6.3f), 0.7f);
  AddScenery(hall, "maps/hall/skyline", Band(1, 5), 0.45f);

  // The three storeys' edges meet at 0 and 9, leaving no gap. The outer two are 27 and 54 high,
  // whole multiples of the middle one's 9.
  AddScenery(hall, "maps/hall/upper_floor", Band(-27, 0));
  AddScenery(hall, "maps/hall/ground_floor", Band(0, 9));
  AddScenery(hall, "maps/hall/upper_floor", Band(9, 63));
  return hall;
}};
// clang-format on

}  // namespace

const LevelBackgroundSO kHallTheme{
    .backgroundName = "Default",
    .levelBGNameType = LevelBGNameType::Default,
    .levelBackgroundPrefab = &kHall,
    .groundColor = Color::Hex(0x8794b0),
};

}  // namespace kavit
