#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace kavit {

/// One step of making a mod.
struct StepButton {
  std::string name;
  std::string icon;
  const Template* tab;
};

/// The panel that shows the tab of the current step. A tab is made for one selected part, and anew for the next.
class OpenBuilderPrefab final : public Component {
 public:
  std::array<std::vector<StepButton>, 3> stepsByMode;
  Ref<Object> container;

  const std::vector<StepButton>& Steps() const;
  int OpenTab() const { return openTab; }
  void ChangeTab(int index);
  void CloseAllTabs();

 private:
  void OnCreate() override;

  Ref<Object> thisTab;
  int openTab = 0;
};

/// Ties a widget that lies elsewhere, such as handles on the stage, to the life of its object.
class OwnedWidget final : public Component {
 public:
  Ref<Object> widget;

 private:
  void OnDisable() override {
    if (widget) widget->Destroy();
  }
};

}  // namespace kavit
