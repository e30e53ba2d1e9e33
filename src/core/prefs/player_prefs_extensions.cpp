/*
 * Packs booleans, doubles and dates into the integer and string slots of `Preferences`, and reads
 * them back. Doubles and dates travel as text through `SetString` and `GetString`, with `Parse`
 * deciding on the way in whether the text is a number at all. A write is flushed only if
 * `saveImmediately` is set, so a caller can batch several before one `Save`.
 */
#include "core/prefs/player_prefs_extensions.h"

#include <charconv>

#include "engine/scene/services.h"

namespace kavit::PlayerPrefsExtensions {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

// 719,162 days of 864,000,000,000 ticks each.
constexpr Ticks kYearOneTo1970{621'355'968'000'000'000};
constexpr uint64_t kLocalTimeBit = 1ull << 63;
// Drops both top bits, so that the flag set on writing never counts as time.
constexpr uint64_t kTickBits = (1ull << 62) - 1;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: "12x", an empty string and an out-of-range value all
  // fail.
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

}  // namespace

void SetBool(std::string_view key, bool value, bool saveImmediately) {
  Service<Preferences>().SetInt(key, value);
  if (saveImmediately) Service<Preferences>().Save();
}

// Only a stored 1 is true; any other number reads as false.
bool GetBool(std::string_view key, bool fallback) { return Service<Preferences>().GetInt(key, fallback) == 1; }

void SetString(std::string_view key, std::string_view value, bool saveImmediately) {
  Service<Preferences>().SetString(key, value);
  if (saveImmediately) Service<Preferences>().Save();
}

std::string GetString(std::string_view key) { return Service<Preferences>().GetString(key); }

void SetDouble(std::string_view key, double value, bool saveImmediately) {
  // Seventeen significant digits identify a double uniquely: 0.1 is stored as 0.10000000000000001.
  SetString(key, fmt::format("{:.17G}", value), saveImmediately);
}

double GetDouble(std::string_view key, double fallback) { return Parse<double>(GetString(key)).value_or(fallback); }

void SetDateTime(std::string_view key, Date date, bool saveImmediately) {
  const Ticks ticks = std::chrono::duration_cast<Ticks>(date.time_since_epoch()) + kYearOneTo1970;
  // The top bit is the sign bit of the signed value, so the stored text begins with a minus.
  SetString(key, std::to_string(int64_t(uint64_t(ticks.count()) | kLocalTimeBit)), saveImmediately);
}

std::optional<Date> GetDateTime(std::string_view key, std::optional<Date> fallback) {
  const std::optional<int64_t> stored = Parse<int64_t>(GetString(key));
  if (!stored) return fallback;
  // A stored zero means no date, even when the caller gave a fallback.
  if (*stored == 0) return {};
  const Ticks since1970 = Ticks(uint64_t(*stored) & kTickBits) - kYearOneTo1970;
  // Checked while still in ticks, because a count beyond the range of `Date` would overflow in the
  // conversion below.
  if (std::chrono::abs(since1970) >= std::chrono::duration_cast<Ticks>(Date::duration::max())) return fallback;
  return Date(since1970);
}

}  // namespace kavit::PlayerPrefsExtensions
