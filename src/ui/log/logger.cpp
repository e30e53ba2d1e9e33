/*
 * Shows messages as lines that rise, fade and then destroy themselves. `Logger::Log` makes a line
 * from the template, places it by its slot in the frame and pushes the earlier lines up through
 * `OnLog`. The free functions find the scene's `Logger` through `GlobalSetting` and show nothing
 * where there is none.
 */
#include "ui/log/logger.h"

#include <utility>

#include "core/global_setting.h"
#include "engine/log.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout/rect_transform.h"
#include "engine/widgets/text/text.h"

namespace kavit {

namespace {
constexpr float kSlotHeight = 145, kBottomMargin = 50;
constexpr float kLineSeconds = 4, kRise = 60;
}  // namespace

void Logger::Log(const std::string& text) {
  // Taken first: making a line may itself log.
  const int ownSlot = slot++;
  Object& line = Instantiate(*logMessage, {.parent = &Owner()});
  line.GetInChildren<Text>(Inactive::Include)->text = text;
  auto& rect = line.Require<RectTransform>();
  // The text has just changed, so the size read below needs a new layout.
  rect.LayOutNow();
  // The first line of a frame starts at 145 + 50 = 195, the second at 340.
  rect.anchoredPosition = {-rect.ActualSize().x / 2, float(ownSlot) * kSlotHeight + kBottomMargin};

  // Raised before the new line subscribes, or it would be pushed up by its own height.
  OnLog.Raise(rect.ActualSize().y);
  auto& message = line.Require<LogMessage>();
  OnLog.Subscribe(message, [&message](float height) { message.AddPosition(height); });
}

void TellPlayer(const std::string& text) {
  const auto* global = FindService<GlobalSetting>();
  if (global && global->logger) global->logger->Log(text);
}

void WarnPlayer(const std::string& text) {
  Log::Warning("{}", text);
  TellPlayer(text);
}

void WarningOnce::Warn(const std::string& text) {
  if (!std::exchange(standing, true)) WarnPlayer(text);
}

void WarningOnce::WarnAgain(const std::string& text) {
  standing = true;
  WarnPlayer(text);
}

void LogMessage::AddPosition(float addition) { Get<RectTransform>()->anchoredPosition += Vec2(0, addition); }

void LogMessage::OnStart() {
  const auto vanish = [this] { Owner().Destroy(); };
  Tween({.seconds = kLineSeconds, .ease = Ease::Linear, .time = TimeBase::Real, .onDone = vanish},
        [this, risen = 0.0f](float t) mutable {
          // Adds just the rise since the last call, so pushes from newer lines are kept. From t =
          // 0.25 to 0.5 that is 15 units.
          AddPosition((t - risen) * kRise);
          risen = t;
          Owner().GetOrAdd<CanvasGroup>().alpha = 1 - t;
        });
}

}  // namespace kavit
