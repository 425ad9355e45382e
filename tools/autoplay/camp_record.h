#pragma once
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/world/camp_fire.h"

namespace emberwood::autoplay {

/// What a player would expect to find again in the camp: the logs carried,
/// the bag, the fire's level and heat, and the axe chosen for the hand. Read from the
/// live game, written beside the save by one run and compared by the next.
struct CampRecord {
  int logs = 0;
  std::string bag;  // "idx:stack" parts, last picked last
  int fireLevel = 0;
  float fireProgress = 0;
  int axe = -1;  // index of the rig's axe in use, -1 with none

  static CampRecord Of(const GameManager& hub) {
    CampRecord r;
    r.logs = hub.TotalLogsInInventory;
    for (const BagItem& item : hub.ItemsInsideBag)
      r.bag += fmt::format("{}{}:{}", r.bag.empty() ? "" : ",", item.idx, item.stackCount);
    if (hub.CampFire) r.fireLevel = hub.CampFire->currentLevel, r.fireProgress = hub.CampFire->CurrentProgression;
    if (hub.pf && hub.pf->axe)
      for (size_t i = 0; i < hub.pf->Axes.size(); ++i)
        if (hub.pf->Axes[i] == hub.pf->axe) r.axe = static_cast<int>(i);
    return r;
  }
  std::string Describe() const {
    return fmt::format("logs {}, bag [{}], fire level {} at {:.1f}%, axe {}", logs, bag, fireLevel, fireProgress, axe);
  }
  /// The fire burns down while the game runs, so its heat may differ by a little.
  bool SameAs(const CampRecord& o) const {
    return logs == o.logs && bag == o.bag && fireLevel == o.fireLevel && std::abs(fireProgress - o.fireProgress) < 2 &&
           axe == o.axe;
  }

  static std::filesystem::path FileBeside(const ember::Prefs& prefs) {
    return prefs.Path().parent_path() / "first-day-record.txt";
  }
  void Write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << logs << '\n' << bag << '\n' << fireLevel << '\n' << fireProgress << '\n' << axe << '\n';
  }
  static bool Read(const std::filesystem::path& file, CampRecord& r) {
    std::ifstream in(file);
    std::string logs, bag, level, progress, axe;
    if (!std::getline(in, logs) || !std::getline(in, bag) || !std::getline(in, level) || !std::getline(in, progress) ||
        !std::getline(in, axe))
      return false;
    try {
      r.logs = std::stoi(logs), r.bag = bag, r.fireLevel = std::stoi(level), r.fireProgress = std::stof(progress);
      r.axe = std::stoi(axe);
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }
};

}  // namespace emberwood::autoplay
