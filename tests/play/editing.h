#pragma once

#include "core/body/properties.h"
#include "core/global_setting.h"
#include "core/spawn/object_catalogue.h"
#include "core/spawn/self_destroy_on_enable.h"
#include "engine/physics/body.h"
#include "input/camera/camera_movement_for_phone.h"
#include "play/play.h"
#include "saves/format/save_files.h"
#include "saves/scene/save_system.h"

namespace kavit {

/// Paused, with the view on x = 5 to 18.
class Editing : public Play {
 protected:
  Editing() { Settle(); }

  void Settle() {
    player.Look({10, 3}, 5);
    TogglePause();
  }
  void TogglePause() {
    player.Key("Space");
    player.Wait(1.2s);
  }
  void RunFor(Duration time) {
    TogglePause();
    player.Wait(time);
    TogglePause();
  }

  /// Chooses an action in the menu of what is there.
  void Do(std::string_view action, const Spot& spot) {
    player.Menu(spot);
    player.Tap(action);
    player.Wait(0.3s);
  }
  /// Types the same size into both scales of the transform dialog.
  void Resize(const Spot& spot, float size) {
    Do("Transform", spot);
    for (const char* field : {"Scale x", "Scale y"}) {
      player.Tap(field);
      player.Type(std::to_string(size));
    }
    player.Tap("Apply");
    player.Tap("Close");
  }
  void SaveAs(std::string_view name, const Spot& spot) {
    Do("Save", spot);
    player.Type(name);
    player.Tap("Save");
    player.Wait(0.3s);
  }
  void Join(std::string_view tool, const Spot& from, const Spot& to) {
    player.Tap(tool);
    player.Drag(from, to, 0.1s);
  }

  static std::vector<Ref<Object>>& Selection() { return CameraMovementForPhone::Instance().selectedObjects; }
  static void Select(const std::vector<Thing>& things) {
    Selection().clear();
    for (const Thing& thing : things) Selection().push_back(*thing);
  }

  /// The roots that came from the catalogue, oldest first.
  static std::vector<Thing> Things() {
    std::vector<Thing> things;
    for (Object* root : CurrentScene().Roots())
      if (root->Active() && ObjectCatalogue::Instance().IdOf(root->Source()) > 0) things.push_back(*root);
    return things;
  }
  void RemoveThings() {
    for (const Thing& thing : Things()) thing->Destroy();
    player.Frames(1);
  }

  static SaveSystem& Saves() { return *GlobalSetting::Instance().saveSystem; }
  static Path FileOf(std::string_view name) { return SavePath(SaveFileName(name)); }
  /// In place of what is there, and where it was saved.
  std::vector<Thing> Load(std::string_view name) {
    RemoveThings();
    if (Object* group = Saves().Load(SaveFileName(name))) ReleaseLoadedGroup(*group);
    player.Frames(2);
    return Things();
  }
  /// Saves the whole scene and puts what the save holds in its place.
  std::vector<Thing> RoundTrip() {
    EXPECT_TRUE(Saves().SaveScene());
    return Load(kAutoSaveName);
  }
};

}  // namespace kavit
