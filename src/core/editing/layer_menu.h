#pragma once

#include <vector>

#include "engine/render/sorting_layer.h"
#include "engine/scene/object.h"

namespace kavit {

class Toggle;

/// Moves every sprite on and below the object to that layer.
void SetSortingLayer(const Object& object, SortingLayer layer);

/// A panel that puts things behind the others, among them or in front of them.
class LayerMenu final : public Component {
 public:
  Ref<Object> trg;
  std::vector<Ref<Object>> trgs;  ///< Left empty, it is `trg` alone.
  Ref<Toggle> backToggle, defaultToggle, frontToggle;

  /// Any layer but those three counts as the default one.
  void ChangeData(SortingLayer layer);

 private:
  void OnStart() override;
  void Update() override;
};

}  // namespace kavit
