/*
 * Assembles the hub with its level controller, typewriter, rig and HUD objects in a registered
 * GamePlay scene, loads it at once and runs one frame. Prefs are set before the load and the setup
 * callback runs near the end of the build, so both take effect before the first frame. Objective
 * and Bag then read the hub's state back as text for comparison.
 */
#include "support/hub_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/gameplay/player_data.h"

namespace ember::test {

HubScene::HubScene(TestWorld& t, Options options) : t_(t) {
  if (options.prefs) options.prefs(prefs());
  t->scenes.Add("Loading", [](World&) {});
  // The builder keeps a copy of options and a pointer to this HubScene, so the HubScene has to
  // outlive any reload of GamePlay.
  t->scenes.Add("GamePlay", [this, options](World& w) {
    if (options.facade) w.CreateObject("MyAdsFunctions").AddComponent<MyAdsFunctions>();
    Object& hubObject = w.CreateObject("GameManager");
    auto& hub = hubObject.AddComponent<GameManager>();
    hub.startOrder = -10;
    auto& typer = hubObject.AddComponent<TypingEffect>();
    hub.Typer = typer;
    Object& label = w.CreateObject("ObjectiveText");
    typer.Typer = label.AddComponent<Text>();
    Object& panel = w.CreateObject("ObjectivePanel");
    panel.SetActive(false);
    hub.NotificationPanal = panel;
    hub.IButton = w.CreateObject("IButton");

    Object& level = w.CreateObject("LevelManager");
    auto& levelManager = level.AddComponent<LevelManager>();
    levelManager.startOrder = -20;
    for (int i = 0; i < 6; ++i) {
      Object& arrow = w.CreateObject("Arrow" + std::to_string(i), &level);
      arrow.SetActive(false);
      levelManager.arrows.push_back(arrow);
    }
    hub.levelManager = levelManager;
    hub.Spawner = w.CreateObject("Spawner").AddComponent<CreatureSpawning>();
    // The rig's hands, all lowered; the level controller hands the rig to the hub.
    Object& body = w.CreateObject("Player");
    auto& rig = body.AddComponent<playerData>();
    for (Ref<Object>* hand : {&rig.HandLog, &rig.HandWithBag, &rig.axe}) {
      *hand = w.CreateObject("Hand", &body);
      (*hand)->SetActive(false);
    }
    rig.DropPos = w.CreateObject("DropPos", &body);
    rig.Spawner = hub.Spawner;
    // A label in each counter and stock field the bag and crafting show.
    for (Ref<Text>* label : {&hub.LogCounter, &hub.ItemsInBagCounter, &hub.MyWood, &hub.MyIron, &hub.WoodCount,
                             &hub.MetalCount, &hub.CraftRewardedADCount, &hub.InforTxt})
      *label = w.CreateObject("Label").AddComponent<Text>();
    for (Ref<Object>* object : {&hub.LogToggleBtn, &hub.BagEquipBtn, &hub.DropItemButton, &hub.CraftingPanal,
                                &hub.CraftingInspector, &hub.CraftButton, &hub.CraftButtonWithAd, &hub.EquipSomething})
      *object = w.CreateObject("HudObject");
    hub.NotCraftError = w.CreateObject("NotCraftError");
    w.CreateObject("Text", hub.NotCraftError.Get()).AddComponent<Text>();
    hub.NightError = w.CreateObject("NightError");
    hub.NightError->SetActive(false);
    hub.PausePanl = w.CreateObject("PausePanel");
    hub.PausePanl->SetActive(false);
    // Called once the fields are wired, so it can replace any of them; hub_ is assigned after it,
    // so setup has to work on its argument.
    if (options.setup) options.setup(hub);
    hub_ = hub;
  });
  t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
  t.Frames(1);
}

// The first Typer is the hub's typing effect, the second the label it writes to; both must be set
// when this is called.
std::string HubScene::Objective() const { return hub_->Typer->Typer->text; }

}  // namespace ember::test

namespace ember::test {
// Entries keep the order of ItemsInsideBag. Items with idx 2, stack 5 and idx 0, stack 1 give
// "2:5,0:1"; an empty bag gives an empty string.
std::string HubScene::Bag() const {
  std::string parts;
  for (const BagItem& item : hub_->ItemsInsideBag)
    parts += (parts.empty() ? "" : ",") + std::to_string(item.idx) + ":" + std::to_string(item.stackCount);
  return parts;
}
}  // namespace ember::test
