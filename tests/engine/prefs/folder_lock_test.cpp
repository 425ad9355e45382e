/*
 * Checks that a FolderLock keeps a data folder to one process at a time, and that the lock ends
 * both on Release and when its holder is killed. Forked children play the other copy of the game,
 * so holder and rival are separate processes, and their results come back through an exit status
 * or a pipe.
 */
#include "engine/prefs/folder_lock.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_folder.h"

namespace ember::test {
namespace {

/// What a second copy of the game, started now, would find.
FolderLock::Outcome OtherProcessTakes(const std::filesystem::path& folder) {
  const pid_t child = fork();
  // The exit status carries only 8 bits, so each Outcome must fit in 0 to 255; _exit skips the
  // exit handlers and stdio buffers copied from the test runner.
  if (child == 0) {
    FolderLock lock;
    _exit(static_cast<int>(lock.Take(folder)));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return static_cast<FolderLock::Outcome>(WEXITSTATUS(status));
}

TEST(FolderLock, OneGameToAFolderUntilItLetsGo) {
  TempFolder folder;
  const std::filesystem::path data = folder.Path() / "new" / "data";  // made on the way
  FolderLock first;
  ASSERT_EQ(first.Take(data), FolderLock::Outcome::Held) << first.Message();
  EXPECT_EQ(OtherProcessTakes(data), FolderLock::Outcome::TakenByAnother);
  EXPECT_EQ(OtherProcessTakes(folder.Path()), FolderLock::Outcome::Held) << "another folder is free";
  first.Release();
  EXPECT_EQ(OtherProcessTakes(data), FolderLock::Outcome::Held);
}

TEST(FolderLock, AKilledGameLetsGoAtOnce) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  if (holder == 0) {
    FolderLock lock;
    const char held = lock.Take(folder.Path()) == FolderLock::Outcome::Held ? 'y' : 'n';
    (void)!write(ready[1], &held, 1);
    pause();
    _exit(0);
  }
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  ASSERT_EQ(held, 'y');
  FolderLock second;
  EXPECT_EQ(second.Take(folder.Path()), FolderLock::Outcome::TakenByAnother);
  EXPECT_NE(second.Message().find("another copy"), std::string::npos) << second.Message();
  kill(holder, SIGKILL);
  // kill only sends the signal; this wait makes sure the holder has ended before the lock is tried
  // again.
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(second.Take(folder.Path()), FolderLock::Outcome::Held);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace ember::test
