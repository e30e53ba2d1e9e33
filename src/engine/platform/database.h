#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <variant>

#include "engine/platform/files.h"

struct sqlite3;

namespace kavit {

/// A small SQLite file. Every failure is a `FileError`.
class Database {
 public:
  using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
  using Row = std::vector<Value>;

  /// Opens or makes the file. One that is damaged is kept beside it, as "<name>.damaged", and a new one is begun.
  explicit Database(const Path& path);

  /// Runs one statement, with a value for each "?", and returns its rows.
  std::vector<Row> Run(std::string_view sql, std::initializer_list<Value> values = {});
  /// Keeps all that `work` does or, if it throws, none of it.
  void Transaction(const std::function<void()>& work);

 private:
  void Open();
  bool IsDamaged();
  [[noreturn]] void Fail() const;

  Path path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace kavit
