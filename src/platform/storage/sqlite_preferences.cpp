#include "platform/storage/sqlite_preferences.h"

#include <filesystem>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/core/saturate.h"
#include "platform/start_error.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Value = engine::Preferences::Value;

/// How long the start waits for another program that has the file open. A commit never waits.
constexpr int kOpenTimeoutMs = 2000;

struct SqliteError {
  int code;

  // A plain error of our own fixed statements means that the table is not the one we made.
  bool IsDamage() const {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
  }
};

void Check(int code) {
  if (code != SQLITE_OK) throw SqliteError{code};
}

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) {
    Check(sqlite3_prepare_v2(connection, sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  void Bind(int index, int value) { Check(sqlite3_bind_int(statement_, index, value)); }
  void Bind(int index, float value) { Check(sqlite3_bind_double(statement_, index, value)); }
  /// The text must last until the statement has run.
  void Bind(int index, const std::string& text) {
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC,
                              SQLITE_UTF8));
  }

  /// True at a row. After the last, the statement can be run again.
  bool Step() {
    if (sqlite3_step(statement_) == SQLITE_ROW) return true;
    Check(sqlite3_reset(statement_));
    return false;
  }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : "";
  }

  std::optional<Value> ValueAt(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return engine::Saturate(sqlite3_column_int64(statement_, column));
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_, column));
      case SQLITE_TEXT:
        return Text(column);
      default:
        return std::nullopt;
    }
  }

 private:
  sqlite3_stmt* statement_ = nullptr;
};

/// Renames the file, with its log, to a name that is still free, and returns that.
std::string MoveAside(const std::string& path) {
  std::error_code error;
  std::string aside = path + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged-{}", path, number);
  }
  for (const char* suffix : {"-shm", "-wal", ""}) fs::rename(path + suffix, aside + suffix, error);
  if (error) {
    throw StartError(fmt::format("The save {} is damaged and cannot be moved aside: {}.", path,
                                 error.message()));
  }
  return aside;
}

}  // namespace

/// Every operation throws `SqliteError`.
class SqlitePreferences::Database {
 public:
  explicit Database(const std::string& path) {
    sqlite3* connection = nullptr;
    // An absolute path, as SQLite reads one that begins with "file:" as a URI.
    const int code = sqlite3_open(fs::absolute(path).c_str(), &connection);
    connection_.reset(connection);
    Check(code);
  }

  Values Load() {
    // Until the file is known to be sound, closing it must leave it and its log as they are.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(connection_.get(), kOpenTimeoutMs);
    if (Statement check(connection_.get(), "PRAGMA integrity_check(1)");
        !check.Step() || check.Text(0) != "ok") {
      throw SqliteError{SQLITE_CORRUPT};
    }
    // With a write-ahead log a commit is atomic without making the frame wait for the disk.
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");

    Values values;
    for (Statement rows(connection_.get(), "SELECT key, value FROM preferences"); rows.Step();) {
      if (std::optional<Value> value = rows.ValueAt(1)) values[rows.Text(0)] = std::move(*value);
    }
    sqlite3_busy_timeout(connection_.get(), 0);
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return values;
  }

  void Write(const Changes& changes) {
    Run("BEGIN IMMEDIATE");
    try {
      Apply(changes);
      Run("COMMIT");
    } catch (const SqliteError&) {
      sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
  }

 private:
  void Apply(const Changes& changes) {
    Statement store(connection_.get(), "REPLACE INTO preferences (key, value) VALUES (?, ?)");
    Statement erase(connection_.get(), "DELETE FROM preferences WHERE key = ?");
    for (const auto& [key, value] : changes) {
      Statement& statement = value ? store : erase;
      statement.Bind(1, key);
      if (value) std::visit([&](const auto& content) { statement.Bind(2, content); }, *value);
      statement.Step();
    }
  }

  void Run(const char* sql) {
    Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
  }

  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

SqlitePreferences::SqlitePreferences(const std::string& path, Tell tell) : tell_(std::move(tell)) {
  try {
    try {
      Open(path);
    } catch (const SqliteError& error) {
      if (!error.IsDamage()) throw;
      const fs::path aside = MoveAside(path);
      Open(path);
      tell_(fmt::format(
          "Your saved game was damaged, so a new one has begun. The old file is kept as {}.",
          aside.filename().string()));
    }
  } catch (const SqliteError& error) {
    throw StartError(fmt::format("Cannot open the save {}: {}.", path, sqlite3_errstr(error.code)));
  }
}

SqlitePreferences::~SqlitePreferences() { Commit(); }

void SqlitePreferences::Open(const std::string& path) {
  auto database = std::make_unique<Database>(path);
  Restore(database->Load());
  database_ = std::move(database);
}

bool SqlitePreferences::Persist(const Changes& changes) {
  try {
    database_->Write(changes);
    isFailing_ = false;
    if (committed) committed(All());
  } catch (const SqliteError& error) {
    if (!std::exchange(isFailing_, true)) {
      tell_(fmt::format("Your progress cannot be saved right now ({}). The game keeps trying.",
                        sqlite3_errstr(error.code)));
    }
  }
  return !isFailing_;
}

}  // namespace platform
