/*
 * Wraps one SQLite connection and turns its result codes into StoreResult, keeping a message for
 * the caller. Open prepares the file, reads it whole and keeps the connection only if all of that
 * succeeds; OpenReadOnly reads and closes again. Commit needs the connection left by Open and
 * writes its batch as one transaction. Error text comes from the live connection, so Fail has to
 * run before anything closes it.
 */
#include "engine/prefs/prefs_store.h"

#include <sqlite3.h>

#include <system_error>

namespace ember {

struct PrefsStore::Db {
  sqlite3* handle = nullptr;
  bool readOnly = false;
  // SQLite accepts a null handle here, so a Db whose open failed early is destroyed the same way.
  ~Db() { sqlite3_close_v2(handle); }
};

namespace {

StoreResult Classify(int code) {
  // The low byte is the primary code; extended codes add detail above it. SQLITE_IOERR_WRITE is
  // 778, or 3 * 256 + 10, and 10 is SQLITE_IOERR, so it comes out as Unwritable.
  switch (code & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
      return StoreResult::Ok;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return StoreResult::Damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return StoreResult::Busy;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_PERM:
      return StoreResult::Unwritable;
    default:
      return StoreResult::Failed;
  }
}

/// A prepared statement that finalises itself.
class Statement {
 public:
  // Check code before using stmt: a failed prepare leaves it null, which the destructor's finalize
  // accepts.
  Statement(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  sqlite3_stmt* stmt = nullptr;
  int code = SQLITE_OK;
};

}  // namespace

// These are defined here because unique_ptr needs the complete Db to destroy it, and the header
// only declares that type.
PrefsStore::PrefsStore() = default;
PrefsStore::~PrefsStore() = default;
PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;

bool PrefsStore::IsOpen() const { return db_ != nullptr; }
bool PrefsStore::IsReadOnly() const { return db_ && db_->readOnly; }
void PrefsStore::Close() { db_.reset(); }

StoreResult PrefsStore::Fail(int code, const char* what) {
  // errmsg describes the latest call on the connection, so another call in between could replace
  // the text. With no handle, the general text for the code has to do.
  const char* detail = db_ && db_->handle ? sqlite3_errmsg(db_->handle) : sqlite3_errstr(code);
  message_ = std::string(what) + ": " + detail;
  return Classify(code);
}

StoreResult PrefsStore::Open(const std::filesystem::path& path, std::map<std::string, PrefValue>& out) {
  Close();
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) {
    message_ = "cannot make the folder " + path.parent_path().string() + ": " + error.message();
    return StoreResult::Unwritable;
  }
  db_ = std::make_unique<Db>();
  int code = sqlite3_open_v2(path.c_str(), &db_->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails; it supplies the message and must
  // still be closed.
  if (code != SQLITE_OK) {
    StoreResult result = Fail(code, "open");
    Close();
    return result;
  }
  // A short wait rides out another process's commit; longer would stall a frame.
  sqlite3_busy_timeout(db_->handle, 20);
  const char* setup =
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value);";
  // SQLite puts off reading the file until a statement needs it, so a file that is no database
  // tends to show up here and not at the open.
  code = sqlite3_exec(db_->handle, setup, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) {
    StoreResult result = Fail(code, "prepare");
    Close();
    return result;
  }
  StoreResult result = ReadAll(out);
  if (result != StoreResult::Ok) Close();
  return result;
}

StoreResult PrefsStore::OpenReadOnly(const std::filesystem::path& path, std::map<std::string, PrefValue>& out) {
  Close();
  if (!std::filesystem::exists(path)) {
    message_ = "no file";
    return StoreResult::Failed;
  }
  db_ = std::make_unique<Db>();
  db_->readOnly = true;
  // immutable: no lock or shared-memory file is needed, which a closed folder cannot hold.
  std::string uri = "file:" + path.string() + "?immutable=1";
  int code = sqlite3_open_v2(uri.c_str(), &db_->handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  StoreResult result = code == SQLITE_OK ? ReadAll(out) : Fail(code, "open");
  // IsOpen stays false after a successful read too, so a later Commit answers Failed until Open
  // succeeds.
  Close();
  return result;
}

// Rows go into out as they are read, so on any result but Ok it may hold part of the file.
StoreResult PrefsStore::ReadAll(std::map<std::string, PrefValue>& out) {
  Statement read(db_->handle, "SELECT key, value, typeof(value) FROM prefs");
  if (read.code != SQLITE_OK) return Fail(read.code, "read");
  int code;
  while ((code = sqlite3_step(read.stmt)) == SQLITE_ROW) {
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(read.stmt, 0));
    // The value column has no declared type, so SQLite keeps what was bound: 2.0 comes back as a
    // float, not an integer, and typed reads still find it.
    switch (sqlite3_column_type(read.stmt, 1)) {
      case SQLITE_INTEGER:
        out[key] = static_cast<int>(sqlite3_column_int64(read.stmt, 1));
        break;
      case SQLITE_FLOAT:
        // Each float fits a double exactly, so the round trip gives back the same number.
        out[key] = static_cast<float>(sqlite3_column_double(read.stmt, 1));
        break;
      case SQLITE_TEXT:
        out[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(read.stmt, 1)));
        break;
      default:
        break;  // blobs and nulls are nobody's preference
    }
  }
  if (code != SQLITE_DONE) return Fail(code, "read");
  // A file can open and read its first page yet be broken further on.
  Statement check(db_->handle, "PRAGMA quick_check");
  if (check.code != SQLITE_OK) return Fail(check.code, "check");
  // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first is
  // enough to decide.
  if (sqlite3_step(check.stmt) == SQLITE_ROW) {
    std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (verdict != "ok") {
      message_ = "integrity check: " + verdict;
      return StoreResult::Damaged;
    }
  }
  return StoreResult::Ok;
}

StoreResult PrefsStore::Commit(bool deleteAll, const std::map<std::string, std::optional<PrefValue>>& changes) {
  if (!db_) {
    message_ = "not open";
    return StoreResult::Failed;
  }
  sqlite3* db = db_->handle;
  // IMMEDIATE takes the write lock at the start, so another writer shows up as Busy here, before
  // any change has been made.
  int code = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return Fail(code, "begin");
  auto rollback = [&](int failed, const char* what) {
    // The message is taken before ROLLBACK, which would replace it with its own outcome.
    StoreResult result = Fail(failed, what);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return result;
  };
  // Clearing shares the transaction with the writes, so an interruption leaves the old contents
  // and not an empty table.
  if (deleteAll && (code = sqlite3_exec(db, "DELETE FROM prefs", nullptr, nullptr, nullptr)) != SQLITE_OK)
    return rollback(code, "clear");
  Statement put(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)");
  Statement erase(db, "DELETE FROM prefs WHERE key = ?1");
  if (put.code != SQLITE_OK) return rollback(put.code, "write");
  if (erase.code != SQLITE_OK) return rollback(erase.code, "write");
  for (auto& [key, value] : changes) {
    sqlite3_stmt* stmt = value ? put.stmt : erase.stmt;
    // A statement that has been stepped must be reset before it takes new bindings. The old value
    // need not be cleared, as one of the three binds below always replaces it.
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      if (auto* i = std::get_if<int>(&*value)) sqlite3_bind_int64(stmt, 2, *i);
      if (auto* f = std::get_if<float>(&*value)) sqlite3_bind_double(stmt, 2, *f);
      if (auto* s = std::get_if<std::string>(&*value))
        sqlite3_bind_text(stmt, 2, s->c_str(), static_cast<int>(s->size()), SQLITE_TRANSIENT);
    }
    if ((code = sqlite3_step(stmt)) != SQLITE_DONE) return rollback(code, "write");
  }
  // A COMMIT that fails as busy leaves the transaction open; without the rollback the next BEGIN
  // would fail.
  if ((code = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr)) != SQLITE_OK) return rollback(code, "commit");
  return StoreResult::Ok;
}

}  // namespace ember
