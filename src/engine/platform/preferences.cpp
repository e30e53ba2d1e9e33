/*
 * Keeps settings in two maps: `values`, which the getters and setters use, and `saved`, which
 * mirrors the table on disk. The constructor fills both from the table. `Save` writes only the
 * differences between them, then makes them equal again, and the destructor calls it one last
 * time.
 */
#include "engine/platform/preferences.h"

#include <utility>

#include "engine/log.h"

namespace kavit {

Preferences::Preferences(const Path& file) : database(file) {
  database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
  // SQLite lets a TEXT primary key hold NULL or a blob, on which `std::get<std::string>` would
  // throw, so such rows are left out.
  for (const Database::Row& row : database.Run("SELECT key, value FROM preferences WHERE typeof(key) = 'text'")) {
    saved[std::get<std::string>(row[0])] = row[1];
  }
  values = saved;
}

Preferences::~Preferences() { Save(); }

template <typename T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  // The type must match exactly: what `SetInt` stored is not found by `GetFloat`, which then
  // returns its fallback.
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<std::int64_t>(key);
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<double>(key);
  return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { values[std::string(key)] = std::int64_t{value}; }

void Preferences::SetFloat(std::string_view key, float value) { values[std::string(key)] = double{value}; }

void Preferences::SetString(std::string_view key, std::string_view value) {
  values[std::string(key)] = std::string(value);
}

void Preferences::DeleteKey(std::string_view key) { values.erase(std::string(key)); }

bool Preferences::Save() {
  if (values == saved) return true;
  try {
    database.Transaction([this] {
      for (const auto& [key, value] : saved) {
        // Deleted keys exist only in `saved`, so they need a pass of their own.
        if (!values.contains(key)) database.Run("DELETE FROM preferences WHERE key = ?", {key});
      }
      for (const auto& [key, value] : values) {
        const auto old = saved.find(key);
        if (old == saved.end() || old->second != value)
          database.Run("REPLACE INTO preferences VALUES (?, ?)", {key, value});
      }
    });
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    onSaveFailed.Raise(error.what());
    return false;
  }
  // Reached only after the transaction went through. After a failure `saved` still describes the
  // old table, so the next `Save` finds the same differences.
  saved = values;
  return true;
}

}  // namespace kavit
