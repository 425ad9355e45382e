/*
 * Builds the ad countdown, the rating dialog and the ad loading panel out of the shared widgets,
 * and hands their labels and buttons to the game components that drive them. The first two are
 * registered as templates and built each time one is created; the loading panel is built once,
 * inactive, and reached through the hub. Nothing here counts down or decides when to show: that is
 * left to the attached components.
 */
#include <string>

#include "content/ads/ads_content.h"
#include "content/hud/hud.h"
#include "content/widgets/palette.h"
#include "content/widgets/widgets.h"
#include "game/gameplay/game_manager.h"
#include "game/services/rate_dialog.h"
#include "game/services/show_ad.h"

namespace ember::ads {
namespace {

constexpr int kAdBreakOrder = 800;  // over the HUD, under the ads themselves
constexpr int kRateDialogOrder = 950;

/// A rounded panel with a soft shadow, centred at `anchor`.
Object& AddCard(Object& parent, const char* name, glm::vec2 anchor, glm::vec2 size) {
  UiRect& box = AddBox(parent, name).Anchor(anchor, {0, 0}, size);
  Image& face = box.Owner().AddComponent<Image>();
  face.color = Rgb(0x17120f, 0.97f);
  face.cornerRadius = 40;
  face.outlineWidth = 3;
  face.outlineColor = palette::kAccentGlow;
  return box.Owner();
}

// Fills the root of a new ad break. The label's text is only what shows until ShowAd, which
// receives the label, writes its own.
void BuildAdBreak(Object& root) {
  Canvas& canvas = AddScreenCanvas(root, kAdBreakOrder);
  canvas.blocksRaycasts = false;  // play goes on through the count
  Object& panel = AddCard(root, "Countdown", {0.5f, 0.4f}, {520, 260});
  UiRect& textBox = AddBox(panel, "Text");
  textBox.Stretch(30, 20, 30, 20);
  Text& text = AddLabel(textBox.Owner(), "AD BREAK\nIN 3", 76, FontStyle::Bold, palette::kAccentGlow);
  text.shadow = true;
  root.AddComponent<ShowAd>().showAdText = text;
}

/// Five stars, a rate and a later button; `portrait` stacks them for a tall screen.
void BuildRateDialog(Object& root, bool portrait) {
  AddScreenCanvas(root, kRateDialogOrder);
  Image& dim = AddBox(root, "Dim").Owner().AddComponent<Image>();
  dim.color = Rgb(0x07080c, 0.8f);  // the rating is all there is to look at
  dim.Owner().GetComponent<UiRect>()->Stretch();
  // A tall screen is about 600 units wide at the reference height.
  const glm::vec2 size = portrait ? glm::vec2{580, 1000} : glm::vec2{1100, 700};
  const float starSize = portrait ? 92 : 140;
  Object& card = AddCard(root, "Card", {0.5f, 0.5f}, size);
  auto& dialog = root.AddComponent<NativeAndroidRateDialogListener>();
  // The button callbacks hold this Ref rather than the local reference to the component.
  Ref<NativeAndroidRateDialogListener> self(dialog);

  UiRect& titleBox = AddBox(card, "Title").Anchor({0.5f, 0}, {0, 50}, {size.x - 100, 100});
  titleBox.pivot = {0.5f, 0};
  dialog.title = AddLabel(titleBox.Owner(), "Enjoying Emberwood", 70, FontStyle::Bold, palette::kAccentGlow);

  UiRect& row = AddBox(card, "Stars").Anchor({0.5f, 0}, {0, portrait ? 260.0f : 190.0f}, {size.x - 60, 150});
  row.pivot = {0.5f, 0};
  // Five equal cells share the row. Landscape gives (1100 - 60) / 5 = 208 units a star, portrait
  // (580 - 60) / 5 = 104, so the 140 and 92 unit stars both leave a gap.
  const float step = (size.x - 60) / 5;
  for (int i = 0; i < 5; ++i) {
    ButtonWidget star = AddIconButton(row.Owner(), Icon::StarOutline, nullptr);
    Object& object = *star.root;
    // Each star is named by its index, "0" to "4", and starsClicked receives the star object
    // itself, so the name tells the stars apart.
    object.SetName(std::to_string(i));
    // Taking 2 from the index centres the row: in landscape the offsets are -416, -208, 0, 208 and
    // 416.
    object.GetComponent<UiRect>()->Anchor({0.5f, 0.5f}, {(static_cast<float>(i) - 2) * step, 0}, {starSize, starSize});
    star.icon->color = dialog.passiveStar;
    star.icon->scale = 1.5f;
    star.button->onClick.AddListener([self, &object] { self->starsClicked(object); }, "rate star");
    // Pushed in index order, so dialog.stars[i] is the icon of the star named i.
    dialog.stars.push_back(star.icon);
  }

  UiRect& askBox = AddBox(card, "Store")
                       .Anchor({0.5f, 0}, {0, portrait ? 440.0f : 360.0f}, {size.x - 80, portrait ? 160.0f : 90.0f});
  askBox.pivot = {0.5f, 0};
  AddLabel(askBox.Owner(), "Would you leave a review in the store?", 46, FontStyle::Medium, palette::kText);
  // The store question starts hidden, and the dialog gets it as finalPanel.
  askBox.Owner().SetActive(false);
  dialog.finalPanel = askBox.Owner();

  // Offsets run from the card's bottom edge, so a negative y moves a button up into the card.
  auto place = [&](ButtonWidget w, float x, float y) {
    w.root->GetComponent<UiRect>()->Anchor({0.5f, 1}, {x, y}, {380, kButtonHeight});
  };
  ButtonWidget rate =
      AddButton(card, "Rate", Icon::Star, Bind(self, &NativeAndroidRateDialogListener::rateInStoreClicked));
  rate.root->SetName("RateButton");
  ButtonWidget later =
      AddButton(card, "Later", Icon::Close, Bind(self, &NativeAndroidRateDialogListener::laterBtnClicked), Key::Escape,
                ButtonLook::Secondary);
  later.root->SetName("LaterButton");
  // Two 380 unit buttons need 760, more than the 580 wide portrait card, so they are stacked
  // there. In landscape, centres 420 apart leave 40 between them.
  if (portrait) {
    place(rate, 0, -260);
    place(later, 0, -100);
  } else {
    place(rate, 210, -100);
    place(later, -210, -100);
  }
  dialog.rateButton = rate.button;
  dialog.exitButton = later.button;
}

}  // namespace

// One name stands for the whole set, since the three templates are added together; a second call
// for the same world changes nothing. The ad dialogs have a check of their own because the HUD may
// have registered them already.
void RegisterAdTemplates(World& world) {
  if (world.templates.Has(kAdBreakTemplate)) return;
  if (!world.templates.Has(hud::kNoAdDialog)) hud::RegisterAdDialogs(world);
  world.templates.Add(kAdBreakTemplate, BuildAdBreak);
  world.templates.Add("NativeAndroidRateDialogMenu", [](Object& root) { BuildRateDialog(root, false); });
  world.templates.Add("PotraitNativeAndroidRateDialogMenu", [](Object& root) { BuildRateDialog(root, true); });
}

void BuildAdLoadingPanel(World& world, GameManager& hub) {
  Object& root = world.CreateObject("AdLoading");
  Canvas& canvas = AddScreenCanvas(root, kAdBreakOrder);
  canvas.blocksRaycasts = false;
  Object& panel = AddCard(root, "Panel", {0.5f, 0.4f}, {620, 150});
  UiRect& textBox = AddBox(panel, "Text");
  textBox.Stretch(30, 20, 30, 20);
  Text& text = AddLabel(textBox.Owner(), "Showing Ad in 3....", 56, FontStyle::Bold, palette::kText);
  root.AddComponent<AdLLoader>().TimerForAd = text;
  // Switched off only after the label is wired, so the hub receives a finished panel.
  root.SetActive(false);
  hub.AdLoading = root;
}

}  // namespace ember::ads
