#pragma once

#include <map>

#include "engine/platform/database.h"
#include "engine/scene/event.h"

namespace kavit {

/// Small values by key that outlast a run. A key that is missing or holds another type reads as the fallback. Changes
/// reach the disk at `Save`, and when the game ends. A service.
class Preferences {
 public:
  Event<const std::string&> onSaveFailed;  ///< With the reason, fit to show to the player.

  /// Throws `FileError`.
  explicit Preferences(const Path& file);
  ~Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values.contains(key); }

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll() { values.clear(); }

  /// Logs an error and returns false if the disk refuses. The changes are then kept for the next try.
  bool Save();

 private:
  using Values = std::map<std::string, Database::Value, std::less<>>;

  template <typename T>
  const T* Find(std::string_view key) const;

  Database database;
  Values values;
  Values saved;
};

}  // namespace kavit
