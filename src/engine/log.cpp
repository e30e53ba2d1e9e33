/*
 * Formats a line, then echoes it to the terminal and raises it on the feed. Without a feed, or off
 * the main thread, it goes straight to the terminal, whatever its level and even if repeated.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <thread>

#include "engine/scene/services.h"

namespace kavit::Log {
namespace {

constexpr size_t kMostRemembered = 4096;
const std::thread::id kMainThread = std::this_thread::get_id();

void Echo(LogLevel level, const std::string& text) {
  static spdlog::logger terminal("kavit", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  // Indexed by LogLevel, so the order must match.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  terminal.log(kLevels[int(level)], spdlog::string_view_t(text));
}

}  // namespace

void Write(LogLevel level, fmt::string_view format, fmt::format_args args, bool once) {
  const std::string text = fmt::vformat(format, args);
  // Those who listen to the feed live on the main thread.
  LogFeed* feed = std::this_thread::get_id() == kMainThread ? FindService<LogFeed>() : nullptr;
  if (!feed) return Echo(level, text);
  // Keeps the set from growing without end; afterwards a text already said can appear once more.
  if (feed->saidOnce.size() >= kMostRemembered) feed->saidOnce.clear();
  if (once && !feed->saidOnce.insert(text).second) return;
  if (level >= feed->echoFrom) Echo(level, text);
  feed->onLine.Raise(level, text);
}

}  // namespace kavit::Log
