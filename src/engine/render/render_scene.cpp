/*
 * Keeps the list of enabled renderers, in which each one remembers its slot so that it can leave
 * without a search; gaps are closed when the list is next asked for.
 */
#include "engine/render/render_scene.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"

namespace kavit {

void RenderScene::Add(Renderer& renderer) {
  renderer.slot = renderers.size();
  renderers.push_back(&renderer);
  ++changes;
}

void RenderScene::Remove(Renderer& renderer) {
  // A second removal finds null or another renderer at the slot, and does nothing.
  if (renderer.slot >= renderers.size() || renderers[renderer.slot] != &renderer) return;
  renderers[renderer.slot] = nullptr;
  hasGaps = true;
  ++changes;
}

std::span<Renderer* const> RenderScene::Renderers() {
  if (std::exchange(hasGaps, false)) {
    std::erase(renderers, nullptr);
    // Later renderers move down: with slot 1 of three empty, slot 2 becomes 1.
    for (size_t i = 0; i < renderers.size(); ++i) renderers[i]->slot = i;
  }
  return renderers;
}

Camera* RenderScene::MainCamera() const {
  Camera* main = nullptr;
  for (Camera* camera : cameras) {
    // On equal priority the camera listed first stays.
    if (!camera->targetTexture && (!main || camera->priority > main->priority)) main = camera;
  }
  return main;
}

void SortingGroup::OnEnable() { Service<RenderScene>().groups.push_back(this); }

void SortingGroup::OnDisable() { std::erase(Service<RenderScene>().groups, this); }

}  // namespace kavit
