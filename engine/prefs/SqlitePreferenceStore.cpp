/*
 * Keeps preferences in an in-memory map and mirrors each change into one SQLite table. Opening
 * loads the whole table into the map, so later reads need no database; the setters change the map
 * first and then write the same change through a prepared statement. The constructor works down a
 * ladder: the file as it is, a fresh file after moving the old one aside, the old file read-only,
 * and at last memory alone. Whether changes reach the disk hangs on one flag, which is set only
 * once a writable connection is fully prepared.
 */
#include "engine/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>

#include <unistd.h>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Whole seconds since the epoch, so two calls within a second can give the same text; MoveAside
// adds a counter for that case.
std::string Stamp() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path) : path_(std::move(path)) {
  std::error_code ec;
  const fs::path folder = fs::path(path_).parent_path();
  // Checked before anything is opened or renamed. Returning here leaves no connection and
  // writable_ false, so the setters still work but change only the map.
  if (std::string why = Unusable(path_); !why.empty()) {
    Log::Error("The preference store " + path_ + " " + why +
               ": this game's settings and lists will not be kept after it closes");
    return;
  }
  if (fs::is_directory(path_, ec)) Log::Error("The preference store " + path_ + " is a folder, not a file");
  // A folder in the store's place has to be moved away before a file can be opened there; if that
  // fails, the opening is skipped and memory is used.
  if (!fs::is_directory(path_, ec) || MoveAside()) {
    if (OpenAndLoad(false)) return;
    if (fs::exists(path_, ec)) {
      // Renaming a file needs write access to its folder, not to the file itself, so the folder
      // decides between starting afresh and reading the old file in place.
      if (FolderWritable(folder)) {
        if (MoveAside() && OpenAndLoad(false)) return;
      } else if (OpenAndLoad(true)) {
        // A read-only folder: keep what the old file holds, and play on without saving.
        Log::Error("The preference store " + path_ + " is read-only: changes made now will not be kept");
        return;
      }
    }
  }
  values_.clear();
  Log::Error("No preference store can be written at " + path_ +
             ": this game's settings and lists will not be kept after it closes");
}

std::string SqlitePreferenceStore::Unusable(const std::string& path) {
  std::error_code ec;
  std::string full = fs::absolute(path, ec).string();
  if (full.size() > kLongestPath)
    return "has a path of " + std::to_string(full.size()) + " bytes, longer than the " + std::to_string(kLongestPath) +
           " it may have";
  // A link would put the saved game, or its log, wherever the link points.
  for (const char* side : {"", "-wal", "-shm", "-journal"})
    if (fs::is_symlink(path + side, ec)) return std::string("is a link (") + path + side + ")";
  return {};
}

bool SqlitePreferenceStore::OpenAndLoad(bool readOnly) {
  if (Open(readOnly) && Load()) return true;
  // The message belongs to the connection, so it is read before Close. Load may have stopped
  // halfway, so the map is emptied too, and the next attempt starts from nothing.
  if (db_) Log::Error("The preference store " + path_ + " cannot be read: " + sqlite3_errmsg(db_));
  Close();
  values_.clear();
  return false;
}

bool SqlitePreferenceStore::FolderWritable(const std::filesystem::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The outcome of creating the folder is not looked at, because this test fails anyway for a
  // folder that does not exist.
  return ::access(folder.c_str(), W_OK) == 0;
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

namespace {

#ifdef __EMSCRIPTEN__
// In a browser the store's files live in memory and are copied to the browser's storage between frames;
// a write-ahead log read back from there after a reload is not replayed (its index lived in a mapping that
// the copy does not hold), so each write goes into the store's own file through a rollback journal.
constexpr const char* kJournalMode = "PRAGMA journal_mode=TRUNCATE";
#else
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL";
#endif

}  // namespace

// On failure this returns with whatever was opened or prepared so far still held; OpenAndLoad then
// calls Close, which releases it.
bool SqlitePreferenceStore::Open(bool readOnly) {
  // Declared immutable, the file is read without locks or side files, which could not be created
  // in a read-only folder.
  std::string uri = readOnly ? "file:" + path_ + "?immutable=1" : path_;
  int flags = (readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
              SQLITE_OPEN_NOFOLLOW;
  if (sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr) != SQLITE_OK) return false;
  // Waits up to two seconds for another connection's lock instead of failing at once.
  sqlite3_busy_timeout(db_, 2000);
  if (!readOnly) {
    if (!Exec(db_, kJournalMode) || !Exec(db_, "PRAGMA synchronous=FULL") ||
        !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, ivalue INTEGER, svalue TEXT)"))
      return false;
    const char* upsert =
        "INSERT INTO prefs(key, ivalue, svalue) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET ivalue = excluded.ivalue, svalue = excluded.svalue";
    // The statements are prepared after the table is created, since SQLite resolves table names
    // when it prepares.
    if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK) return false;
    if (sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) return false;
  }
  // Set last, so that Write never runs with a missing statement.
  writable_ = !readOnly;
  return true;
}

bool SqlitePreferenceStore::Load() {
  sqlite3_stmt* check = nullptr;
  // A sound file answers with the single row "ok"; a damaged one answers with a description of
  // what is wrong.
  bool ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!ok) return false;
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, ivalue, svalue FROM prefs", -1, &all, nullptr) != SQLITE_OK) return false;
  values_.clear();
  int rc;
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(all, 0)), sqlite3_column_bytes(all, 0));
    // The type of ivalue tells the two kinds apart: Write fills one value column and sets the
    // other to NULL.
    if (sqlite3_column_type(all, 1) == SQLITE_INTEGER) {
      auto v = sqlite3_column_int64(all, 1);
      // SQLite integers have 64 bits, the map's 32: a stored 3000000000 is read as 2147483647
      // rather than wrapping to a negative number.
      v = std::clamp<sqlite3_int64>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
      values_.insert_or_assign(key, Value{static_cast<std::int32_t>(v)});
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
      // A NULL text is read as an empty string, as std::string must not be built from a null
      // pointer. The byte count keeps any zero bytes inside the text.
      values_.insert_or_assign(key, Value{std::string(text ? text : "", sqlite3_column_bytes(all, 2))});
    }
  }
  sqlite3_finalize(all);
  // Any other code means that reading stopped early; the caller then discards the partly filled
  // map.
  return rc == SQLITE_DONE;
}

// Can be called repeatedly, as after a failed opening and again from the destructor: finalizing a
// null statement does nothing, and the pointers are cleared here.
void SqlitePreferenceStore::Close() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  writable_ = false;
}

// Expects the connection to be closed already, which OpenAndLoad does whenever it fails.
bool SqlitePreferenceStore::MoveAside() {
  std::error_code ec;
  std::string target = path_ + ".broken-" + Stamp();
  for (int n = 1; fs::exists(target, ec); ++n) target = path_ + ".broken-" + Stamp() + "-" + std::to_string(n);
  fs::rename(path_, target, ec);
  if (ec) {
    Log::Error("The broken preference store " + path_ + " cannot be moved aside: " + ec.message());
    return false;
  }
  // The log goes with its database under a matching name, so that SQLite can still pair them and
  // the fresh store does not find the old log beside it.
  for (const char* side : {"-wal", "-shm"}) {
    std::error_code sideEc;
    if (fs::exists(path_ + side, sideEc)) fs::rename(path_ + side, target + side, sideEc);
  }
  movedAside_ = target;
  Log::Error("The preference store " + path_ + " was unreadable; it was moved to " + target +
             " and a fresh store was started");
  return true;
}

// Upserts the value, or deletes the key when value is null. No transaction is opened around the
// step, so SQLite commits each call by itself.
void SqlitePreferenceStore::Write(std::string_view key, const Value* value) {
  if (!writable_) return;
  sqlite3_stmt* st = value ? upsert_ : remove_;
  sqlite3_reset(st);
  sqlite3_clear_bindings(st);
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (value) {
    if (auto* i = std::get_if<std::int32_t>(value)) {
      sqlite3_bind_int64(st, 2, *i);
      // The unused column is cleared explicitly. If a key holding 5 is set to "a", the row must
      // become NULL and "a"; a leftover 5 would make Load read an integer again.
      sqlite3_bind_null(st, 3);
    } else {
      const auto& s = std::get<std::string>(*value);
      sqlite3_bind_null(st, 2);
      sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
  }
  if (sqlite3_step(st) != SQLITE_DONE)
    Log::Error("A preference could not be saved (" + std::string(key) + "): " + sqlite3_errmsg(db_));
  // Ends the statement now rather than at the next write, so that it holds no lock in between.
  sqlite3_reset(st);
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
  // Memory first: the new value holds for this run even when the write fails or is skipped.
  MemoryPreferenceStore::SetInt(key, value);
  Value v{value};
  Write(key, &v);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
  MemoryPreferenceStore::SetString(key, value);
  Value v{std::string(value)};
  Write(key, &v);
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
  MemoryPreferenceStore::DeleteKey(key);
  Write(key, nullptr);
}

// Uses a connection of its own. Without the create flag a missing file gives false instead of a
// new empty database.
bool SqlitePreferenceStore::IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a connection even when opening fails, and it has to be closed as
    // well.
    sqlite3_close_v2(db);
    return false;
  }
  sqlite3_stmt* st = nullptr;
  bool ok = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  sqlite3_close_v2(db);
  return ok;
}

}  // namespace engine
