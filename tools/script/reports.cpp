/*
 * Takes snapshots of the running game as JSON: what the spawn menu offers, the bodies in the
 * current scene, the player's controls and the log. Nothing is kept between calls, so each report
 * shows the state at that moment.
 */
#include "script/reports.h"

#include "core/body/properties.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "people/human_controller.h"
#include "script/player.h"
#include "ui/spawn/spawn_buttons_list.h"

namespace kavit {

Json CatalogueReport() {
  SpawnButtonsList& list = SpawnButtonsList::Instance();
  Json::Array items;
  // While the local list is empty the built-in one stands in for it. Player::Spawn searches only
  // the local list.
  for (const SpawnButtonList& tab : list.localSpawnButtonList.empty() ? list.BuiltIn() : list.localSpawnButtonList) {
    for (const Category& category : tab.category) {
      for (const SpawnButton& item : category.buttons) {
        items.push_back(Json::Members{{"tab", tab.name}, {"category", category.name}, {"label", item.name}});
      }
    }
  }
  return items;
}

Json ObjectsReport() {
  Json::Array items;
  // One entry for each body, so an object made of several bodies gives several entries with the
  // same "root".
  for (const Body* body : CurrentScene().FindAll<Body>()) {
    const Object& object = body->Owner();
    Json& item = items.emplace_back();
    item.Set("name", object.name).Set("root", object.Root().name).Set("tag", object.tag);
    item.Set("x", object.Position().x).Set("y", object.Position().y).Set("angle", WrapAngle(object.Angle()));
    const auto* properties = object.Get<Properties>();
    // Keys that don't apply are left out, not set to null.
    if (properties || body->IsDynamic()) item.Set("mass", body->Mass());
    if (properties) item.Set("temperature", properties->temperature);
    if (const auto* part = object.Get<HumanController>()) item.Set("health", part->health).Set("blood", part->blood);
  }
  return items;
}

Json ControlsReport(const Player& player) {
  Json::Array items;
  for (const auto& [name, text, area] : player.Controls()) {
    Json& item = items.emplace_back();
    item.Set("name", name).Set("text", text);
    // The area's y grows upwards: on a screen 1080 high, a top edge at 1000 is reported as 80.
    item.Set("x", std::lround(area.min.x)).Set("y", std::lround(ScreenSize().y - area.max.y));
    item.Set("w", std::lround(area.Width())).Set("h", std::lround(area.Height()));
  }
  return items;
}

Json LogReport(const Player& player) {
  // Indexed by the numeric value of the level, so the order must follow that enum.
  constexpr const char* kLevels[] = {"info", "warning", "error"};
  Json::Array items;
  for (const auto& [level, text] : player.LogLines()) {
    items.push_back(Json::Members{{"level", kLevels[static_cast<int>(level)]}, {"text", text}});
  }
  return items;
}

}  // namespace kavit
