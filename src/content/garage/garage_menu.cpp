/*
 * Fills a menu theme with the garage's wording and one mission per level row, then has the shared
 * frontend code build the scene from it.
 */
#include "content/frontend/menu_parts.h"
#include "content/garage/garage_levels.h"
#include "content/garage/garage_scene.h"

namespace ember::garage {

void BuildGarageMenu(World& world) {
  static const frontend::MenuTheme theme = [] {
    frontend::MenuTheme t{
        "GARAGE",
        "Buy them rusty. Sell them shining.",
        "Choose your job",
        "JOB",
        {},
        "The workshop is open",
        "The kettle is on and the tools are laid out...",
        "Welcome to the workshop",
        "An old workshop at the end of the forest road is yours. Buy cars that nobody wants, bring them back "
        "to life and sell them on.",
    };
    // Missions are appended in row order, so mission i shows the objective and reward of Level(i).
    for (int i = 0; i < kLevelCount; ++i) t.missions.push_back({Level(i).objective, Level(i).reward});
    return t;
  }();
  frontend::BuildThemedMenuScene(world, theme);
}

}  // namespace ember::garage
