/*
 * Shows a half-transparent copy of a thing while it is dragged, and spawns objects at the pointer.
 * GhostRenderer takes the look from a prototype or from a save loaded as a preview, and builds a
 * ghost out of plain sprites. MoveTo then only stores a screen point, which the ghost turns into a
 * world position each frame.
 */
#include "ui/spawn/ghost.h"

#include "core/global_setting.h"
#include "core/spawn/self_destroy_on_enable.h"
#include "core/tags.h"
#include "engine/log.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "saves/scene/save_system.h"
#include "ui/spawn/spawn_menu_controller.h"
#include "ui/spawn/thing_look.h"

namespace kavit {

namespace {

constexpr float kGhostAlpha = 0.5f;

Vec2 ToWorld(Vec2 screenPoint) { return GlobalSetting::Instance().mainCamera->ScreenToWorld(screenPoint); }

Object* LoadPreview(const std::string& fileName) {
  // A missing save gives null, and OnDrag then goes on without a ghost.
  if (!SaveSystem::IsSaveExists(fileName)) return nullptr;
  return GlobalSetting::Instance().saveSystem->Load(fileName, {.position = Vec2(0), .isPreview = true});
}

}  // namespace

// Converted anew each frame, so the ghost stays under the pointer even when the camera moves.
void Ghost::LateUpdate() { Owner().SetPosition(ToWorld(screenPoint)); }

void GhostRenderer::OnDrag(Vec2 screenPoint) {
  // Keeps it to one ghost per renderer when a drag begins before the last one was ended.
  EndDrag();
  if (root) {
    CreateGhost(Prototype(*root));
  } else if (Object* preview = LoadPreview(path)) {
    CreateGhost(*preview);
    // The preview may go only after CreateGhost has captured its look.
    preview->Require<SelfDestroyOnEnable>().SelfDestroy();
  }
  MoveTo(screenPoint);
}

void GhostRenderer::MoveTo(Vec2 screenPoint) {
  if (lastGhost) lastGhost->screenPoint = screenPoint;
}

void GhostRenderer::EndDrag() {
  if (lastGhost) lastGhost->Owner().Destroy();
  lastGhost = nullptr;
}

void GhostRenderer::CreateGhost(const Object& original) {
  Object& ghost = CurrentScene().Create("Ghost");
  for (const LookPart& part : CaptureLook(original)) {
    Object& piece = ghost.AddChild("Part", part.pose.position);
    piece.SetLocalAngle(part.pose.angle);
    piece.SetLocalScale(part.pose.scale);
    auto& renderer = piece.Add<SpriteRenderer>();
    renderer.sprite = part.sprite;
    // Scales the part's own alpha, so one of 0.8 is drawn at 0.4.
    renderer.color = part.color.WithAlpha(part.color.a * kGhostAlpha);
    renderer.drawMode = part.drawMode;
    renderer.size = part.size;
    renderer.sortingLayer = SortingLayer::Interface;
    // The count already includes this piece, so the parts get 1, 2, 3 and stack in the order they
    // were captured.
    renderer.sortingOrder = ghost.ChildCount();
  }
  ghost.SetLocalScale({SpawnMenuController::TargetScale(), 1});
  lastGhost = ghost.Add<Ghost>();
}

void GhostSpawner::Spawn() {
  Log::Info("Ghost spawned");
  lastGO = Instantiate(*GO, {.position = ToWorld(Service<Input>().PointerPosition()), .angle = 0});
  // A spawner under a mirrored parent spawns a mirrored object; a parent scale of exactly 0 counts
  // as mirrored too.
  if (Owner().Parent() && Owner().Parent()->WorldScale().x <= 0) lastGO->SetLocalScale({-1, 1});
  if (lastGO->tag == tag::kGhost && ghostIcon) lastGO->Require<SpriteRenderer>().sprite = ghostIcon;
}

void GhostSpawner::DestroyLast() {
  if (lastGO) lastGO->Destroy();
}

}  // namespace kavit
