#pragma once
#include <filesystem>
#include <string>

namespace ember {

/// Keeps a data folder to one running game: two copies saving into one folder
/// would mix their progress key by key. The lock is the system's, so a copy
/// that is killed lets go of it at once.
class FolderLock {
 public:
  enum class Outcome { Held, TakenByAnother, Unavailable };

  FolderLock() = default;
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Takes the folder (making it if needed). Unavailable when the folder takes no
  /// files: the save reports that itself, and there is nothing to share then.
  Outcome Take(const std::filesystem::path& folder);
  void Release();
  /// Why the last Take did not hold the folder.
  const std::string& Message() const { return message_; }

 private:
  int fd_ = -1;
  std::string message_;
};

}  // namespace ember
