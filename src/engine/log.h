#pragma once

#include <fmt/core.h>

#include <set>
#include <string>

#include "engine/scene/event.h"

namespace kavit {

enum class LogLevel { Info, Warning, Error };

/// The app service through which the log can be followed.
struct LogFeed {
  Event<LogLevel, const std::string&> onLine;
  LogLevel echoFrom = LogLevel::Warning;  ///< Lines of this level and above also go to the terminal.
  std::set<std::string> saidOnce;
};

namespace Log {

void Write(LogLevel level, fmt::string_view format, fmt::format_args args, bool once = false);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, format, fmt::make_format_args(args...));
}
/// For what the player or a file did wrong.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, format, fmt::make_format_args(args...));
}
/// For a fault that would otherwise repeat every frame: the same text is logged only once.
template <class... Args>
void ErrorOnce(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, format, fmt::make_format_args(args...), true);
}

}  // namespace Log
}  // namespace kavit
