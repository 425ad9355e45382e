/*
 * Builds the consent card and wires its two buttons to one callback. The icon, title and body hang
 * from the card's top edge, the buttons and note from its bottom edge, so a change to kCard's
 * height widens or closes the gap between the two groups. Nothing here removes the form or
 * disables the buttons after a press, so the callback can run again until the caller takes the
 * form down.
 */
#include "sdk/local/consent_form.h"

#include "engine/ui/icon_image.h"
#include "sdk/local/ad_art.h"

namespace ember::sdk {

Object& BuildConsentForm(World& world, std::function<void(bool adsAllowed)> answer) {
  constexpr glm::vec2 kCard{1120, 640};
  world.BeginBuild();
  Object& root = AddAdCanvas(world, "TestConsentForm", kConsentCanvasOrder);
  UiRect& card = AddAdCard(root, kCard);

  UiRect& iconBox = AddAdBox(card.Owner(), "Icon");
  iconBox.Anchor({0.5f, 0}, {0, 44}, {96, 96});
  iconBox.pivot = {0.5f, 0};
  IconImage& glyph = iconBox.Owner().AddComponent<IconImage>();
  glyph.icon = Icon::Shield;
  glyph.color = ad_colors::kAction;

  UiRect& title = AddAdBox(card.Owner(), "Title");
  title.Anchor({0.5f, 0}, {0, 152}, {kCard.x - 120, 90});
  title.pivot = {0.5f, 0};
  AddAdLabel(title, "Ads and your privacy", 72, FontStyle::Bold, ad_colors::kInk).wrap = false;

  UiRect& body = AddAdBox(card.Owner(), "Body");
  body.Anchor({0.5f, 0}, {0, 256}, {kCard.x - 140, 130});
  body.pivot = {0.5f, 0};
  AddAdLabel(body, "May the game request ads for you? You can play either way, and rewarded videos stay available.", 40,
             FontStyle::Regular, ad_colors::kInk);

  // Both button actions share this one function object, so state held inside the callback is
  // common to them, where two copies would each have their own.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
  Button& accept = AddAdButton(card.Owner(), "AcceptButton", "Accept", Icon::Check, ad_colors::kAction,
                               ad_colors::kActionInk, Key::None, [shared] { (*shared)(true); });
  UiRect& acceptBox = *accept.GetComponent<UiRect>();
  acceptBox.anchorMin = acceptBox.anchorMax = acceptBox.pivot = {0.5f, 1};
  // Set 230 to either side of the centre and 400 wide, each button spans 30 to 430, which leaves
  // 60 units between them.
  acceptBox.anchoredPosition = {230, -110};
  acceptBox.sizeDelta = {400, 112};
  Button& refuse = AddAdButton(card.Owner(), "RefuseButton", "Refuse", Icon::Close, Rgb(0xd9d4ca), ad_colors::kInk,
                               Key::None, [shared] { (*shared)(false); });
  UiRect& refuseBox = *refuse.GetComponent<UiRect>();
  refuseBox.anchorMin = refuseBox.anchorMax = refuseBox.pivot = {0.5f, 1};
  refuseBox.anchoredPosition = {-230, -110};
  refuseBox.sizeDelta = {400, 112};

  UiRect& note = AddAdBox(card.Owner(), "Note");
  note.Anchor({0.5f, 1}, {0, -30}, {kCard.x - 120, 54});
  note.pivot = {0.5f, 1};
  AddAdLabel(note, "Test consent form, drawn by the game. The answer stays on this machine.", 28, FontStyle::Regular,
             ad_colors::kInkMuted)
      .wrap = false;
  world.EndBuild();
  return root;
}

}  // namespace ember::sdk
