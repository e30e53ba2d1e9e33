/*
 * Runs the main menu's demos behind a flickering picture. Every five seconds the projector goes
 * blank for 0.6 seconds, and halfway through the old demo makes way for the next, so the swap
 * stays hidden. Things that a demo has brought on as roots of their own don't go with it, so they
 * are swept up separately.
 */
#include "ui/menus/change_menu_skins.h"

#include <algorithm>

#include "core/global_setting.h"
#include "core/tags.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/widgets/drawing/image.h"
#include "props/decals/decal_manager.h"
#include "ui/menus/platform_controllers.h"

namespace kavit {
namespace {

constexpr float kSceneSeconds = 5;
constexpr float kBlankSeconds = 0.6f;

}  // namespace

void PreviewProjector::OnCreate() {
  rawImage = Owner().Require<Image>();
  localSprite = rawImage->sprite;
}

void PreviewProjector::ChangeScene() {
  rawImage->sprite = empty;
  After(kBlankSeconds, [this] { rawImage->sprite = localSprite; });
}

void PreviewProjector::Step() {
  const auto shade = [] { return Random::Range(0.99f, 1); };
  rawImage->color = {shade(), shade(), shade(), Random::Range(0.85f, 0.9f)};
}

void ChangeMenuSkins::OnStart() {
  ChangeScene();
  Every(kSceneSeconds, [this] { ChangeScene(); });
}

void ChangeMenuSkins::ChangeScene() {
  projector->ChangeScene();
  After(kBlankSeconds / 2, [this] { ShowNext(); });
}

void ChangeMenuSkins::ShowNext() {
  if (thisScene) {
    thisScene->Destroy();
    ClearEverything();
  }
  thisScene = Instantiate(*scenes.at(DrawIndex()), {.position = cam->Owner().Position()});
  GlobalSetting::Instance().decalManager->KillDecals();
}

int ChangeMenuSkins::DrawIndex() {
  constexpr int kMost = PlatformControllers::GetMainMenuPreviewMaxRandomNumber();
  // Of five scenes with a limit of 3, only indices 0 to 2 are drawn.
  const int count = kMost == 0 ? int(scenes.size()) : std::min(kMost, int(scenes.size()));
  // Clearing a full list leaves an index free, without which the loop below would never end. The
  // last demo of one cycle may open the next.
  if (int(playedScenes.size()) >= count) playedScenes.clear();
  int index = Random::Int(0, count);
  while (Contains(playedScenes, index)) index = Random::Int(0, count);
  playedScenes.push_back(index);
  return index;
}

void ChangeMenuSkins::ClearEverything() {
  // Goes through a copy, as destroying a root may change the scene's own list.
  for (Object* root : std::vector(CurrentScene().Roots())) {
    const bool isLoose = root->Get<Body>() || root->tag == tag::kRagdoll || root->tag == tag::kParticle;
    if (isLoose && root->tag != tag::kBound) root->Destroy();
  }
}

}  // namespace kavit
