#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/platform/json_record.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"

/// The types that `Preferences` has no slot for. What is missing, or does not parse, reads as the fallback.
namespace kavit::PlayerPrefsExtensions {

void SetBool(std::string_view key, bool value, bool saveImmediately = false);
bool GetBool(std::string_view key, bool fallback = false);

void SetString(std::string_view key, std::string_view value, bool saveImmediately = false);
std::string GetString(std::string_view key);

/// Reads back exactly.
void SetDouble(std::string_view key, double value, bool saveImmediately = false);
double GetDouble(std::string_view key, double fallback = 0);

/// As the decimal text of a 64-bit value: ticks of 100 ns since the year 1 in UTC, with the top bit set. "0" is never.
void SetDateTime(std::string_view key, Date date, bool saveImmediately = false);
std::optional<Date> GetDateTime(std::string_view key, std::optional<Date> fallback = {});

/// By name; `names` lists those of the values 0, 1, 2...
template <class Enum>
void SetEnumValue(std::string_view key, Enum value, std::span<const std::string_view> names,
                  bool saveImmediately = false) {
  SetString(key, names[static_cast<size_t>(value)], saveImmediately);
}
template <class Enum>
Enum GetEnumValue(std::string_view key, Enum fallback, std::span<const std::string_view> names) {
  const int index = IndexOf(names, GetString(key));
  return index < 0 ? fallback : static_cast<Enum>(index);
}

template <JsonRecord T>
void SetObjectValue(std::string_view key, const T& record, bool saveImmediately = false) {
  SetString(key, WriteRecord(record), saveImmediately);
}
template <JsonRecord T>
T GetObjectValue(std::string_view key, T fallback = {}) {
  const std::string text = GetString(key);
  if (text.empty()) return fallback;
  try {
    return ReadRecord<T>(text);
  } catch (const JsonError& error) {
    Log::Warning("{} have error json info {}", key, error.what());
    return fallback;
  }
}

}  // namespace kavit::PlayerPrefsExtensions
