#include "content/checkpoint/checkpoint_scene.h"
#include "content/checkpoint/levels.h"
#include "content/frontend/menu_parts.h"

namespace ember::checkpoint {

void BuildCheckpointMenu(World& world) {
  static const frontend::MenuTheme theme = [] {
    frontend::MenuTheme t{
        "CHECKPOINT",
        "The dead are at the gates. Decide who lives.",
        "Choose your level",
        "LEVEL",
        {},
        "The road is closed",
        "Report to the checkpoint. The queue is already waiting...",
        "Welcome to the checkpoint",
        "The sickness spreads from town to town. You stand at the last road out of the valley: examine "
        "everyone who comes, stop the dead and get the living through.",
    };
    for (int i = 0; i < kLevelCount; ++i) t.missions.push_back({Level(i).objective, Level(i).reward});
    return t;
  }();
  frontend::BuildThemedMenuScene(world, theme);
}

}  // namespace ember::checkpoint
