/*
 * Builds the menu's screens as trees of UI objects: main, level choice, ready and welcome, with
 * their wording taken from the theme in MenuBuild. Presses go to the MenuController, mostly as a
 * number passed to OnScreenChange, so the numbers here must agree with the ones it handles. The
 * level screen does more than layout: it also fills the controller's lists of buttons, objectives
 * and rewards, and hands it the mission panel it has to work with. Those lists share one
 * zero-based level index, which follows the order of the theme's missions.
 */
#include <fmt/format.h>

#include "content/frontend/menu_parts.h"
#include "content/frontend/menu_views.h"
#include "content/widgets/palette.h"
#include "engine/animation/tween_animation.h"

namespace ember::frontend {
namespace {

ButtonWidget PlaceButton(Object& parent, const char* label, Icon icon, std::function<void()> action, glm::vec2 anchor,
                         glm::vec2 at, glm::vec2 size, ButtonLook look = ButtonLook::Primary) {
  // Key::None is passed for the shortcut, so a button placed here is given no key. The widget is
  // returned so that callers can still change its pivot or name.
  ButtonWidget w = AddButton(parent, label, icon, std::move(action), Key::None, look);
  w.root->GetComponent<UiRect>()->Anchor(anchor, at, size);
  return w;
}

ButtonWidget PlaceIconButton(Object& parent, Icon icon, std::function<void()> action, glm::vec2 anchor, glm::vec2 at,
                             float size = kButtonHeight) {
  ButtonWidget w = AddIconButton(parent, icon, std::move(action));
  w.root->GetComponent<UiRect>()->Anchor(anchor, at, {size, size});
  return w;
}

/// A dimmed band behind text over the 3D camp, soft at its edges.
void AddShade(Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
  // Callers add the band before the text it backs, so the text comes later among the screen's
  // children.
  UiRect& box = AddBox(parent, "Shade").Anchor(anchor, at, size);
  Image& shade = box.Owner().AddComponent<Image>();
  shade.color = Rgb(0x07080c, 0.6f);
  // Half the height rounds the short ends fully: a band 420 high gets a radius of 210.
  shade.cornerRadius = size.y / 2;
  shade.softness = 90;
  // The band is decoration and must not catch presses meant for what lies around it.
  shade.raycastTarget = false;
}

}  // namespace

const MenuTheme& ForestMenuTheme() {
  // Built once, on the first call, and kept until the program ends, so callers may hold on to the
  // reference. The order of the missions is the level order, and their number decides how many
  // tiles the level screen gets.
  static const MenuTheme theme{
      "EMBERWOOD",
      "Keep the fire alive. Survive the night.",
      "Choose your night",
      "NIGHT",
      {
          {"Gather wood, craft an axe and keep the fire burning until dawn.", 100},
          {"Find iron in the woods and build a fence around the camp.", 150},
          {"Craft a gun before nightfall and hold the camp till morning.", 200},
          {"Something took the child from the lake. Bring them back to camp.", 250},
          {"The last night: the woods are awake. Survive until sunrise.", 400},
      },
      "The sun is getting low",
      "Gather wood and keep the campfire burning. Heading into the woods...",
      "Welcome to Emberwood",
      "You wake by a dying campfire, deep in the woods. Gather wood, craft your tools and keep "
      "the flames high: the night does not forgive.",
  };
  return theme;
}

void BuildMainScreen(MenuBuild& b) {
  Object& screen = AddScreen(b, "MainScreen");
  AddShade(screen, {0, 0.42f}, {kSideMargin + 330, 0}, {820, 420});
  Text& title = AddCaption(screen, "Title", b.theme.title, {0, 0.38f}, {kSideMargin, 0}, {660, 170}, 150,
                           FontStyle::Bold, palette::kAccentGlow);
  // With this pivot the box starts at the side margin and its height is centred on the 0.38 line.
  title.Owner().GetComponent<UiRect>()->pivot = {0, 0.5f};
  title.wrap = false;
  title.shadow = true;
  // Title and tagline hang from the same line. Half the title's height is 85 and half the
  // tagline's is 35, so the offset of 120 makes the boxes meet without overlapping.
  Text& line = AddCaption(screen, "Tagline", b.theme.tagline, {0, 0.38f}, {kSideMargin + 6, 120}, {640, 70}, 42,
                          FontStyle::Medium, palette::kText);
  line.Owner().GetComponent<UiRect>()->pivot = {0, 0.5f};
  line.align = TextAlign::Left;
  line.shadow = true;  // it crosses the firelight of the camp behind it

  // The actions stand in a column on the right, clear of the banner strip.
  const glm::vec2 size{520, kButtonHeight};
  // Negative because the buttons are anchored to the right edge; the pivot set in the lambda puts
  // their own right edge on the margin.
  const float x = -kSideMargin;
  auto place = [&](const char* label, Icon icon, std::function<void()> action, float y, ButtonLook look) {
    ButtonWidget w = PlaceButton(screen, label, icon, std::move(action), {1, 0}, {x, y}, size, look);
    w.root->GetComponent<UiRect>()->pivot = {1, 0};
  };
  // The column steps by 155 units, from 250 to 715, so a new button needs the ones after it moved
  // by the same step.
  place("Play", Icon::Play, BindWith(b.menu, &MenuController::OnScreenChange, 1), 250, ButtonLook::Primary);
  place("Profile", Icon::Account, BindWith(b.menu, &MenuController::OnScreenChange, 4), 405, ButtonLook::Secondary);
  place("Settings", Icon::Settings, BindWith(b.menu, &MenuController::OnScreenChange, 2), 560, ButtonLook::Secondary);
  place("Exit", Icon::Exit, Bind(b.menu, &MenuController::exitGame), 715, ButtonLook::Secondary);
}

void BuildLevelScreen(MenuBuild& b) {
  Object& screen = AddScreen(b, "LevelScreen");
  PlaceIconButton(screen, Icon::ArrowLeft, BindWith(b.menu, &MenuController::OnScreenChange, 0), {0, 0},
                  {kSideMargin, 175}, 120);
  AddShade(screen, {0.5f, 0}, {0, 180}, {900, 110});
  AddCaption(screen, "Heading", b.theme.levelHeading, {0.5f, 0}, {0, 185}, {820, 100}, 70);

  // Up to five levels in a row of large buttons; more share the width.
  const size_t count = b.theme.missions.size();
  // Five levels give a step of 250 and a side of 210, which leaves gaps of 40. Eight give a step
  // of 155 and a side of 121, with gaps of 34.
  const float step = count > 5 ? 1240.0f / static_cast<float>(count) : 250;
  const float side = count > 5 ? step - 34 : 210;
  // Centres the row on its anchor: five tiles stand at -500, -250, 0, 250 and 500. The count
  // becomes a float before 1 is taken off, so an empty list does not wrap round.
  const float first = -step * (static_cast<float>(count) - 1) / 2;
  for (size_t i = 0; i < count; ++i) {
    const int level = static_cast<int>(i);
    // The press handler outlives this call, so it captures its own reference to the controller and
    // not the build data.
    Ref<MenuController> menu = b.menu;
    ButtonWidget w = AddButton(
        screen, "", Icon::None,
        [menu, level] {
          // Both calls take the zero-based index, so the tile named "Level 3" passes 2.
          menu->levelStore(level);
          menu->MissionSelect(level);
        },
        Key::None, ButtonLook::Secondary);
    w.root->SetName(fmt::format("Level {}", i + 1));
    w.root->GetComponent<UiRect>()->Anchor({0.5f, 0}, {first + step * static_cast<float>(i), 320}, {side, side});
    // Child 1, the face, pulses while its night is the chosen one.
    Object& face = *w.root->Children().at(1);
    // The tween is only set up here. With playOnEnable off, the face stays still until something
    // starts it.
    auto& pulse = face.AddComponent<TweenAnimation>();
    pulse.kind = TweenAnimation::Kind::Scale;
    pulse.to = glm::vec3(1.08f);
    pulse.duration = 0.6f;
    pulse.loops = -1;
    pulse.loopType = LoopType::Yoyo;
    pulse.playOnEnable = false;
    UiRect& numberBox = AddBox(*w.root, "Number");
    // The deeper bottom inset lifts the number 15 units above the tile's middle, towards the side
    // away from the caption.
    numberBox.Stretch(10, 10, 10, 40);
    // Sizes written for a 210 tile are scaled by its real side: at a side of 121 the number's 110
    // becomes about 63.
    AddLabel(numberBox.Owner(), std::to_string(i + 1), 110 * side / 210, FontStyle::Bold, palette::kAccentGlow);
    UiRect& nightBox = AddBox(*w.root, "Caption").Anchor({0.5f, 1}, {0, -34 * side / 210}, {side - 30, 44});
    AddLabel(nightBox.Owner(), b.theme.levelCaption, 34 * side / 210, FontStyle::Bold, palette::kTextMuted);
    UiRect& lockBox = AddBox(*w.root, "Lock");
    lockBox.Stretch();
    // A locked level is a plain closed tile: the lock alone, large, on the panel's colour.
    Image& veil = lockBox.Owner().AddComponent<Image>();
    veil.color = Rgb(0x17120f, 0.6f);
    veil.cornerRadius = 34;
    veil.outlineWidth = 3;
    veil.outlineColor = palette::kPanelEdge;
    veil.raycastTarget = false;
    UiRect& lockGlyph = AddBox(lockBox.Owner(), "Glyph");
    // An inset of 0.3 on all sides leaves the glyph 40% of the tile, 84 units on a 210 tile.
    const float lockInset = side * 0.3f;
    lockGlyph.Stretch(lockInset, lockInset, lockInset, lockInset);
    IconImage& lockIcon = lockGlyph.Owner().AddComponent<IconImage>();
    lockIcon.icon = Icon::Lock;
    lockIcon.color = palette::kText;
    // The lock state is not set here. LockView reads the button's interactable flag in LateUpdate
    // and switches lock, number and caption to match, so that flag is the one thing to change. It
    // sits on the tile's root, not on the lock it hides.
    auto& view = w.root->AddComponent<LockView>();
    view.button = w.button;
    view.lock = lockBox.Owner();
    view.number = numberBox.Owner();
    view.caption = nightBox.Owner();
    // These three lists must grow together, one entry per level. They are only appended to here,
    // so an index matches its level as long as they start out empty.
    b.menu->lvlBtns.push_back(w.button);
    b.menu->MissionObjectives.emplace_back(b.theme.missions[i].objective);
    b.menu->MissionRewards.push_back(b.theme.missions[i].reward);
  }

  // The mission panel under the row: objective, reward, start.
  Object& panel = AddPanel(screen, "MissionPanel", {1240, 290}, 165);
  UiRect& objBox = AddBox(panel, "Objective");
  // The right inset of 400 clears the start button, which takes 320 plus its margin of 50. The
  // bottom inset of 120 clears the reward row, whose top is 95 above the panel's edge.
  objBox.Stretch(50, 30, 400, 120);
  Text& objective = AddLabel(objBox.Owner(), "", 44, FontStyle::Medium, palette::kText);
  objective.align = TextAlign::Left;
  UiRect& rewardRow = AddBox(panel, "Reward").Anchor({0, 1}, {50, -60}, {600, 70});
  rewardRow.pivot = {0, 0.5f};
  UiRect& rewardIcon = AddBox(rewardRow.Owner(), "Icon").Anchor({0, 0.5f}, {0, 0}, {60, 60});
  rewardIcon.pivot = {0, 0.5f};
  IconImage& coin = rewardIcon.Owner().AddComponent<IconImage>();
  coin.icon = Icon::Coins;
  coin.color = Rgb(0xffd257);
  UiRect& rewardText = AddBox(rewardRow.Owner(), "Amount");
  // Starts past the 60 wide coin, with a gap of 20.
  rewardText.Stretch(80, 0, 0, 0);
  Text& reward = AddLabel(rewardText.Owner(), "", 48, FontStyle::Bold, Rgb(0xffd257));
  reward.align = TextAlign::Left;
  ButtonWidget start = PlaceButton(panel, "Start", Icon::Play, Bind(b.menu, &MenuController::confirmMission), {1, 0.5f},
                                   {-50, 0}, {320, kButtonHeight});
  start.root->GetComponent<UiRect>()->pivot = {1, 0.5f};
  // The start button is a child of the panel, so it stays hidden along with it until the panel is
  // shown.
  panel.SetActive(false);
  b.menu->MissionobjectivePnl = panel;
  b.menu->MissionObjTxt = objective;
  b.menu->missionrewardtxt = reward;
}

void BuildReadyScreen(MenuBuild& b) {
  // Nothing on this screen can be pressed, so the move onwards has to come from outside it.
  Object& screen = AddScreen(b, "ReadyScreen");
  AddShade(screen, {0.5f, 0.45f}, {0, 0}, {1300, 380});
  AddCaption(screen, "Heading", b.theme.readyHeading, {0.5f, 0.45f}, {0, -80}, {1200, 120}, 84, FontStyle::Bold,
             palette::kAccentGlow);
  AddCaption(screen, "Body", b.theme.readyBody, {0.5f, 0.45f}, {0, 50}, {1200, 110}, 46, FontStyle::Medium,
             palette::kText);
}

void BuildWelcomeScreen(MenuBuild& b) {
  Object& screen = AddScreen(b, "WelcomeScreen");
  Image& dim = screen.AddComponent<Image>();
  dim.color = palette::kBackdrop;
  Object& panel = AddPanel(screen, "Panel", {1160, 660}, -40);
  // Solid: the main screen's buttons under it must not show through.
  panel.GetComponent<Image>()->color = Color(glm::vec3(palette::kPanel), 1);
  AddCaption(panel, "Title", b.theme.welcomeTitle, {0.5f, 0}, {0, 60}, {1000, 110}, 80, FontStyle::Bold,
             palette::kAccentGlow);
  Text& body = AddCaption(panel, "Body", b.theme.welcomeBody, {0.5f, 0}, {0, 200}, {1000, 250}, 46, FontStyle::Medium,
                          palette::kText);
  body.shadow = false;
  // The two buttons are 460 wide and sit 250 either side of the middle, which leaves 40 between
  // them and 100 to the panel's edges.
  ButtonWidget go = PlaceButton(panel, "Play now", Icon::Play, BindWith(b.menu, &MenuController::OnScreenChange, 3),
                                {0.5f, 1}, {250, -60}, {460, kButtonHeight});
  go.root->SetName("PlayNow");
  // Passes 0, the same number as the level screen's back arrow.
  ButtonWidget look = PlaceButton(panel, "Look around", Icon::Eye, BindWith(b.menu, &MenuController::OnScreenChange, 0),
                                  {0.5f, 1}, {-250, -60}, {460, kButtonHeight}, ButtonLook::Secondary);
  look.root->SetName("LookAround");
}

}  // namespace ember::frontend
