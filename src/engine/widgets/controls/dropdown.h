#pragma once

#include <string>
#include <vector>

#include "engine/widgets/controls/control.h"

namespace kavit {

class Text;

/// One of a list of texts. A click opens the list over everything else.
class Dropdown final : public Control {
 public:
  std::vector<std::string> options;
  int value = 0;  ///< The index of the chosen option.
  Ref<Text> caption;
  Event<int> onValueChanged;

  /// Clamped to the options.
  void SetValue(int index);
  /// Empty when `value` names no option.
  const std::string& SelectedText() const;

  void OnClick(const PointerEvent&) override { Open(); }

 private:
  void OnStart() override { LateUpdate(); }
  void LateUpdate() override;
  void OnDisable() override;
  void Open();
  void PlaceList(RectTransform& list) const;
  void Close();

  Ref<Object> popup;
};

}  // namespace kavit
