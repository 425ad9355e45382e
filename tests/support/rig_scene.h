#pragma once
#include <string>
#include <vector>

#include "content/player/player_rig.h"
#include "content/sound/catalogue.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/services/my_ads_functions.h"
#include "game/world/ai.h"
#include "support/test_world.h"

namespace ember::test {

/// A forest animal that writes down the damage it takes.
class WoundLog : public Ai {
 public:
  std::vector<float> hits;
  void SetDamage(int amount) override { hits.push_back(static_cast<float>(amount)); }
};

/// The hub, the ads facade and the player rig with its HUD, on flat ground,
/// looking along +z; a returning player (no first-play tutorial).
struct RigScene {
  TestWorld t;
  GameManager* hub = nullptr;
  MyAdsFunctions* ads = nullptr;
  player::PlayerRig rig;

  RigScene() {
    Prefs& prefs = t->Get<Prefs>();
    prefs.SetInt("FirstPlay", 1);
    prefs.SetInt("Axe0", 1);
    RegisterSounds(t->resources);
    t->BeginBuild();
    Object& ground = t->CreateObject("Ground");
    ground.transform.SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {400, 1, 400};
    ads = &t->CreateObject("MyAdsFunctions").AddComponent<MyAdsFunctions>();
    hub = &t->CreateObject("GameManager").AddComponent<GameManager>();
    rig = player::BuildPlayerRig(t.world(), {0, 0, 0}, 0);
    player::BuildPlayHud(t.world(), rig);
    player::BuildRigHud(t.world(), *hub, rig);
    t->EndBuild();
    t.Frames(3);
    hub->InitializeGunsData();
  }
  ~RigScene() {
    // The hub and the facade are the live ones only while this world stands.
    GameManager::Instance = nullptr;
    MyAdsFunctions::instance = nullptr;
  }
  Prefs& prefs() { return t->Get<Prefs>(); }
  playerData& hands() { return *rig.hands; }

  /// An animal `distance` metres straight ahead of the eye, tagged as the weapons expect.
  WoundLog& Animal(float distance, AIType type = AIType::Rabbit, glm::vec3 size = glm::vec3(0.6f)) {
    Object& o = t->CreateObject("Animal");
    o.tag = "Enemy";
    o.transform.SetPosition({0, 1.62f, distance});
    o.AddComponent<BoxCollider>().size = size;
    auto& log = o.AddComponent<WoundLog>();
    log.aiType = type;
    t.Frames(2);
    return log;
  }
};

}  // namespace ember::test
