/*
 * Runs SQL on one SQLite connection and turns SQLite's failures into `FileError`. Opening includes
 * a check of the file, and a damaged one is renamed so that a fresh database can take its place.
 * `Run` does the work for the check and for `Transaction` too, binding values, stepping through
 * and gathering all rows before it returns.
 */
#include "engine/platform/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/log.h"

namespace kavit {
namespace {

/// How long to wait for a second copy of the game that is writing.
constexpr int kBusyMilliseconds = 500;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* integer = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
  if (const auto* number = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *number);
  if (const auto* text = std::get_if<std::string>(&value)) {
    // `SQLITE_STATIC` makes SQLite keep the pointer without copying. That holds because `Run`
    // finalizes the statement before its caller's values go.
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

Database::Value Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER:
      return static_cast<std::int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
      return std::string(text, sqlite3_column_bytes(statement, index));
    }
    default:
      // NULL and blobs both come back as a default `Value`.
      return {};
  }
}

}  // namespace

Database::Database(const Path& path) : path(path), connection(nullptr, sqlite3_close) {
  Open();
  if (!IsDamaged()) return;
  Log::Warning("\"{}\" is damaged. It is set aside, and a new one is begun.", path.filename().string());
  // Closed before the rename, so that no connection still holds the old file when `Open` makes a
  // new one.
  connection.reset();
  std::error_code ignored;  // If it stays, the first statement reports it.
  std::filesystem::rename(path, path.string() + ".damaged", ignored);
  Open();
}

void Database::Open() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(path.c_str(), &opened);
  // SQLite usually hands over a connection even when opening fails. Owning it first lets `Fail`
  // read its message and gets it closed.
  connection.reset(opened);
  if (result != SQLITE_OK) Fail();
  sqlite3_busy_timeout(opened, kBusyMilliseconds);
}

bool Database::IsDamaged() {
  try {
    return Run("PRAGMA quick_check(1)") != std::vector<Row>{{Value("ok")}};
  } catch (const FileError&) {
    // Only these two codes mean damage. Anything else, such as a lock held past the timeout, is
    // thrown on, so a sound file is not set aside.
    const int code = sqlite3_errcode(connection.get());
    if (code != SQLITE_NOTADB && code != SQLITE_CORRUPT) throw;
    return true;
  }
}

void Database::Fail() const {
  throw FileError(fmt::format("Could not use \"{}\": {}", path.filename().string(), sqlite3_errmsg(connection.get())));
}

std::vector<Database::Row> Database::Run(std::string_view sql, std::initializer_list<Value> values) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr)) Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  // SQLite numbers parameters from 1.
  for (int index = 1; const Value& value : values) {
    if (Bind(statement, index++, value) != SQLITE_OK) Fail();
  }
  std::vector<Row> rows;
  for (int result; (result = sqlite3_step(statement)) != SQLITE_DONE;) {
    if (result != SQLITE_ROW) Fail();
    Row& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Column(statement, i));
  }
  return rows;
}

void Database::Transaction(const std::function<void()>& work) {
  // Takes the write lock at once, so a busy database fails here, before `work` has run. Being
  // outside the `try`, a failed BEGIN rolls nothing back, which spares a transaction already open.
  Run("BEGIN IMMEDIATE");
  try {
    work();
    Run("COMMIT");
  } catch (...) {
    // Called directly because `Run` could throw and replace the error being passed on.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

}  // namespace kavit
