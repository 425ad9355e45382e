#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace emberwood::autoplay {

/// What the local services wrote to analytics.jsonl in the data folder (beside
/// the mode's folder that holds the save), one parsed line each.
inline std::vector<nlohmann::json> EventLines(ember::World& world) {
  const std::filesystem::path file = world.Get<ember::Prefs>().Path().parent_path().parent_path() / "analytics.jsonl";
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}

/// The lines of one service's event.
inline std::vector<nlohmann::json> EventsNamed(const std::vector<nlohmann::json>& lines, const std::string& service,
                                               const std::string& event) {
  std::vector<nlohmann::json> found;
  for (const nlohmann::json& line : lines)
    if (line.is_object() && line.value("service", "") == service && line.value("event", "") == event)
      found.push_back(line);
  return found;
}

/// Whether a parameter is there with the JSON type the service gave it.
inline bool ParameterIs(const nlohmann::json& line, const std::string& name, nlohmann::json::value_t type) {
  const auto p = line.find("parameters");
  if (p == line.end() || !p->contains(name)) return false;
  return (*p)[name].type() == type;
}

}  // namespace emberwood::autoplay
