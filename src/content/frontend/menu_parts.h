#pragma once
#include <string>
#include <vector>

#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"
#include "game/frontend/menu_controller.h"

namespace ember::frontend {

// The menu's layout, in canvas units of the 1080-high reference. The bottom
// strip stays free for the banner; the sides hold from 4:3 (1440 wide) to
// 21:9 (2520 wide).
inline constexpr float kBannerStrip = 160;
inline constexpr float kSideMargin = 80;
inline constexpr float kTopBarHeight = 110;

/// The avatars a player can choose: a coloured disc with a glyph.
struct AvatarLook {
  Icon icon;
  Color color;
};
inline const AvatarLook kAvatars[] = {
    {Icon::Account, palette::kAccent},
    {Icon::Paw, palette::kGood},
    {Icon::Tree, Rgb(0x58b8c8)},
    {Icon::Fire, palette::kHealth},
};

/// The words of a mode's menu: its title, its levels and their missions.
struct MenuTheme {
  struct Mission {
    const char* objective;
    int reward;
  };
  const char* title;
  const char* tagline;
  const char* levelHeading;  // over the row of levels
  const char* levelCaption;  // under each level's number
  std::vector<Mission> missions;
  const char* readyHeading;
  const char* readyBody;
  const char* welcomeTitle;
  const char* welcomeBody;
};
/// The forest's menu.
const MenuTheme& ForestMenuTheme();

/// What the screen builders share.
struct MenuBuild {
  World& world;
  Object& canvas;
  Ref<MenuController> menu;
  const MenuTheme& theme;
};

/// The main menu with a mode's words, in front of the camp at dusk.
void BuildThemedMenuScene(World& world, const MenuTheme& theme);

/// A screen: a box over the whole canvas, added to the controller's list.
Object& AddScreen(MenuBuild& b, const std::string& name);
/// A dark rounded panel centred in `parent`, `offsetY` below the centre.
Object& AddPanel(Object& parent, const std::string& name, glm::vec2 size, float offsetY = 0);
/// A shadowed label in a box placed by anchor.
Text& AddCaption(Object& parent, const std::string& name, std::string text, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, float fontSize, FontStyle font = FontStyle::Bold, Color color = Rgb(0xfff1e0));

void BuildTopBar(MenuBuild& b);
void BuildMainScreen(MenuBuild& b);      // 0
void BuildLevelScreen(MenuBuild& b);     // 1
void BuildSettingsScreen(MenuBuild& b);  // 2
void BuildReadyScreen(MenuBuild& b);     // 3
void BuildProfileScreen(MenuBuild& b);   // 4
void BuildWelcomeScreen(MenuBuild& b);   // 5

}  // namespace ember::frontend
