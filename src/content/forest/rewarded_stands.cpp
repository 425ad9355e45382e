#include "content/forest/rewarded_stands.h"

#include <fmt/format.h>

#include "content/models/catalogue.h"
#include "content/models/model.h"
#include "content/models/shapes.h"
#include "content/palette.h"
#include "content/widgets/widgets.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/gameplay/game_manager.h"
#include "game/world/rewarded_item.h"

namespace ember::forest {
namespace {

namespace pal = palette;

MeshData FireAxe() {
  models::Model m;
  m.Add(models::Cylinder(0.025f, 0.022f, 0.9f, 6, pal::kWoodLight), {0, 0, 0});
  m.Add(models::Box({0.05f, 0.14f, 0.22f}, Rgb(0xb8321e), 0.01f), {0, 0.82f, 0.09f});
  m.Add(models::Box({0.02f, 0.16f, 0.05f}, pal::kStoneLight), {0, 0.82f, 0.215f});
  m.Add(models::Cone(0.035f, 0.12f, 4, pal::kIron), {0, 0.86f, -0.02f}, {-90, 0, 0});
  return m.Finish();
}

MeshData Shotgun() {
  models::Model m;
  m.Add(models::Cylinder(0.02f, 0.02f, 0.62f, 8, pal::kIron), {0, 0.32f, 0});
  m.Add(models::Box({0.06f, 0.08f, 0.3f}, pal::kIron, 0.01f), {0, 0.26f, -0.16f}, {90, 0, 0});
  m.Add(models::Box({0.05f, 0.09f, 0.32f}, pal::kWood, 0.015f), {0, 0.05f, -0.02f}, {80, 0, 0});
  m.Add(models::Box({0.05f, 0.05f, 0.16f}, pal::kWoodLight, 0.01f), {0, 0.55f, 0.03f}, {90, 0, 0});
  return m.Finish();
}

// The zone reaches 2 m out from the stump, so that a player inside it stands
// back far enough to see the prize and read the sign over it.
constexpr float kZoneSide = 4;
constexpr float kSignHeight = 1.95f;  // metres: just over the prize, low enough to read from the zone

struct StandInfo {
  const char* anchor;
  const char* name;
  RewItemType type;
  int idx;
  MeshData (*model)();
};
constexpr StandInfo kStands[] = {
    {"AxeStand", "Fire Axe", RewItemType::Axe, 2, FireAxe},
    {"GunStand", "Shotgun", RewItemType::Gun, 1, Shotgun},
};

/// The sign over a stand: a world canvas 1.3 m wide that faces the player.
RewardedItem& AddSign(Object& stand, RewardedItem& item, const char* name) {
  Object& sign = AddBillboard(stand, "Sign", {0, kSignHeight, 0}, {320, 150}, 0.004f).Owner();

  UiRect& plate = AddBox(sign, "Plate").Stretch(0, 60, 0, 0);
  Image& face = plate.Owner().AddComponent<Image>();
  face.color = Rgb(0x141a26, 0.85f);
  face.cornerRadius = 22;
  UiRect& bar = AddBox(plate.Owner(), "Bar").Stretch(14, 52, 14, 12);
  Image& fill = bar.Owner().AddComponent<Image>();
  fill.color = Rgb(0xffa040);
  fill.cornerRadius = 10;
  fill.fill = Image::Fill::Horizontal;
  fill.fillAmount = 0;
  UiRect& count = AddBox(plate.Owner(), "Count").Stretch(14, 6, 14, 40);
  Text& label = AddLabel(count.Owner(), "0/0", 34, FontStyle::Bold);

  // The prompt has a plate of its own: bare text over a bright sky cannot be read.
  UiRect& prompt = AddBox(sign, "Prompt").Stretch(0, 0, 0, 96);
  Image& promptFace = prompt.Owner().AddComponent<Image>();
  promptFace.color = face.color;
  promptFace.cornerRadius = 18;
  UiRect& promptText = AddBox(prompt.Owner(), "Text").Stretch(12, 4, 12, 4);
  Text& words = AddLabel(promptText.Owner(), fmt::format("Stay to watch an ad for the {}", name), 24, FontStyle::Medium,
                         Rgb(0xffd9a0));
  words.bestFit = true;
  words.minSize = 16;
  item.Filer = fill;
  item.CurrentRewardNumber = label;
  item.RewardUi = prompt.Owner();
  return item;
}

}  // namespace

void BuildRewardedStands(Object& camp, GameManager& hub) {
  World& world = camp.GetWorld();
  Object& group = world.CreateObject("RewardedWeapons", &camp);
  for (const StandInfo& s : kStands) {
    Object& stand = world.CreateObject(s.anchor, &group);
    const Transform& at = camp.FindChild(std::string("Anchors/") + s.anchor)->transform;
    stand.transform.SetLocalPosition(at.LocalPosition());
    stand.transform.SetLocalEulerAngles({0, 30, 0});
    // The prize stands upright on a stump, where it catches the eye.
    Object& rack = world.CreateObject("Stump", &stand);
    rack.transform.SetLocalScale(glm::vec3(0.8f));
    auto& rackRenderer = rack.AddComponent<MeshRenderer>();
    rackRenderer.mesh = models::ModelMesh(world, "Stump");
    rackRenderer.material = camp.FindChild("FirePit")->GetComponent<MeshRenderer>()->material;
    // Solid, so that the player stops at the stump instead of walking through the prize.
    const Bounds stump = rackRenderer.mesh->LocalBounds();
    auto& block = rack.AddComponent<BoxCollider>();
    block.size = stump.Size() + glm::vec3(0.3f, 1.2f, 0.3f);
    block.center = stump.Center() + glm::vec3(0, 0.6f, 0);
    Object& item = world.CreateObject("Item", &stand);
    item.transform.SetLocalPosition({0, rackRenderer.mesh->LocalBounds().max.y * 0.8f, 0});
    item.transform.SetLocalEulerAngles({0, 0, -8});
    item.transform.SetLocalScale(glm::vec3(1.3f));
    auto& itemRenderer = item.AddComponent<MeshRenderer>();
    itemRenderer.mesh = std::make_shared<Mesh>(s.model(), s.name);
    itemRenderer.material = rackRenderer.material;
    auto& zone = stand.AddComponent<BoxCollider>();
    zone.size = {kZoneSide, 2, kZoneSide};
    zone.center = {0, 1, 0};
    zone.isTrigger = true;
    auto& reward = stand.AddComponent<RewardedItem>();
    reward.ItemType = s.type;
    reward.Idx = s.idx;
    reward.FillInSec = 3;
    AddSign(stand, reward, s.name);
  }
  group.SetActive(false);
  hub.RewardedWeapons = group;
}

}  // namespace ember::forest
