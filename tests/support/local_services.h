#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "sdk/local/local_services.h"
#include "sdk/services.h"
#include "support/temp_folder.h"
#include "support/test_world.h"

namespace ember::test {

/// A test world with the local providers installed over a fresh data folder,
/// optionally with a services.json written first.
class LocalServices {
 public:
  explicit LocalServices(const std::string& servicesJson = {}, std::vector<sdk::CatalogEntry> catalog = {},
                         uint64_t eventLogLimit = sdk::EventLog::kDefaultLimitBytes) {
    if (!servicesJson.empty()) WriteFile(folder / "services.json", servicesJson);
    config = sdk::InstallLocalServices(world.world(), {folder.Path().string(), std::move(catalog), eventLogLimit});
  }
  sdk::Services& services() { return world->Get<sdk::Services>(); }

  /// The lines of analytics.jsonl, parsed.
  std::vector<nlohmann::json> EventLines(const std::string& name = "analytics.jsonl") const {
    std::vector<nlohmann::json> lines;
    std::string text = ReadFile(folder / name);
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      lines.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    return lines;
  }

  TempFolder folder;  // before the world: the providers' files go after them
  TestWorld world;
  sdk::ServicesConfig config;
};

}  // namespace ember::test
