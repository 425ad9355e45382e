#include "content/checkpoint/checkpoint_scene.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/ads/ads_content.h"
#include "content/checkpoint/cast.h"
#include "content/checkpoint/cutscenes.h"
#include "content/checkpoint/level_hud.h"
#include "content/checkpoint/levels.h"
#include "content/checkpoint/outbreak_plan.h"
#include "content/checkpoint/places.h"
#include "content/checkpoint/tools.h"
#include "content/player/level_player.h"
#include "content/player/player_rig.h"
#include "engine/audio/speech.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/canvas.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_ui.h"
#include "game/gameplay/typing_effect.h"
#include "game/levelmodes/level_choice.h"
#include "game/levelmodes/level_handler.h"
#include "kits/firstperson/interactable.h"
#include "kits/firstperson/interaction_manager.h"

namespace ember::checkpoint {
namespace {

constexpr int kLevelStartOrder = -20;  // the level hands the hub its player before the hub starts
constexpr int kHubStartOrder = -10;

/// A place marker: an empty object standing at (x, z) facing `yaw`.
Ref<Object> Marker(World& world, Object& parent, const std::string& name, glm::vec2 xz, float yaw, float lift = 0) {
  Object& o = world.CreateObject(name, &parent);
  o.transform.SetPosition(OnGround(xz, lift));
  o.transform.SetEulerAngles({0, yaw, 0});
  return o;
}

}  // namespace

void RegisterCheckpointSounds(World& world) {
  for (int l = 0; l < kLevelCount; ++l) {
    const LevelRow& row = Level(l);
    for (size_t k = 0; k < row.talks.size(); ++k) {
      const std::string key = fmt::format("Talk {}.{}", l + 1, k);
      if (world.resources.Has<AudioClip>(key)) continue;
      const std::string text = row.talks[k].line;
      world.resources.Add<AudioClip>(key, [key, text] { return Speech::Say(key, text); });
    }
  }
}

void BuildCheckpointGamePlay(World& world) {
  const int level = LevelToPlay(world.Get<Prefs>().GetInt("CurrentLevel"), kLevelCount);
  const LevelRow& row = Level(level);
  ads::BuildAdsServices(world, true);

  Object& hubObject = world.CreateObject("GameManager");
  GameManager& hub = hubObject.AddComponent<GameManager>();
  hub.startOrder = kHubStartOrder;
  hub.Typer = hubObject.AddComponent<TypingEffect>();
  Object& levelObject = world.CreateObject("LevelHandler");
  LevelHandler& handler = levelObject.AddComponent<LevelHandler>();
  handler.startOrder = kLevelStartOrder;
  handler.LevelNo = level + 1;
  hub.CLevel = handler;

  OutbreakWorld place = BuildOutbreakWorld(world);
  hub.Env = place.root;
  const player::PlayerRig rig = player::BuildLevelPlayer(world, hub, OnGround(row.start), row.startYaw);
  Object& canvas = *hub.PlayerUiCanvas;
  LevelHud h = BuildLevelHud(world, hub, level);
  // The use button: shown while something in reach can be taken or treated.
  Ref<kits::InteractionManager> kit = rig.interaction;
  ButtonWidget use = AddButton(
      canvas, "Use", Icon::Hand, [kit] { kit->Interact(); }, Key::T, ButtonLook::Primary);
  use.root->SetName("UseBtn");
  // Wide enough for what it names ("Take thermometer") to read at a glance, on two lines if need be,
  // and clear of the middle of the right half, where a thumb starts to look round.
  use.root->GetComponent<UiRect>()->Anchor({1, 1}, {-80, -480}, {420, kButtonHeight});
  use.label->wrap = true;
  use.label->minSize = 30;
  use.root->SetActive(false);
  Ref<Object> useButton = use.root;
  Ref<Text> useLabel = use.label;
  rig.interaction->onCurrentChanged.AddListener([useButton, useLabel](kits::Interactable* current) {
    if (!useButton) return;
    useButton->SetActive(current != nullptr);
    if (current && useLabel) useLabel->SetText(current->interactionText);
  });

  // Where the player starts and where a drive leaves them.
  Object& marks = world.CreateObject("PlayerPositions");
  handler.PlayerPos = {Marker(world, marks, "Start", row.start, row.startYaw),
                       Marker(world, marks, "AfterDrive", row.after, row.afterYaw)};
  Object& arrows = world.CreateObject("Arrows");
  handler.Arrows = BuildArrows(world, arrows, row.arrows);

  // Who is there, what lies about, and the car.
  BuildCast(world, hub, handler, place, row, level);
  BuildHeldGuns(world, hub, rig);
  if (!row.queue.empty()) BuildExamination(world, hub, handler, place, rig, level);
  if (row.guns || level == 0)
    BuildRack(world, handler, place,
              level == 0 ? place::kPost + glm::vec2(2.4f, 1.2f) : row.start + glm::vec2(2.5f, 2.5f));
  if (row.car) BuildLevelCar(world, hub, handler, level);
  BuildZones(world, hub, handler, place, row, level);

  // Cut-scenes.
  if (level == 0) {
    hub.StartScene = CutScene(world, "StartScene", OpeningShots());
    AddOpeningCrowd(world, *hub.StartScene, place.props);
  }
  if (row.car) handler.StartScene = CutScene(world, "LevelStartScene", CarIntroShots(CarSpot(level)));
  handler.LastScene = CutScene(world, "LastScene", EndShots(row.car ? row.after : row.start));
  handler.REDZONE = level == 0 ? place.redZone : Ref<Object>();
  hub.ZombiBunker = place.bunker;
  place.bunker->SetActive(false);

  h.Wire(hub, handler, row);
  hub.Levels.clear();
  for (int i = 0; i < kLevelCount; ++i) hub.Levels.push_back(place.root);  // only the count is read
}

}  // namespace ember::checkpoint
