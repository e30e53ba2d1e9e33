#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kavit {

using Date = std::chrono::system_clock::time_point;

/// The date and the time of day. A service.
class WallClock {
 public:
  Date Now() const { return simulated ? *simulated : std::chrono::system_clock::now(); }
  /// Parts from the system's clock: from now on it shows this date until it is set again.
  void Set(Date date) { simulated = date; }

 private:
  std::optional<Date> simulated;
};

/// A date in the player's time zone, by a `strftime` pattern such as "%Y-%m-%d %H:%M".
std::string FormatLocalDate(Date date, const char* pattern);

}  // namespace kavit
