#pragma once

#include "core/prefs/player_model.h"
#include "engine/platform/data_folder.h"
#include "engine/render/image_codec.h"
#include "mods/editor/camera_movement_for_mod_menu.h"
#include "mods/editor/mod_menu_global_settings.h"
#include "mods/format/mod_files.h"
#include "play/editing.h"

namespace kavit {

/// On the mod editor's first page, worked with the mouse.
class ModEditor : public Editing {
 protected:
  ModEditor() {
    PlayerModel::Instance().SaveStartVoteDate();  // Or the vote would open by itself after a few restarts.
    EnterEditor();
  }

  void EnterEditor() {
    player.Restart();
    Click("Mod editor");
    player.Wait(1.2s);
  }

  static ModMenuGlobalSettings& Editor() { return ModMenuGlobalSettings::Instance(); }
  static Object& Part() { return *Editor().selectedObject; }
  /// A point of the selected part, on the screen.
  static Vec2 OnStage(Vec2 point) {
    return CameraMovementForModMenu::Instance().ToScreen(Part().TransformPoint(point));
  }

  /// Where a control is, after turning the wheel over the step's panel if it is out of sight.
  Rect AreaOf(std::string_view label) {
    player.Wait(0.6s);
    for (int turn = 0; turn < 20; ++turn) {
      for (const VisibleControl& control : player.Controls())
        if (control.name == label || control.text == label) return control.area;
      player.MouseMove({1400, 500});
      player.Wheel(turn == 0 ? 30 : -2);
      player.Wait(0.5s);
    }
    throw CannotPlay("there is no control " + std::string(label));
  }
  void ClickAt(Vec2 screenPoint) { DragMouse(screenPoint, screenPoint); }
  /// `share` counts from the control's bottom left corner.
  void Click(std::string_view label, Vec2 share = Vec2(0.5f)) {
    const Rect area = AreaOf(label);
    ClickAt(area.min + area.Size() * share);
  }
  void DragMouse(Vec2 from, Vec2 to) {
    player.MouseMove(from);
    player.MouseDown(MouseButton::Left);
    player.MouseMove(to);
    player.MouseUp(MouseButton::Left);
    player.Frames(2);
  }
  void DragHandle(std::string_view name, Vec2 toPointOfPart) {
    const Vec2 from = AreaOf(name).Center();
    DragMouse(from, OnStage(toPointOfPart));
  }
  void Choose(std::string_view dropdown, std::string_view option) {
    Click(dropdown);
    Click(option);
  }
  void Enter(std::string_view field, std::string_view text) {
    Click(field);
    player.Type(text);
    player.Key("Enter");
  }

  void PickFile(std::string_view button, std::span<const uint8_t> content) {
    const Path file = player.DataPath() / "picked";
    Service<DataFolder>().Write(file, content);
    Click(button);
    player.Pick(file);
    player.Wait(0.4s);
  }
  void PickPicture(std::string_view button, const TexturePtr& picture) { PickFile(button, EncodePng(*picture)); }

  static TexturePtr Painted(Vec2i size, Color32 color, const std::vector<PixelRect>& blocks) {
    const TexturePtr picture = MakeTexture(size.x, size.y);
    for (const PixelRect& block : blocks)
      for (int y = 0; y < block.height; ++y)
        for (int x = 0; x < block.width; ++x) picture->SetPixel(block.x + x, block.y + y, color);
    return picture;
  }
};

}  // namespace kavit
