#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The store on disk: one SQLite file (WAL, a full sync at every commit), read into memory when it opens.
// Every write is its own committed transaction, so a crash loses nothing that was written. A file that
// cannot be read as a store is moved aside and a fresh one started; when no file can be written at all, or
// the path is a link or too long for SQLite, the store keeps working in memory and says so in the log.
class SqlitePreferenceStore : public MemoryPreferenceStore {
 public:
  explicit SqlitePreferenceStore(std::string path);
  ~SqlitePreferenceStore() override;

  void SetInt(std::string_view key, std::int32_t value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;

  bool Persistent() const { return db_ != nullptr && writable_; }
  const std::string& Path() const { return path_; }
  // Where a broken file was moved to, if one was.
  const std::string& MovedAside() const { return movedAside_; }

  // The longest path, in bytes once made absolute, that SQLite opens together with its side files.
  static constexpr std::size_t kLongestPath = 503;
  // Why a store cannot be kept at this path (a link, a path too long); empty when it can.
  static std::string Unusable(const std::string& path);

  // SQLite's own integrity check of a store file: true when it answers "ok".
  static bool IntegrityCheck(const std::string& path);

 private:
  bool OpenAndLoad(bool readOnly);
  static bool FolderWritable(const std::filesystem::path& folder);
  bool Open(bool readOnly);
  bool Load();
  void Close();
  bool MoveAside();
  void Write(std::string_view key, const Value* value);

  std::string path_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  bool writable_ = false;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
