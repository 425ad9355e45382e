/*
 * Builds the short messages shown over the game. AddNoticeBox makes the look alone, AddNotice adds
 * a turn-off timer and hides the result, and BuildNotices stores two such notices on the hub,
 * which is how other code reaches them.
 */
#include "content/hud/hud_parts.h"
#include "content/widgets/palette.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"
#include "game/world/auto_turn_off.h"

namespace ember::hud {

Object& AddNoticeBox(Object& parent, std::string name, std::string text, Icon icon) {
  // Low in the middle, just above the banner's strip: clear of the objective panel,
  // the item bar and the right thumb's buttons from 4:3 to 21:9.
  UiRect& box = AddBox(parent, std::move(name)).Anchor({0.5f, 1}, {0, -110}, {620, 130});
  Image& face = box.Owner().AddComponent<Image>();
  face.color = palette::kPanel;
  face.cornerRadius = 40;
  face.outlineWidth = 3;
  face.outlineColor = palette::kAccent;
  // Lets pointer hits on the panel's face through to whatever lies beneath.
  face.raycastTarget = false;
  UiRect& glyphBox = AddBox(box.Owner(), "Icon").Anchor({0, 0.5f}, {34, 0}, {72, 72});
  IconImage& glyph = glyphBox.Owner().AddComponent<IconImage>();
  glyph.icon = icon;
  glyph.color = palette::kAccentGlow;
  // The left inset of 130 keeps the words clear of the icon; 620 - 130 - 36 leaves 454 units for
  // them.
  UiRect& textBox = AddBox(box.Owner(), "Text").Stretch(130, 14, 36, 14);
  Text& label = AddLabel(textBox.Owner(), std::move(text), 38, FontStyle::Bold, palette::kText);
  // Long text shrinks from 38 to fit, but not below 22.
  label.bestFit = true;
  label.minSize = 22;
  return box.Owner();
}

Object& AddNotice(Canvas& canvas, std::string name, std::string text, Icon icon, float seconds) {
  Object& notice = AddNoticeBox(canvas.Owner(), std::move(name), std::move(text), icon);
  auto& timer = notice.AddComponent<AutoTurnOff>();
  timer.TimerToTurnOff = seconds;
  // Built inactive, so a notice stays out of sight until something activates it.
  notice.SetActive(false);
  return notice;
}

void BuildNotices(Canvas& canvas, GameManager& hub) {
  hub.NotCraftError = AddNotice(canvas, "NotCraftError", "", Icon::Alert, 4);
  hub.EquipSomething = AddNotice(canvas, "EquipSomething", "HOLD LOGS OR THE BAG TO USE THE GRINDER", Icon::Hand, 3);
}

}  // namespace ember::hud
