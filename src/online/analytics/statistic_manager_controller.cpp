/*
 * Collects usage events as lines of JSON in memory and writes the whole text to one file. The
 * static senders shape their parameters and meet in Send, which appends a line and marks the text
 * unsaved; a timer and the destructor call Flush. The constructor first takes over the lines of
 * the earlier run, so that the file goes on across runs.
 */
#include "online/analytics/statistic_manager_controller.h"

#include "engine/log.h"
#include "engine/platform/configuration.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/json.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/services.h"

namespace kavit {
namespace {

constexpr float kSecondsBetweenWrites = 60;

/// Makes room by halves, so that it is seldom needed.
void DropOldestIfFull(std::string& lines) {
  constexpr size_t kLargest = StatisticManagerController::kLargestSize;
  // Cuts after the first newline in the newer half, so the rest begins with a whole line. With
  // 262200 bytes the search starts at 131128; a newline at 131200 leaves 130999 bytes. The text
  // ends in a newline whenever this is called, so the search finds one.
  if (lines.size() > kLargest) lines.erase(0, lines.find('\n', lines.size() - kLargest / 2) + 1);
}

}  // namespace

StatisticManagerController::StatisticManagerController(const DataFolder& folder) : folder(folder) {
  try {
    if (const Path file = folder.PathOf(kFileName); FileExists(file)) lines = ReadTextFile(file, kLargestSize);
  } catch (const FileError& error) {
    Log::Warning("Earlier usage events are dropped: {}", error.what());
  }
  // If the file was cut off in the middle of a line, the next event would be glued to it and both
  // would be unreadable.
  if (!lines.empty() && lines.back() != '\n') lines += '\n';
  Every(
      kSecondsBetweenWrites, [this] { Flush(); }, TimeBase::Real);
  Start(StartAttribution());
}

Routine StatisticManagerController::StartAttribution() {
  // Waiting a frame lets an attribution service that is registered after this object still be
  // found.
  co_await NextFrame();
  if (auto* attribution = FindService<AttributionService>())
    attribution->Start(Service<Configuration>().Section<AttributionSettings>("attribution"), *this);
  Log::Info("Analytics started");
}

// Keeps the events since the last timed write, up to a minute of them.
StatisticManagerController::~StatisticManagerController() { Flush(); }

void StatisticManagerController::SendEvent(std::string_view event) { Send(event, {}); }

void StatisticManagerController::SendEventWithParam(std::string_view event, std::string_view param) {
  SendEventWithTwinParams(event, param, "true");
}

void StatisticManagerController::SendEventWithTwinParams(std::string_view event, std::string_view key,
                                                         std::string_view value) {
  Send(event, {{std::string(key), std::string(value)}});
}

void StatisticManagerController::SendEventWithParams(std::string_view event, std::span<const std::string> params) {
  Parameters numbered;
  // The size is read before the element is added, so the numbers start at 0: "a" and "b" become
  // param_0 and param_1.
  for (const std::string& param : params) numbered.emplace_back(fmt::format("param_{}", numbered.size()), param);
  Send(event, numbered);
}

void StatisticManagerController::SendProgressionEvent(std::string_view event, std::string_view levelName) {
  // The level name becomes the key, with "true" as its value.
  SendEventWithParam(event, levelName);
}

void StatisticManagerController::SendSizeEvent(std::string_view event, std::uintmax_t bytes) {
  if (bytes == 0) return;
  // Each class is named by its upper limit, which belongs to it: 50 bytes give "50" and 51 give
  // "250". Everything above 1000 falls into "100000", even larger files.
  const char* sizeClass = bytes <= 50 ? "50" : bytes <= 250 ? "250" : bytes <= 1000 ? "1000" : "100000";
  SendEventWithTwinParams(event, sizeClass, std::to_string(bytes));
}

void StatisticManagerController::Send(std::string_view event, const Parameters& parameters) {
  auto* self = FindService<StatisticManagerController>();
  if (!self) return;
  Json record = Json::Members{{"time", FormatLocalDate(Service<WallClock>().Now(), "%FT%T%z")}, {"event", event}};
  Json params;
  for (const auto& [key, value] : parameters) params.Set(key, value);
  // An event without parameters gets no "params" member at all, rather than an empty one.
  if (!parameters.empty()) record.Set("params", std::move(params));
  self->lines += record.Dump() + '\n';
  self->unsaved = true;
  DropOldestIfFull(self->lines);
}

void StatisticManagerController::Flush() {
  if (!unsaved) return;
  try {
    folder.Write(kFileName, lines);
    // Cleared only after the write has succeeded. After a failure it stays set, so the next timed
    // Flush tries again with the whole text.
    unsaved = false;
    writeWarning.Clear();
  } catch (const FileError& error) {
    writeWarning.Warn(error.what());
  }
}

// This and the three answers below only reach the log, successes as information and failures as
// warnings; none becomes a usage event.
void StatisticManagerController::OnConversionDataSuccess(const std::string& data) {
  Log::Info("onConversionDataSuccess: {}", data);
}

void StatisticManagerController::OnConversionDataFail(const std::string& error) {
  Log::Warning("onConversionDataFail: {}", error);
}

void StatisticManagerController::OnAppOpenAttribution(const std::string& data) {
  Log::Info("onAppOpenAttribution: {}", data);
}

void StatisticManagerController::OnAppOpenAttributionFailure(const std::string& error) {
  Log::Warning("onAppOpenAttributionFailure: {}", error);
}

}  // namespace kavit
