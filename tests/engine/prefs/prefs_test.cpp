/*
 * Exercises the Prefs store through whole game worlds: values are set in memory, a frame end, an
 * event or Flush commits them to a file, and a fresh world reads that file back to show what
 * really got there. Dirty tells whether changes still wait, and CommitCount how often they were
 * written. The later tests break the file, its folder or its journal, or let a forked process
 * compete for it, and expect play to go on from memory with few warnings and no lost values.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "support/temp_folder.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

class PrefsTest : public ::testing::Test {
 protected:
  TempFolder folder;
  // Initialised after folder, whose path it needs, so the two must stay in this order.
  std::filesystem::path file = Prefs::PathFor(folder.Path(), "forest");
  /// What another run of the game would read from the file right now.
  std::unique_ptr<TestWorld> Reader() {
    // A separate world has its own Prefs, so what it returns comes from the file and not from the
    // memory of the world under test.
    auto reader = std::make_unique<TestWorld>();
    (*reader)->Get<Prefs>().Open(file);
    return reader;
  }
};

TEST_F(PrefsTest, ValuesSurviveReopenWithTheirTypes) {
  {
    TestWorld w;
    Prefs& prefs = w->Get<Prefs>();
    prefs.Open(file);
    prefs.SetInt("Coins", -1250);
    prefs.SetFloat("Music", 0.37f);
    prefs.SetString("Name", "Élodie \"the\" 'brave'");
    prefs.SetInt("Gone", 1);
    prefs.SetInt("Axe", 2);
    // This frame commits Gone = 1 and Axe = 2, so the delete and the overwrite that follow must
    // change values already in the file, not just pending ones.
    w.Frames(1);
    prefs.DeleteKey("Gone");
    prefs.SetInt("Axe", 3);
    // The last two changes may still be held back by the commit interval; Shutdown writes them.
    w->Shutdown();
  }
  auto reader = Reader();
  Prefs& prefs = (*reader)->Get<Prefs>();
  EXPECT_EQ(prefs.GetInt("Coins"), -1250);
  EXPECT_EQ(prefs.GetFloat("Music"), 0.37f) << "a float must come back bit for bit";
  EXPECT_EQ(prefs.GetString("Name"), "Élodie \"the\" 'brave'");
  EXPECT_EQ(prefs.GetInt("Axe"), 3);
  EXPECT_FALSE(prefs.HasKey("Gone"));
  EXPECT_EQ(prefs.GetInt("Gone", 9), 9);

  // Reading a key as another type gives the caller's default, before and after a reopen.
  struct Case {
    const char* key;
    std::function<bool(Prefs&)> readsDefault;
  };
  // Each default differs from what a conversion of the stored value would give: Coins holds -1250,
  // so a float read that returns -7.5 shows that nothing was converted.
  const Case cases[] = {
      {"Coins", [](Prefs& p) { return p.GetFloat("Coins", -7.5f) == -7.5f && p.GetString("Coins", "d") == "d"; }},
      {"Music", [](Prefs& p) { return p.GetInt("Music", 42) == 42 && p.GetString("Music", "d") == "d"; }},
      {"Name", [](Prefs& p) { return p.GetInt("Name", 42) == 42 && p.GetFloat("Name", 1.5f) == 1.5f; }},
      {"Missing", [](Prefs& p) { return p.GetInt("Missing", 5) == 5 && p.GetString("Missing", "x") == "x"; }},
  };
  for (auto& c : cases) EXPECT_TRUE(c.readsDefault(prefs)) << c.key;

  // The order within the frame counts: the wipe must reach the file before After does, or the new
  // key would be lost with the old ones.
  prefs.DeleteAll();
  prefs.SetInt("After", 1);
  (*reader)->Shutdown();
  auto again = Reader();
  EXPECT_FALSE((*again)->Get<Prefs>().HasKey("Coins"));
  EXPECT_EQ((*again)->Get<Prefs>().GetInt("After"), 1) << "a key set after DeleteAll in the same frame stays";
}

TEST_F(PrefsTest, AFrameCommitsTogetherAtMostFourTimesASecond) {
  TestWorld w;
  Prefs& prefs = w->Get<Prefs>();
  prefs.Open(file);
  // Two hundred changes in one frame must become a single commit; Key199, the last one set, is
  // then looked up in the file.
  for (int i = 0; i < 200; ++i) prefs.SetInt("Key" + std::to_string(i), i);
  prefs.Save();
  EXPECT_EQ(prefs.CommitCount(), 0) << "nothing is written before the frame ends";
  w.Frames(1);
  EXPECT_EQ(prefs.CommitCount(), 1);
  EXPECT_EQ((*Reader())->Get<Prefs>().GetInt("Key199"), 199);

  // A change every frame for two seconds at 60 frames a second.
  for (int frame = 0; frame < 120; ++frame) {
    prefs.SetInt("Gold", frame);
    prefs.SetInt("GoldCopy", frame);
    prefs.Save();
    w.Frames(1, 1.0f / 60);
  }
  // Two seconds hold eight quarter-second intervals, and one more or less is allowed for where the
  // first falls and for rounding in 1/60. The leading 1 is the commit counted before the loop.
  EXPECT_LE(prefs.CommitCount(), 1 + 9);
  EXPECT_GE(prefs.CommitCount(), 1 + 7);
  // No new change is made here, so a full interval must be enough to write frame 119's values;
  // both keys come from that frame and must agree.
  w.Advance(Prefs::kCommitInterval);
  EXPECT_FALSE(prefs.Dirty()) << "the last change must reach the file within a quarter second";
  auto reader = Reader();
  EXPECT_EQ((*reader)->Get<Prefs>().GetInt("Gold"), 119);
  EXPECT_EQ((*reader)->Get<Prefs>().GetInt("GoldCopy"), 119);
}

TEST_F(PrefsTest, CommitsAtOnceOnPauseFocusLossSceneChangeAndQuit) {
  struct Case {
    const char* name;
    std::function<void(World&)> event;
  };
  const Case cases[] = {
      {"pause", [](World& w) { w.SetPaused(true); }},
      {"focus loss", [](World& w) { w.SetFocus(false); }},
      {"scene change", [](World& w) { w.LoadSceneNow(0); }},
      {"quit", [](World& w) { w.Shutdown(); }},
  };
  // The cases share one file, but each writes its own name under Event, so a value left by the
  // case before cannot make the next one pass.
  for (auto& c : cases) {
    TestWorld w;
    w->scenes.Add("Empty", [](World&) {});
    Prefs& prefs = w->Get<Prefs>();
    prefs.Open(file);
    prefs.SetInt("Warmup", 1);
    w.Frames(1);  // a commit just happened, so the quarter second holds the next one back
    prefs.SetString("Event", c.name);
    w.Frames(1);
    // Without this the event would prove nothing, as an ordinary frame might already have written
    // the change.
    ASSERT_TRUE(prefs.Dirty()) << c.name;
    c.event(w.world());
    EXPECT_FALSE(prefs.Dirty()) << c.name;
    EXPECT_EQ((*Reader())->Get<Prefs>().GetString("Event"), c.name);
  }
}

TEST_F(PrefsTest, DamagedFileIsSetAsideAndPlayGoesOn) {
  const std::string garbage(4096, '\x5a');
  WriteFile(file, garbage);
  TestWorld w;
  Prefs& prefs = w->Get<Prefs>();
  prefs.Open(file);
  ASSERT_EQ(w.Warnings().size(), 1u);
  EXPECT_NE(w.Warnings()[0].find("damaged"), std::string::npos) << w.Warnings()[0];
  EXPECT_EQ(prefs.GetInt("Coins", 7), 7);

  std::vector<std::filesystem::path> aside;
  // The search goes by the start of the name, and exactly one match is expected, so a second copy
  // set aside would fail the test.
  for (auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with("prefs.db.damaged-")) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadFile(aside[0]), garbage) << "the damaged file is kept as it was";

  // Setting the old file aside must leave room for a new store at the same path, which the last
  // read confirms.
  prefs.SetInt("Coins", 30);
  w->Shutdown();
  EXPECT_EQ((*Reader())->Get<Prefs>().GetInt("Coins"), 30);
}

TEST_F(PrefsTest, UnwritableFileIsLeftAloneAndRetriedWithOneWarning) {
  // A good file from an earlier run whose journal cannot be made: the folder takes no writes.
  {
    TestWorld w;
    w->Get<Prefs>().Open(file);
    w->Get<Prefs>().SetInt("Coins", 40);
    w->Shutdown();
  }
  const std::string good = ReadFile(file);
  // Leftover journal files go first, since a directory cannot be created where a file already has
  // the name.
  std::filesystem::remove(file.string() + "-wal");
  std::filesystem::remove(file.string() + "-shm");
  // A directory under the journal's name makes creating that file fail, even for a user whom
  // folder permissions would not stop.
  std::filesystem::create_directory(file.string() + "-wal");

  TestWorld w;
  Prefs& prefs = w->Get<Prefs>();
  prefs.Open(file);
  EXPECT_EQ(prefs.GetInt("Coins"), 40) << "the earlier run's values are still read";
  // A hundred frames of 0.05 s make five seconds of game time, enough for repeated commits to fall
  // due, and leave Coins at 100 + 99 = 199.
  for (int i = 0; i < 100; ++i) {
    prefs.SetInt("Coins", 100 + i);
    w.Frames(1, 0.05f);
  }
  EXPECT_EQ(prefs.GetInt("Coins"), 199) << "play goes on from memory";
  EXPECT_EQ(w.Warnings().size(), 1u) << "said once, not every retry";
  EXPECT_EQ(ReadFile(file), good) << "a good file is never overwritten or set aside";

  // With the obstacle gone, the next retry should succeed without any new change; the extra 0.1 s
  // carries the clock past the moment it is due.
  std::filesystem::remove(file.string() + "-wal");
  w.Advance(Prefs::kRetryInterval + 0.1f);
  EXPECT_FALSE(prefs.Dirty());
  EXPECT_TRUE(w.Logged("saved again"));
  w->Shutdown();
  EXPECT_EQ((*Reader())->Get<Prefs>().GetInt("Coins"), 199);
}

TEST_F(PrefsTest, MissingFolderThatCannotBeMadeKeepsPlaying) {
  // The path for "forest" runs through this name, and a plain file there keeps the folder from
  // being made.
  WriteFile(folder / "forest", "a file where the folder should be");
  TestWorld w;
  Prefs& prefs = w->Get<Prefs>();
  prefs.Open(file);
  prefs.SetFloat("Sound", 0.5f);
  w.Advance(3);
  EXPECT_EQ(prefs.GetFloat("Sound"), 0.5f);
  EXPECT_EQ(w.Warnings().size(), 1u);
  // The change stays pending for as long as it cannot be written, so Dirty is what tells a caller
  // that it lives in memory only.
  EXPECT_TRUE(prefs.Dirty());
}

TEST_F(PrefsTest, EachModeKeepsItsOwnStore) {
  TestWorld w;
  Prefs& prefs = w->Get<Prefs>();
  prefs.Open(file);
  prefs.SetInt("Level", 4);
  // Opening another file commits the pending Level = 4 to the first one and then drops its values
  // from memory, so HasKey finds nothing here.
  prefs.Open(Prefs::PathFor(folder.Path(), "garage"));
  EXPECT_FALSE(prefs.HasKey("Level"));
  prefs.SetInt("Level", 9);
  w->Shutdown();
  EXPECT_EQ((*Reader())->Get<Prefs>().GetInt("Level"), 4) << "the change made before the switch was kept";
  // Open works again after Shutdown, and Level must be 4, not the 9 that went to the other store.
  prefs.Open(file);
  EXPECT_EQ(prefs.GetInt("Level"), 4);
}

TEST_F(PrefsTest, TwoProcessesWritingAtOnceLoseNothing) {
  auto writeMany = [this](World& world, const std::string& who) {
    Prefs& prefs = world.Get<Prefs>();
    prefs.Open(file);
    for (int i = 0; i < 150; ++i) {
      prefs.SetInt(who + std::to_string(i), i);
      prefs.Flush();  // as often as possible, to meet the other process's commits
    }
    // A Flush that meets the other process's lock leaves the store dirty, so it is tried again up
    // to 500 times with 2 ms between, at least a second in all before giving up.
    for (int tries = 0; prefs.Dirty() && tries < 500; ++tries) {
      usleep(2000);
      prefs.Flush();
    }
    return !prefs.Dirty();
  };
  // The fork comes before either process makes a world, so each opens the store for itself and no
  // open file or lock is carried across.
  const pid_t child = fork();
  if (child == 0) {
    Log::SetConsole(false);
    World world;
    _exit(writeMany(world, "Child") ? 0 : 1);
  }
  TestWorld w;
  EXPECT_TRUE(writeMany(w.world(), "Parent"));
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (auto& warning : w.Warnings()) EXPECT_NE(warning.find("busy"), std::string::npos) << warning;

  auto reader = Reader();
  EXPECT_TRUE((*reader).Warnings().empty()) << "the file must not be damaged";
  Prefs& prefs = (*reader)->Get<Prefs>();
  for (int i = 0; i < 150; ++i) {
    // The default of -1 lies outside the written range 0 to 149, so a lost key cannot pass for a
    // stored 0.
    EXPECT_EQ(prefs.GetInt("Parent" + std::to_string(i), -1), i);
    EXPECT_EQ(prefs.GetInt("Child" + std::to_string(i), -1), i);
  }
}

TEST_F(PrefsTest, AStoreBusyInAnotherProcessIsReportedAndRetried) {
  Reader();  // the file exists before either process starts, so only the long commit contends
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    Log::SetConsole(false);
    World world;
    Prefs& prefs = world.Get<Prefs>();
    prefs.Open(file);
    for (int i = 0; i < 120000; ++i) prefs.SetInt("Bulk" + std::to_string(i), i);
    char go = 1;
    // The byte goes out after the slow SetInt loop and just before the Flush, so the parent's 80
    // ms wait covers the commit alone.
    if (write(ready[1], &go, 1) != 1) _exit(2);
    prefs.Flush();  // one long transaction that holds the write lock
    _exit(prefs.Dirty() ? 1 : 0);
  }
  TestWorld w;
  Prefs& prefs = w->Get<Prefs>();
  prefs.Open(file);
  char go = 0;
  ASSERT_EQ(read(ready[0], &go, 1), 1);
  usleep(80000);  // well into the other commit, which takes some hundreds of milliseconds
  prefs.SetInt("Coins", 5);
  prefs.Flush();
  const bool sawBusy = prefs.Dirty();
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Whether the two commits met depends on timing, so a miss is skipped, not failed. The child has
  // been waited for by now, so the Flush further down finds no rival.
  if (!sawBusy) GTEST_SKIP() << "the other process's commit ended before ours began; nothing was tested";
  ASSERT_EQ(w.Warnings().size(), 1u);
  EXPECT_NE(w.Warnings()[0].find("busy"), std::string::npos) << w.Warnings()[0];
  prefs.Flush();
  EXPECT_FALSE(prefs.Dirty());
  EXPECT_EQ((*Reader())->Get<Prefs>().GetInt("Coins"), 5);
  EXPECT_EQ((*Reader())->Get<Prefs>().GetInt("Bulk119999"), 119999);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace ember::test
