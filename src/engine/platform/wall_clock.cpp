/*
 * Formats a date as local time through the C library.
 */
#include "engine/platform/wall_clock.h"

#include <ctime>

namespace kavit {

std::string FormatLocalDate(Date date, const char* pattern) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[128];
  // `strftime` returns 0 if the result does not fit the buffer, which gives an empty string.
  return std::string(text, std::strftime(text, sizeof text, pattern, &local));
}

}  // namespace kavit
