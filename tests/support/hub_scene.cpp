#include "support/hub_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ember::test {

HubScene::HubScene(TestWorld& t, Options options) : t_(t) {
  if (options.prefs) options.prefs(prefs());
  t->scenes.Add("Loading", [](World&) {});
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
    hub.PausePanl = w.CreateObject("PausePanel");
    hub.PausePanl->SetActive(false);
    if (options.setup) options.setup(hub);
    hub_ = hub;
  });
  t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
  t.Frames(1);
}

std::string HubScene::Objective() const { return hub_->Typer->Typer->text; }

}  // namespace ember::test
