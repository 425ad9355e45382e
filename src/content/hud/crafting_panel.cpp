/*
 * Builds the crafting table's screen, hidden: a grid of twelve recipe buttons, the wood and metal
 * stock above it, and an inspector for the selected recipe at the right. The parts that change
 * during play are handed to the GameManager, whose methods the buttons call. Pictures come from a
 * booth through callbacks, so images start clear and are filled in when theirs is drawn. The
 * recipe index ties it all together: the looks, infos, renders and buttons are all kept in the
 * same order, and a click passes that index to UiUpdate.
 */
#include <array>

#include "content/hud/hud_parts.h"
#include "content/hud/item_models.h"
#include "content/hud/item_pictures.h"
#include "content/models/catalogue.h"
#include "content/player/hand_models.h"
#include "content/widgets/palette.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_release.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/tuorial_script.h"

namespace ember::hud {
namespace {

/// What the table shows of each recipe, by recipe index.
struct RecipeLook {
  // Also names the recipe's cell object and its shot in the booth.
  const char* name;
  const char* info;
  // A plain function pointer: a lambda without captures converts to it, so a row can fix an
  // argument, as GunModel(0) does.
  MeshData (*model)();
  glm::vec3 euler;
};
// A row's position is its recipe index, so rows cannot be reordered on their own: index 4, the
// axe, is tested for by number below. With fewer than twelve rows this would still compile, but
// the rest would hold a null model that the grid loop calls.
const std::array<RecipeLook, 12> kRecipeLooks = {{
    {"Pistol", "A pistol of scrap and wood. Comes loaded.", [] { return player::GunModel(0); }, {0, 90, 0}},
    {"Bullets", "Another box of rounds for the pistol.", BulletsModel, {0, 20, 0}},
    {"Bed", "A bed by the fire. Sleep through the night.", models::Bedroll, {0, 30, 0}},
    {"Torch Light", "Shine it on a monster to drive it off.", player::TorchModel, {90, 0, 30}},
    {"Good Axe", "A sharper axe: fells trees, fights back.", [] { return player::AxeModel(1); }, {0, 0, -35}},
    {"Shotgun Ammo", "Refill the pump shotgun by watching ads.", [] { return player::GunModel(1); }, {0, 90, 0}},
    {"Double Barrel Ammo", "Refill the double barrel by watching ads.", [] { return player::GunModel(2); }, {0, 90, 0}},
    {"AK47 Ammo", "Refill the AK47 by watching ads.", [] { return player::GunModel(3); }, {0, 90, 0}},
    {"Rifle Ammo", "Refill the scoped rifle by watching ads.", [] { return player::GunModel(4); }, {0, 90, 0}},
    {"Traps", "Traps around the camp catch what comes close.", BearTrapModel, {-50, 20, 0}},
    {"Fishing Rod", "Fish on the corners of the lake.", player::RodModel, {0, 0, -50}},
    {"Wooden Fence", "A fence all round the camp.", models::FenceSegment, {0, 25, 0}},
}};

constexpr glm::vec2 kPanelSize{1320, 900};
// The pitch leaves 20 between cells. The height is the 176 square plus 50 for the name under it.
// Four columns end at 40 + 3 * 196 + 176 = 804, just short of the inspector's left edge at 1320 -
// 40 - 460 = 820.
constexpr float kCell = 176, kPitch = 196, kCellHigh = 226;
constexpr float kGridLeft = 40, kGridTop = 130;

/// Shows a picture once it is drawn; clear until then.
void ShowWhenDrawn(PictureBooth& booth, size_t shot, Image& image) {
  // An image without a texture is filled with its colour, so opaque white would show as a blank
  // square until the picture comes.
  image.color = Color(1, 1, 1, 0);
  // The picture may come after the image is gone, so the callback holds a Ref and tests it before
  // use.
  Ref<Image> target = image;
  OnPicture(booth, shot, [target](std::shared_ptr<Texture> picture) {
    if (!target) return;
    target->texture = std::move(picture);
    target->color = Color(1, 1, 1, 1);
  });
}

Text& AddStock(Object& parent, const char* name, glm::vec2 at, PictureBooth& booth, size_t shot) {
  UiRect& box = AddBox(parent, name).Anchor({1, 0}, at, {220, 84});
  Image& back = box.Owner().AddComponent<Image>();
  back.color = palette::kSecondary;
  // Half the height of 84, which rounds the ends into a pill.
  back.cornerRadius = 42;
  back.raycastTarget = false;
  UiRect& pictureBox = AddBox(box.Owner(), "Picture").Anchor({0, 0.5f}, {8, 0}, {76, 76});
  Image& picture = pictureBox.Owner().AddComponent<Image>();
  picture.raycastTarget = false;
  ShowWhenDrawn(booth, shot, picture);
  // The picture ends at 8 + 76 = 84, so the count starts 12 past it.
  UiRect& count = AddBox(box.Owner(), "Count").Stretch(96, 8, 18, 8);
  return AddLabel(count.Owner(), "0", 46, FontStyle::Bold, palette::kText);
}

}  // namespace

// Call it once for a GameManager: the lists of infos, renders and buttons are appended to, not
// cleared. A second call would put its buttons at 12 to 23 while their clicks and pictures still
// used 0 to 11.
void BuildCraftingPanel(Canvas& canvas, GameManager& hub) {
  World& world = canvas.GetWorld();
  Ref<GameManager> self = hub;
  PictureBooth& booth = Booth(world);

  UiRect& root = AddBox(canvas.Owner(), "CraftingPanal").Stretch();
  Image& backdrop = root.Owner().AddComponent<Image>();
  backdrop.color = palette::kBackdrop;
  root.Owner().AddComponent<PointerRelease>();
  auto& tutorial = root.Owner().AddComponent<TuorialScript>();
  Ref<TuorialScript> hooks = tutorial;
  hub.CraftingPanal = root.Owner();

  UiRect& panel = AddBox(root.Owner(), "Panel").Anchor({0.5f, 0.5f}, {0, 0}, kPanelSize);
  AddPanelFace(panel.Owner());
  Object& p = panel.Owner();

  UiRect& titleBox = AddBox(p, "Title").Anchor({0, 0}, {50, 34}, {520, 80});
  Text& title = AddLabel(titleBox.Owner(), "Crafting", 66, FontStyle::Bold, palette::kAccentGlow);
  title.align = TextAlign::Left;

  // Stock in the table: wood and metal, with their pictures.
  const size_t logShot = AddPicture(booth, {"LogsPicture", player::LogsModel(), {0, 30, 0}}, 128);
  // Both shots are used twice, for the stock here and for the recipe's cost in the inspector, so
  // their indices are kept.
  const size_t metalShot = AddPicture(booth, {"MetalPicture", MetalPieceModel(0), {0, 30, 0}}, 128);
  hub.MyWood = AddStock(p, "MyWood", {-420, 34}, booth, logShot);
  hub.MyIron = AddStock(p, "MyIron", {-180, 34}, booth, metalShot);

  ButtonWidget close = AddIconButton(
      p, Icon::Close, [self] { self->CloseCrafting(); }, Key::Escape);
  close.root->GetComponent<UiRect>()->Anchor({1, 0}, {16, -16}, {112, 112});

  // The twelve recipes, four to a row.
  for (int i = 0; i < 12; ++i) {
    const RecipeLook& look = kRecipeLooks[static_cast<size_t>(i)];
    const int row = i / 4, column = i % 4;
    // Recipe 6, for example, is in row 1, column 2, at x = 40 + 2 * 196 = 432 and y = 130 + 226 =
    // 356.
    const glm::vec2 at{kGridLeft + static_cast<float>(column) * kPitch, kGridTop + static_cast<float>(row) * kCellHigh};
    UiRect& cell = AddBox(p, look.name).Anchor({0, 0}, at, {kCell, kCellHigh});
    UiRect& backBox = AddBox(cell.Owner(), "Back").Anchor({0.5f, 0}, {0, 0}, {kCell, kCell});
    Image& back = AddPanelFace(backBox.Owner(), 30, palette::kSecondary);
    back.raycastTarget = false;

    // The button is the picture; its children by position: the crafted
    // cover, the crafted mark, and for the axe the tutorial's pointer.
    UiRect& buttonBox = AddBox(cell.Owner(), "Button").Anchor({0.5f, 0}, {0, 8}, {kCell - 16, kCell - 16});
    Image& picture = buttonBox.Owner().AddComponent<Image>();
    const size_t shot = AddPicture(booth, {look.name, look.model(), look.euler});
    ShowWhenDrawn(booth, shot, picture);
    const size_t recipe = static_cast<size_t>(i);
    hub.ItemInfos.push_back(look.info);
    // The slot has to exist before the callback is registered, or a picture that came at once
    // would fail the size test and be dropped. Writing by index also keeps the order right
    // whichever picture is finished first.
    hub.ItemsRenders.emplace_back();
    OnPicture(booth, shot, [self, recipe](std::shared_ptr<Texture> texture) {
      if (self && recipe < self->ItemsRenders.size()) self->ItemsRenders[recipe] = std::move(texture);
    });
    Button& button = buttonBox.Owner().AddComponent<Button>();
    button.onClick.AddListener([self, i, hooks] {
      self->UiUpdate(i);
      // Only the axe's click is passed on to the tutorial, after the inspector has been updated
      // for it.
      if (i == 4 && hooks) hooks->OpenCraftingtable();
    });
    hub.ItemsButtons.push_back(button);

    // Cover, mark and pointer become children 0, 1 and 2 of the button in the order they are made.
    // Add any new child after them, or a look-up by position finds the wrong object.
    UiRect& cover = AddBox(buttonBox.Owner(), "Cover").Anchor({0.5f, 1}, {0, -10}, {150, 40});
    Image& coverFace = cover.Owner().AddComponent<Image>();
    coverFace.color = palette::kGood;
    coverFace.cornerRadius = 20;
    coverFace.raycastTarget = false;
    AddLabel(cover.Owner(), "CRAFTED", 24, FontStyle::Bold, palette::kTextOnAccent);
    cover.Owner().SetActive(false);
    UiRect& mark = AddBox(buttonBox.Owner(), "Mark").Anchor({1, 0}, {6, -6}, {52, 52});
    Image& markFace = mark.Owner().AddComponent<Image>();
    markFace.color = palette::kGood;
    // Half of 52, which makes the mark a circle.
    markFace.cornerRadius = 26;
    markFace.raycastTarget = false;
    UiRect& check = AddBox(mark.Owner(), "Check").Stretch(8, 8, 8, 8);
    IconImage& checkGlyph = check.Owner().AddComponent<IconImage>();
    checkGlyph.icon = Icon::Check;
    checkGlyph.color = palette::kTextOnAccent;
    mark.Owner().SetActive(false);
    if (i == 4) {
      // From the left margin, pointing at the axe: above it, it would hide the pistol's name.
      UiRect& pointer = AddBox(buttonBox.Owner(), "Pointer").Anchor({0, 0.5f}, {-40, 0}, {60, 60});
      IconImage& arrow = pointer.Owner().AddComponent<IconImage>();
      arrow.icon = Icon::ArrowRight;
      arrow.color = palette::kAccentGlow;
      pointer.Owner().SetActive(false);
    }

    // At 188 wide the name overhangs its cell by 6 on each side and still leaves 8 to the next
    // name within the pitch of 196.
    UiRect& nameBox = AddBox(cell.Owner(), "Name").Anchor({0.5f, 1}, {0, 0}, {kCell + 12, 50});
    Text& name = AddLabel(nameBox.Owner(), look.name, 26, FontStyle::Medium, palette::kText);
    name.bestFit = true;
    name.minSize = 20;  // long names take two lines rather than shrinking out of reading
  }
  // Only the axe can be picked while the tutorial first opens the table.
  for (int i = 0; i < 12; ++i)
    if (i != 4) hub.FirstTimeDisableBtns.push_back(hub.ItemsButtons[static_cast<size_t>(i)]);

  // The selected recipe: picture, what it does, its cost, and how to get it.
  UiRect& inspector = AddBox(p, "CraftingInspector").Anchor({1, 0}, {-40, 130}, {460, 700});
  Image& inspectorFace = inspector.Owner().AddComponent<Image>();
  inspectorFace.color = palette::kSecondary;
  inspectorFace.cornerRadius = 36;
  inspectorFace.raycastTarget = false;
  Object& in = inspector.Owner();
  UiRect& pictureBox = AddBox(in, "ImagetoChange").Anchor({0.5f, 0}, {0, 24}, {256, 256});
  hub.ImagetoChange = pictureBox.Owner().AddComponent<Image>();
  hub.ImagetoChange->raycastTarget = false;
  UiRect& infoBox = AddBox(in, "InforTxt").Anchor({0.5f, 0}, {0, 296}, {420, 110});
  hub.InforTxt = AddLabel(infoBox.Owner(), "", 32, FontStyle::Medium, palette::kText);
  hub.InforTxt->bestFit = true;
  hub.InforTxt->minSize = 20;

  ButtonWidget craft = AddButton(
      in, "Craft", Icon::Craft, [self] { self->CraftItem(); }, Key::Enter);
  craft.root->GetComponent<UiRect>()->Anchor({0.5f, 1}, {0, -40}, {400, kButtonHeight});
  hub.CraftButton = craft.root;
  // The cost shows with the craft button only (refills cost nothing).
  UiRect& costs = AddBox(*craft.root, "Cost").Anchor({0.5f, 0}, {0, -112}, {420, 84});
  auto addCost = [&](const char* name, float x, size_t shot) {
    UiRect& box = AddBox(costs.Owner(), name).Anchor({0.5f, 0.5f}, {x, 0}, {190, 84});
    UiRect& picBox = AddBox(box.Owner(), "Picture").Anchor({0, 0.5f}, {0, 0}, {76, 76});
    Image& pic = picBox.Owner().AddComponent<Image>();
    pic.raycastTarget = false;
    ShowWhenDrawn(booth, shot, pic);
    UiRect& label = AddBox(box.Owner(), "Count").Stretch(84, 0, 0, 0);
    Text& text = AddLabel(label.Owner(), "0X", 44, FontStyle::Bold, palette::kAccentGlow);
    text.align = TextAlign::Left;
    // Returning the label itself would make the lambda's return type a Text by value, a copy; the
    // Ref points at the label on the screen.
    return Ref<Text>(text);
  };
  // Boxes 190 wide centred at -105 and 105 span -200 to -10 and 10 to 200, so both fit in the 420
  // row with 20 between them.
  hub.WoodCount = addCost("WoodCount", -105, logShot);
  hub.MetalCount = addCost("MetalCount", 105, metalShot);
  ButtonWidget ad = AddButton(
      in, "Watch Ad", Icon::Video, [self] { self->ShowRewardedAdFor("CraftingAd"); }, Key::Enter,
      ButtonLook::Secondary);
  ad.root->GetComponent<UiRect>()->Anchor({0.5f, 1}, {0, -40}, {400, kButtonHeight});
  hub.CraftButtonWithAd = ad.root;
  // The refill's progress, over the ad button; it shows with it.
  UiRect& progress = AddBox(*ad.root, "CraftRewardedADCount").Anchor({0.5f, 0}, {0, -96}, {400, 64});
  hub.CraftRewardedADCount = AddLabel(progress.Owner(), "", 46, FontStyle::Bold, palette::kAccentGlow);
  // This button has the same place and the same Enter key as the craft button, so the two are
  // meant to be shown one at a time.
  ad.root->SetActive(false);
  hub.CraftingInspector = in;
  // Hidden apart from the root, so that showing the table brings up the grid alone; the inspector,
  // whose picture and text are still empty, needs its own SetActive.
  in.SetActive(false);
  root.Owner().SetActive(false);
}

}  // namespace ember::hud
