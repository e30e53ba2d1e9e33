#include "saves/maps/level_background_controller.h"

#include "core/global_setting.h"
#include "engine/render/camera.h"

namespace kavit {
namespace {

Vec2 CameraPosition() { return GlobalSetting::Instance().mainCamera->Owner().Position(); }

}  // namespace

void Paralax::OnStart() { lastPos = CameraPosition(); }

void Paralax::LateUpdate() {
  const Vec2 shift = (lastPos - CameraPosition()) * paralaxEffect;
  Owner().SetPosition(Owner().Position() + Vec2(shift.x, horizontalOnly ? 0 : shift.y));
  lastPos = CameraPosition();
}

}  // namespace kavit
