#include "content/crimescene/crime_levels.h"
#include "content/crimescene/crime_scene.h"
#include "content/frontend/menu_parts.h"

namespace ember::crimescene {

void BuildCrimeSceneMenu(World& world) {
  static const frontend::MenuTheme theme = [] {
    frontend::MenuTheme t{
        "CRIME SCENE",
        "Every print tells a story. Find the one who left it.",
        "Choose your case",
        "CASE",
        {},
        "The scene is sealed",
        "The patrol is holding the tape for you...",
        "Welcome, detective",
        "The town has had a bad week. Drive out to each scene, search it with your magnifier, bag the "
        "evidence and name the one who did it.",
    };
    for (int i = 0; i < kLevelCount; ++i) t.missions.push_back({Level(i).objective, Level(i).reward});
    return t;
  }();
  frontend::BuildThemedMenuScene(world, theme);
}

}  // namespace ember::crimescene
