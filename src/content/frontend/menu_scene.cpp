/*
 * Assembles the main menu scene and holds the helpers that the screen builders share.
 * BuildThemedMenuScene makes the controller first, then the canvas, and passes both with the theme
 * through a MenuBuild to each builder in turn. AddScreen appends to the controller's list, so the
 * order of those calls decides the screen numbers used by the buttons. The top bar is no screen:
 * it stays outside that list, and TopBarFit resizes its parts to the room beside the banner.
 */
#include <algorithm>

#include "content/frontend/frontend_scenes.h"
#include "content/frontend/menu_parts.h"
#include "content/frontend/menu_views.h"
#include "content/widgets/palette.h"
#include "game/services/my_ads_functions.h"

namespace ember::frontend {

Object& AddScreen(MenuBuild& b, const std::string& name) {
  UiRect& box = AddBox(b.canvas, name);
  box.Stretch();
  // The position in this list is the number that OnScreenChange takes, so each screen must be
  // added exactly once and in its turn.
  b.menu->screens.push_back(box.Owner());
  return box.Owner();
}

Object& AddPanel(Object& parent, const std::string& name, glm::vec2 size, float offsetY) {
  UiRect& box = AddBox(parent, name).Anchor({0.5f, 0.5f}, {0, offsetY}, size);
  AddPanelFace(box.Owner());
  return box.Owner();
}

Text& AddCaption(Object& parent, const std::string& name, std::string text, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size, float fontSize, FontStyle font, Color color) {
  UiRect& box = AddBox(parent, name).Anchor(anchor, position, size);
  Text& t = AddLabel(box.Owner(), std::move(text), fontSize, font, color);
  t.shadow = true;
  return t;
}

// Shares out the room left on each side of the banner, in canvas units. With 480 a side, the
// margin is 80 and 400 remain: chip 400, name 250, coins 400 - 110 - 20 = 270, cart at -290. With
// 360 a side, the margin drops to 40 and 320 remain: chip 320, name 170, coins 190, cart at -210.
void TopBarFit::LateUpdate() {
  UiRect* room = bar ? bar->ParentRect() : nullptr;
  // Does nothing until every part is linked, and the scale check below keeps a canvas without a
  // size yet from causing a division by zero.
  if (!room || !chip || !name || !coins || !cart) return;
  const float scale = bar->CanvasScale();
  if (scale <= 0) return;
  const float width = (room->LayoutRect().max.x - room->LayoutRect().min.x) / scale;
  const float side = (width - bannerWidth) / 2;  // each end's room, margin included
  // Gives up margin before the contents shrink too far: it falls from 80 at 410 units a side to 40
  // at 370, and no further.
  const float margin = std::clamp(side - 330, 40.0f, kSideMargin);
  const float end = side - margin;
  // The bar is anchored to both edges of its parent, so its size is an offset from the parent's
  // width; minus twice the margin insets it equally on each side.
  bar->sizeDelta.x = -2 * margin;
  chip->sizeDelta.x = std::clamp(end, 240.0f, 480.0f);
  name->sizeDelta.x = chip->sizeDelta.x - 150;
  const float gap = 20;
  // The coins share their end with the cart, so its width and the gap come off first. Below 310
  // units the floor of 180 takes over.
  coins->sizeDelta.x = std::clamp(end - kTopBarHeight - gap, 180.0f, 280.0f);
  cart->anchoredPosition.x = -coins->sizeDelta.x - gap;
}

void BuildTopBar(MenuBuild& b) {
  UiRect& bar = AddBox(b.canvas, "TopBar");
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0};
  bar.anchoredPosition = {0, 30};
  bar.sizeDelta = {-2 * kSideMargin, kTopBarHeight};

  // The profile chip: the chosen avatar and the name; a tap opens the profile.
  ButtonWidget chip = AddButton(bar.Owner(), "", Icon::None, BindWith(b.menu, &MenuController::OnScreenChange, 4),
                                Key::None, ButtonLook::Secondary);
  chip.root->GetComponent<UiRect>()->Anchor({0, 0.5f}, {0, 0}, {480, kTopBarHeight});
  UiRect& faces = AddBox(*chip.root, "Avatar").Anchor({0, 0.5f}, {8, 0}, {94, 94});
  // All the discs fill the same box, one on top of the other, and go to the menu in kAvatars order
  // so that it can pick one by index.
  for (const AvatarLook& look : kAvatars) {
    UiRect& disc = AddBox(faces.Owner(), "Avatar Image");
    disc.Stretch();
    Image& image = disc.Owner().AddComponent<Image>();
    image.color = look.color;
    image.cornerRadius = 47;
    image.raycastTarget = false;
    UiRect& glyphBox = AddBox(disc.Owner(), "Glyph");
    glyphBox.Stretch(18, 18, 18, 18);
    glyphBox.Owner().AddComponent<IconImage>().icon = look.icon;
    glyphBox.Owner().GetComponent<IconImage>()->color = palette::kTextOnAccent;
    b.menu->Avatars.push_back(image);
  }
  UiRect& nameBox = AddBox(*chip.root, "Name").Anchor({0, 0.5f}, {124, 0}, {330, 80});
  nameBox.pivot = {0, 0.5f};
  Text& name = AddLabel(nameBox.Owner(), "Player", 46, FontStyle::Bold, palette::kText);
  name.align = TextAlign::Left;
  name.wrap = false;
  auto& mirror = nameBox.Owner().AddComponent<StoredLabel>();
  mirror.label = name;
  mirror.key = "PlayerName";
  mirror.fallback = "Player";

  // Coins and the remove-ads button on the right.
  UiRect& coins = AddBox(bar.Owner(), "Coins").Anchor({1, 0.5f}, {0, 0}, {280, 96});
  Image& pill = coins.Owner().AddComponent<Image>();
  pill.color = palette::kPanel;
  pill.cornerRadius = 48;
  pill.outlineWidth = 3;
  pill.outlineColor = palette::kAccentGlow;
  UiRect& coinIcon = AddBox(coins.Owner(), "Icon").Anchor({0, 0.5f}, {18, 0}, {64, 64});
  coinIcon.pivot = {0, 0.5f};
  IconImage& coinGlyph = coinIcon.Owner().AddComponent<IconImage>();
  coinGlyph.icon = Icon::Coins;
  coinGlyph.color = Rgb(0xffd257);
  UiRect& coinTextBox = AddBox(coins.Owner(), "Amount");
  coinTextBox.Stretch(96, 10, 28, 10);
  Text& coinText = AddLabel(coinTextBox.Owner(), "0", 48, FontStyle::Bold, palette::kText);
  coinText.align = TextAlign::Right;
  coinText.wrap = false;
  b.menu->CoinTxt = coinText;

  // The cart buys the removal of ads; once it is owned the button goes.
  Ref<MenuController> menu = b.menu;
  ButtonWidget noAds = AddIconButton(bar.Owner(), Icon::Cart, [menu] {
    menu->remove_adsBtn();
    if (MyAdsFunctions::instance) MyAdsFunctions::instance->PurchaseProduct(0);
  });
  // The ads service can outlive this scene, so the listener checks that the menu still exists
  // before calling it.
  if (MyAdsFunctions::instance)
    MyAdsFunctions::instance->onAdsRemoved.AddListener([menu] {
      if (menu) menu->RemoveAds_CallBack();
    });
  noAds.root->GetComponent<UiRect>()->Anchor({1, 0.5f}, {-310, 0}, {kTopBarHeight, kTopBarHeight});
  noAds.root->SetName("RemoveAds");
  // Handed over before the call below, which needs the button in order to hide it when the removal
  // is already owned.
  b.menu->removeAdBtn = noAds.root;
  b.menu->RemoveAds_CallBack();  // gone for good once bought

  auto& fit = bar.Owner().AddComponent<TopBarFit>();
  fit.bar = bar;
  fit.chip = *chip.root->GetComponent<UiRect>();
  fit.name = nameBox;
  fit.coins = coins;
  fit.cart = *noAds.root->GetComponent<UiRect>();
}

void BuildMainMenuScene(World& world) { BuildThemedMenuScene(world, ForestMenuTheme()); }

void BuildThemedMenuScene(World& world, const MenuTheme& theme) {
  AddSoundManager(world);  // removes itself when the splash's service lives
  // A "MenuEnv" registered earlier is kept, so a mode can supply its own backdrop under that name.
  if (!world.templates.Has("MenuEnv")) RegisterMenuTemplates(world);

  Object& host = world.CreateObject("MenuController");
  MenuController& menu = host.AddComponent<MenuController>();
  auto& click = host.AddComponent<AudioSource>();
  click.clip = world.resources.Get<AudioClip>("Click");
  click.playOnAwake = false;
  click.volume = 1.6f;
  menu.clickSound = click;
  menu.RandomSound = world.resources.Get<AudioClip>("GunShot");

  Object& canvasObject = world.CreateObject("MenuCanvas");
  AddScreenCanvas(canvasObject, 10);
  // Lives only during this function and holds references, so callbacks must copy `b.menu` and
  // never capture `b`.
  MenuBuild b{world, canvasObject, menu, theme};
  // These calls fix the numbers: main 0, levels 1, settings 2, ready 3, profile 4, welcome 5. A
  // new screen belongs at the end of the list, or the numbers written into the buttons will open
  // the wrong ones.
  BuildMainScreen(b);
  BuildLevelScreen(b);
  BuildSettingsScreen(b);
  BuildReadyScreen(b);
  BuildProfileScreen(b);
  BuildTopBar(b);  // over the screens, under the first-entry screen
  BuildWelcomeScreen(b);
}

}  // namespace ember::frontend
