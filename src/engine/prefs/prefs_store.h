#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace ember {

using PrefValue = std::variant<int, float, std::string>;

/// What a store operation came to. Busy means another process holds the lock.
enum class StoreResult { Ok, Damaged, Busy, Unwritable, Failed };

/// The preference file: one SQLite database in WAL mode holding
/// prefs(key TEXT PRIMARY KEY, value). Narrow on purpose: open, read all, write a batch.
class PrefsStore {
 public:
  PrefsStore();
  ~PrefsStore();
  PrefsStore(PrefsStore&&) noexcept;
  PrefsStore& operator=(PrefsStore&&) noexcept;

  /// Opens (creating the file and its folder) and reads every key into `out`.
  StoreResult Open(const std::filesystem::path& path, std::map<std::string, PrefValue>& out);
  /// Opens an existing file without writing to it, for a folder that takes no writes.
  StoreResult OpenReadOnly(const std::filesystem::path& path, std::map<std::string, PrefValue>& out);
  bool IsOpen() const;
  bool IsReadOnly() const;
  void Close();

  /// One transaction: optionally empties the table, then writes each value
  /// (a missing value deletes its key).
  StoreResult Commit(bool deleteAll, const std::map<std::string, std::optional<PrefValue>>& changes);

  /// The library's words for the last failure.
  const std::string& LastMessage() const { return message_; }

 private:
  struct Db;
  StoreResult ReadAll(std::map<std::string, PrefValue>& out);
  StoreResult Fail(int code, const char* what);
  std::unique_ptr<Db> db_;
  std::string message_;
};

}  // namespace ember
