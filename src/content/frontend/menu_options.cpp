/*
 * Builds the settings and profile screens and hands their controls to the MenuController, which
 * does the work behind most of them. Buttons call its methods through bound callbacks, while the
 * volume sliders go straight to the sound service and the restore button to the ads service.
 * Callbacks hold the menu's Ref or plain values, never the MenuBuild, which lasts only as long as
 * the build. Each screen takes its number from the order in which the builders are called, so
 * these two must keep their turn.
 */
#include "content/frontend/menu_parts.h"
#include "content/widgets/palette.h"
#include "engine/prefs/prefs.h"
#include "game/frontend/sound_manager.h"
#include "game/services/my_ads_functions.h"

namespace ember::frontend {
namespace {

/// A volume as the service will start with it: stored, or audible by default.
float StartingVolume(World& world, const char* key, float fallback) {
  // HasKey tells a volume stored as 0 from one never stored: the first stays silent, the second
  // gets the fallback.
  Prefs& prefs = world.Get<Prefs>();
  return prefs.HasKey(key) ? prefs.GetFloat(key) : fallback;
}

/// A round switch with its caption under it.
Ref<Button> AddSwitch(Object& row, const char* caption, Icon icon, std::function<void()> action, float x) {
  // `x` is measured from the middle of the row. Captions are 260 wide and the switches stand 300
  // apart, which leaves 40 between neighbours; a longer caption needs more spacing.
  ButtonWidget w = AddIconButton(row, icon, std::move(action));
  w.root->SetName(std::string(caption) + " Switch");
  w.root->GetComponent<UiRect>()->Anchor({0.5f, 0}, {x, 0}, {kButtonHeight, kButtonHeight});
  UiRect& label = AddBox(row, std::string(caption) + " Caption").Anchor({0.5f, 0}, {x, 140}, {260, 50});
  AddLabel(label.Owner(), caption, 36, FontStyle::Bold, palette::kTextMuted);
  return w.button;
}

// Sized for four in a row: centres 290 apart and 280 wide leave gaps of 10, and the outer ones end
// at 435 + 140 = 575, exactly half of the 1150-wide row. A fifth link would need new numbers.
ButtonWidget AddLink(Object& row, const char* label, Icon icon, std::function<void()> action, float x) {
  ButtonWidget w = AddButton(row, label, icon, std::move(action), Key::None, ButtonLook::Secondary);
  w.root->GetComponent<UiRect>()->Anchor({0.5f, 0.5f}, {x, 0}, {280, 110});
  // One size for the whole row, small enough for the longest word to fit.
  w.label->fontSize = 34;
  return w;
}

}  // namespace

void BuildSettingsScreen(MenuBuild& b) {
  Object& screen = AddScreen(b, "SettingsScreen");
  Object& panel = AddPanel(screen, "Panel", {1240, 760}, 0);
  AddCaption(panel, "Title", "Settings", {0.5f, 0}, {0, 40}, {700, 90}, 70, FontStyle::Bold, palette::kAccentGlow);
  // Screen 0 is the main screen, so closing always goes there, whichever screen was open before.
  ButtonWidget close = AddIconButton(panel, Icon::Close, BindWith(b.menu, &MenuController::OnScreenChange, 0));
  close.root->GetComponent<UiRect>()->Anchor({1, 0}, {-50, 40}, {110, 110});
  close.root->SetName("Close Settings");

  UiRect& switches = AddBox(panel, "Switches").Anchor({0.5f, 0}, {0, 140}, {1000, 200});
  // Placed by its top edge, so the row spans 140 to 340 below the panel's top and ends just above
  // the first slider at 350.
  switches.pivot = {0.5f, 0};
  b.menu->sound = AddSwitch(switches.Owner(), "Sound", Icon::Volume, Bind(b.menu, &MenuController::SoundOnOff), -300);
  b.menu->music = AddSwitch(switches.Owner(), "Music", Icon::Volume, Bind(b.menu, &MenuController::MusicOnOff), 0);
  b.menu->vibration =
      AddSwitch(switches.Owner(), "Vibration", Icon::Volume, Bind(b.menu, &MenuController::VibrationOnOff), 300);

  // The sliders set the service's stored volumes; the service is looked up
  // when they move, since the splash's copy is the one that lives.
  auto slider = [&](const char* label, const char* key, float fallback, float y, void (SoundManager::*set)(float)) {
    UiRect& row = AddBox(panel, std::string(label) + " Row").Anchor({0.5f, 0}, {0, y}, {1000, 90});
    // The starting value goes in before the listener is added, so building the screen doesn't call
    // the service or write a volume.
    SliderWidget w = AddLabelledSlider(row.Owner(), label, 0, 1, StartingVolume(b.world, key, fallback));
    // Only the member pointer is captured, by value, because the other parameters are gone when
    // the slider moves. The service must be alive by then, as Instance is used without a check.
    w.slider->onValueChanged.AddListener([set](float value) { ((*SoundManager::Instance).*set)(value); }, label);
  };
  // The label and the key differ here: what the player sees as "Effects" is stored as "Sound".
  // Changing the key would lose volumes already saved.
  slider("Effects", "Sound", SoundManager::kDefaultSound, 350, &SoundManager::SoundChnage);
  slider("Music", "Music", SoundManager::kDefaultMusic, 450, &SoundManager::MusicChange);

  UiRect& links = AddBox(panel, "Links").Anchor({0.5f, 1}, {0, -40}, {1150, 110});
  AddLink(links.Owner(), "Rate", Icon::Star, Bind(b.menu, &MenuController::RateUs), -435);
  AddLink(links.Owner(), "More", Icon::Gift, Bind(b.menu, &MenuController::wyndloft_MoreGame), -145);
  AddLink(links.Owner(), "Privacy", Icon::Shield, Bind(b.menu, &MenuController::Wyndloft_Privacy), 145);
  // Brings back a removal of ads bought before, from the store's own record.
  ButtonWidget restore = AddLink(
      links.Owner(), "Restore", Icon::Cart,
      [] {
        // Without an ads service the button simply does nothing.
        if (MyAdsFunctions::instance) MyAdsFunctions::instance->RestorePurchases();
      },
      435);
  restore.root->SetName("Restore Purchases");
}

void BuildProfileScreen(MenuBuild& b) {
  Object& screen = AddScreen(b, "ProfileScreen");
  Object& panel = AddPanel(screen, "Panel", {1240, 700}, 0);
  AddCaption(panel, "Title", "Your camper", {0.5f, 0}, {0, 40}, {700, 90}, 70, FontStyle::Bold, palette::kAccentGlow);
  ButtonWidget close = AddIconButton(panel, Icon::Close, BindWith(b.menu, &MenuController::OnScreenChange, 0));
  close.root->GetComponent<UiRect>()->Anchor({1, 0}, {-50, 40}, {110, 110});
  close.root->SetName("Close Profile");

  // The name: shown, then editable after the edit button; saved as typed.
  UiRect& nameRow = AddBox(panel, "NameRow").Anchor({0.5f, 0}, {-70, 210}, {860, 110});
  TextFieldWidget field = AddTextField(nameRow.Owner(), "Your name", 16);
  field.field->onEndEdit.AddListener(
      [menu = b.menu](const std::string&) {
        if (menu) menu->SavePlayerName();  // the field may end its edit as the menu goes
      },
      "SavePlayerName");
  b.menu->playerNameInput = field.field;
  // Made with no action of its own and passed to the menu as its edit button. The name row ends at
  // -70 + 430 = 360 and this starts at 445 - 55 = 390, so there are 30 units between them.
  ButtonWidget edit = AddIconButton(panel, Icon::Keyboard, nullptr);
  edit.root->GetComponent<UiRect>()->Anchor({0.5f, 0}, {445, 210}, {110, 110});
  edit.root->SetName("Edit Name");
  b.menu->editNameButton = edit.button;

  UiRect& caption = AddBox(panel, "AvatarCaption").Anchor({0.5f, 0}, {0, 330}, {800, 60});
  AddLabel(caption.Owner(), "Choose your avatar", 40, FontStyle::Bold, palette::kTextMuted);

  // Avatar buttons: child 0 the face, child 1 the marker of the chosen one.
  const float step = 220;
  const size_t count = std::size(kAvatars);
  for (size_t i = 0; i < count; ++i) {
    const int avatar = static_cast<int>(i);
    UiRect& box = AddBox(panel, "Avatar " + std::to_string(i + 1));
    // Centres the row for any number of avatars. With four, the middle is 1.5, so the buttons
    // stand at -330, -110, 110 and 330.
    box.Anchor({0.5f, 0}, {step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2), 490}, {170, 170});
    const AvatarLook& look = kAvatars[i];
    UiRect& faceBox = AddBox(box.Owner(), "Face");
    faceBox.Stretch();
    Image& face = faceBox.Owner().AddComponent<Image>();
    face.color = look.color;
    // Half of the box's 170 units, which makes the square a disc; the ring below does the same
    // with 95 for its 190.
    face.cornerRadius = 85;
    UiRect& glyph = AddBox(faceBox.Owner(), "Glyph");
    glyph.Stretch(34, 34, 34, 34);
    IconImage& icon = glyph.Owner().AddComponent<IconImage>();
    icon.icon = look.icon;
    icon.color = palette::kTextOnAccent;
    UiRect& marker = AddBox(box.Owner(), "Marker");
    // Negative insets push the marker 10 units out past the face on each side, so the ring
    // surrounds the face instead of covering its edge.
    marker.Stretch(-10, -10, -10, -10);
    Image& ring = marker.Owner().AddComponent<Image>();
    ring.color = Color(0);
    ring.cornerRadius = 95;
    ring.outlineWidth = 8;
    ring.outlineColor = palette::kText;
    // Ring and tick lie over the face, so they ignore raycasts; otherwise they could take the tap
    // meant for the avatar's button.
    ring.raycastTarget = false;
    UiRect& tick = AddBox(marker.Owner(), "Tick").Anchor({1, 1}, {-22, -22}, {60, 60});
    Image& tickFace = tick.Owner().AddComponent<Image>();
    tickFace.color = palette::kText;
    tickFace.cornerRadius = 30;
    tickFace.raycastTarget = false;
    UiRect& tickGlyph = AddBox(tick.Owner(), "Glyph");
    tickGlyph.Stretch(10, 10, 10, 10);
    tickGlyph.Owner().AddComponent<IconImage>().icon = Icon::Check;
    tickGlyph.Owner().GetComponent<IconImage>()->color = palette::kTextOnAccent;
    Button& button = box.Owner().AddComponent<Button>();
    button.onClick.AddListener(BindWith(b.menu, &MenuController::SelectAvatar, avatar), box.Owner().Name());
    // Added in kAvatars order, the same order BuildTopBar uses for its discs, so one index means
    // the same avatar in both lists and in SelectAvatar.
    b.menu->AvatarSelectionBtns.push_back(box.Owner());
  }
}

}  // namespace ember::frontend
