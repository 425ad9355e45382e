/*
 * Claims a folder for one process by holding an flock on a file inside it. Take drops any earlier
 * claim, then tries the lock without waiting; the descriptor stays open just as long as the lock
 * is held.
 */
#include "engine/prefs/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace ember {

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
  if (fd_ >= 0) close(fd_);  // closing lets go of the lock
  // Makes a second Release harmless: the old number may by then belong to another open file.
  fd_ = -1;
}

FolderLock::Outcome FolderLock::Take(const std::filesystem::path& folder) {
  Release();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / ".in-use";
  fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    message_ = "cannot make " + file.string() + ": " + std::strerror(errno);
    return Outcome::Unavailable;
  }
  if (flock(fd_, LOCK_EX | LOCK_NB) == 0) return Outcome::Held;
  // Saved first, because the close in Release may overwrite errno.
  const int why = errno;
  Release();
  if (why == EWOULDBLOCK) {
    message_ = "another copy of the game is already playing from " + folder.string();
    return Outcome::TakenByAnother;
  }
  message_ = "cannot lock " + file.string() + ": " + std::strerror(why);
  return Outcome::Unavailable;
}

}  // namespace ember
