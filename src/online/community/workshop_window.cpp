/*
 * Shows the manifest's mods or saves as rows, with a countdown to the end of the period. `Show`
 * and a successful `Refresh` both lead to `SetUp`, which chooses between the main part and the
 * inactive one, fills the list and follows the controller's timer. The manifest stays with the
 * controller; the window keeps its rows and the chosen tab.
 */
#include "online/community/workshop_window.h"

#include <fmt/core.h>

#include "engine/scene/template.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/text/text.h"
#include "online/analytics/statistic_manager_controller.h"
#include "online/community/workshop_controller.h"
#include "online/community/workshop_element.h"

namespace kavit {
namespace {

template <class Item>
std::vector<WorkshopElementData> Listed(const std::vector<Item>& items) {
  // Copies just the base part of each item. Nothing is lost, as the derived types add no fields
  // and `isMode` goes along.
  std::vector<WorkshopElementData> listed(items.begin(), items.end());
  std::erase_if(listed, [](const WorkshopElementData& item) { return item.Type() == WorkshopItemType::None; });
  return listed;
}

}  // namespace

void WorkshopWindow::OnCreate() {
  WorkshopController::Instance().OnImageUpdated.Subscribe(*this, [this](const std::string& id) {
    for (WorkshopElement* row : currentElements)
      if (row->Identifier() == id) row->CheckImage();
  });
}

void WorkshopWindow::Show(WindowInfoPtr screenInfo) {
  BaseWindow::Show(std::move(screenInfo));
  StatisticManagerController::SendEvent("workshop_open");
  SetUp();
}

void WorkshopWindow::Hide(std::function<void()> onComplete, bool isNeedDestroy) {
  BaseWindow::Hide(std::move(onComplete), isNeedDestroy);
  WorkshopController::Instance().UnfollowTimer(*this);
}

void WorkshopWindow::SetUp() {
  auto& workshop = WorkshopController::Instance();
  const bool hasManifest = workshop.Manifest();
  mainPart->SetActive(hasManifest);
  inactivePart->SetActive(!hasManifest);
  ShowCountdown(hasManifest);
  if (!hasManifest) return workshop.CheckConfig();

  FillList();
  // Has to come after `ShowCountdown`: if the period is over, `finish` runs at once, and its
  // choice of the update button must be the last.
  workshop.FollowTimer(
      *this, [this](auto left) { expirationTimer->text = TimerText(left); }, [this] { ShowCountdown(false); });
}

void WorkshopWindow::ShowCountdown(bool isRunning) {
  expirationRoot->SetActive(isRunning);
  updateButton->SetActive(!isRunning);
}

void WorkshopWindow::ShowTab(bool mods) {
  // Choosing the open tab again leaves the rows and the scroll position alone.
  if (std::exchange(isModsActive, mods) != mods) FillList();
}

void WorkshopWindow::FillList() {
  const WorkshopData& manifest = *WorkshopController::Instance().Manifest();
  const std::vector<WorkshopElementData> items = isModsActive ? Listed(manifest.mods) : Listed(manifest.saves);
  // Rows are reused: going from 12 items to 8 destroys the last 4 and fills the other 8 anew.
  for (; currentElements.size() > items.size(); currentElements.pop_back()) currentElements.back()->Owner().Destroy();
  while (currentElements.size() < items.size())
    currentElements.push_back(Instantiate(*workshopElement, {.parent = elementsRoot}).Require<WorkshopElement>());
  for (size_t i = 0; i < items.size(); ++i) currentElements[i]->Initialize(items[i], manifest.manifestId);
  scrollRect->ScrollToStart();
}

void WorkshopWindow::Refresh() {
  StatisticManagerController::SendEvent("workshop_refresh_button");
  // The window may be gone by the time the answer comes, so it is held by a `Ref` and tested.
  WorkshopController::Instance().CheckConfig(true, [window = Ref(*this)] {
    if (window) window->SetUp();
  });
}

std::string WorkshopWindow::TimerText(std::chrono::duration<double> left) {
  // Days go first, which leaves less than 24 hours for the rest: 93784.9 seconds are 1 day and
  // 7384.9 seconds, so "01:02:03:04".
  const auto days = std::chrono::floor<std::chrono::days>(left);
  const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(left - days));
  return fmt::format("{:02}:{:02}:{:02}:{:02}", days.count(), time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

}  // namespace kavit
