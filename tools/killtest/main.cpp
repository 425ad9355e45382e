// Kills the game at random moments and checks what it leaves behind. Each
// round plays the monkey on one data folder, kills it outright after a random
// stretch of real time, then opens the save as the next start would: it must
// load, hold exactly what the game held at one moment of the run (so related
// values never disagree), and lack no change older than a quarter of a second
// of play (the frame that was cut short is lost, as it must be). The next round starts from that save.
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/prefs.h"

extern char** environ;

namespace {

using ember::Prefs;
using ember::PrefsStore;
using ember::PrefValue;
using ember::StoreResult;

constexpr double kCommitSeconds = Prefs::kCommitInterval;

/// One line of the trace the game keeps: a launch, a frame's end, a commit
/// begun or a commit that reached the file.
struct Mark {
  char what;
  double time;
  uint64_t print;
};

std::vector<Mark> ReadTrace(const std::filesystem::path& file) {
  std::vector<Mark> marks;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    Mark m{};
    unsigned long long print = 0;
    // The last line may have been cut short by the kill: a whole one ends in 16 digits.
    const size_t space = line.rfind(' ');
    if (space == std::string::npos || line.size() - space - 1 != 16) continue;
    if (std::sscanf(line.c_str(), "%c %lf %llx", &m.what, &m.time, &print) != 3) continue;
    m.print = print;
    marks.push_back(m);
  }
  // Times start again at each launch: only the last one counts.
  auto launch = std::find_if(marks.rbegin(), marks.rend(), [](const Mark& m) { return m.what == 'L'; });
  if (launch != marks.rend()) marks.erase(marks.begin(), launch.base() - 1);
  return marks;
}

struct Verdict {
  bool ok = true;
  std::string why;
  double age = 0;        // seconds of play the save is behind the last whole frame
  bool startUp = false;  // killed before the game had run a frame
};

/// What the save on disk says about the moment the game was killed.
Verdict Judge(const std::filesystem::path& save, const std::vector<Mark>& marks, uint64_t before) {
  Verdict v;
  std::map<std::string, PrefValue> values;
  if (std::filesystem::exists(save)) {
    PrefsStore store;
    const StoreResult result = store.Open(save, values);
    if (result != StoreResult::Ok) return {false, "the save does not open: " + store.LastMessage()};
  }
  const uint64_t saved = Prefs::Fingerprint(values);
  auto frames = std::count_if(marks.begin(), marks.end(), [](const Mark& m) { return m.what == 'F'; });
  if (frames == 0) {
    v.startUp = true;  // the save may be the one the start wrote before the game ran
    return v;
  }
  // The latest moment whose values the save holds: a commit, or a frame when
  // nothing was committed since the start.
  int match = -1;
  for (int i = static_cast<int>(marks.size()) - 1; i >= 0 && match < 0; --i)
    if (marks[i].what != 'L' && marks[i].print == saved) match = i;
  if (match < 0 && saved != before) return {false, fmt::format("the save ({:016x}) holds no moment of the run", saved)};
  // How long the game has held values that the save lacks.
  const Mark& last = *std::find_if(marks.rbegin(), marks.rend(), [](const Mark& m) { return m.what == 'F'; });
  for (size_t i = static_cast<size_t>(std::max(match, 0)); i < marks.size(); ++i)
    if (marks[i].what == 'F' && marks[i].print != saved) {
      v.age = last.time - marks[i].time;
      break;
    }
  return v;
}

/// Starts the game; its output goes to `log`.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& log) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 20;
  uint64_t seed = 1;
  std::string autoplay;
  std::string dir;
  double longest = 4;
  CLI::App app{"Kills the game at random moments and checks the save it leaves."};
  app.add_option("--rounds", rounds, "How many times to kill it");
  app.add_option("--seed", seed, "Seed of the moments and of the games played");
  app.add_option("--autoplay", autoplay, "The autoplay program")->required();
  app.add_option("--dir", dir, "Work folder: a new one, or one this program made before")->required();
  app.add_option("--longest", longest, "Longest real seconds a round plays before its kill");
  CLI11_PARSE(app, argc, argv);

  const std::filesystem::path work(dir);
  // Emptied first, but only when it is the work of an earlier run.
  if (std::filesystem::exists(work)) {
    if (!std::filesystem::is_directory(work) || !std::filesystem::exists(work / "data")) {
      std::fprintf(stderr, "kill-test: %s is not a folder this program made; give a new one\n", dir.c_str());
      return 2;
    }
    std::filesystem::remove_all(work);
  }
  const std::filesystem::path data = work / "data", trace = work / "trace.txt", log = work / "game.txt";
  std::filesystem::create_directories(data);
  const std::filesystem::path save = Prefs::PathFor(data, "forest");
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> moment(0.05, longest);
  uint64_t before = Prefs::Fingerprint({});
  double worstAge = 0;
  int startUps = 0, finished = 0, failures = 0;
  for (int round = 0; round < rounds; ++round) {
    std::filesystem::remove(trace);
    const uint64_t gameSeed = seed * 1000 + static_cast<uint64_t>(round);
    const pid_t pid = Spawn({autoplay, "monkey", "--seed", std::to_string(gameSeed), "--data-dir", data.string(),
                             "--save-trace", trace.string()},
                            log);
    if (pid < 0) {
      std::fprintf(stderr, "kill-test: cannot start %s\n", autoplay.c_str());
      return 2;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(moment(rng));
    int status = 0;
    bool exited = false;
    while (std::chrono::steady_clock::now() < until)
      if (waitpid(pid, &status, WNOHANG) == pid) {
        exited = true;
        break;
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    if (!exited) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    } else {
      ++finished;
    }
    Verdict v = Judge(save, ReadTrace(trace), before);
    if (v.ok && v.age > kCommitSeconds + 1e-5) {
      v.ok = false;
      v.why = fmt::format("the save is {:.3f} s of play old", v.age);
    }
    startUps += v.startUp;
    worstAge = std::max(worstAge, v.age);
    if (!v.ok) {
      ++failures;
      std::printf("round %d (game seed %llu): %s\n", round, static_cast<unsigned long long>(gameSeed), v.why.c_str());
    }
    std::map<std::string, PrefValue> values;
    if (std::filesystem::exists(save)) {
      PrefsStore store;
      store.Open(save, values);
    }
    before = Prefs::Fingerprint(values);
  }
  std::printf("kill-test: %d rounds, %d killed at start-up, %d ended before the kill, worst age %.3f s, %d failed\n",
              rounds, startUps, finished, worstAge, failures);
  return failures == 0 ? 0 : 1;
}
