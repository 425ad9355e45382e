/*
 * Builds a checkpoint level out of bare objects and runs its first frame, so that tests can drive
 * the hub and level controller without the full forest scene. The constructor registers the scenes
 * and loads GamePlay, whose builder fills the fields of the hub, rig, level, soldier and people by
 * hand and then runs the caller's setup. The accessors work on the references that Build stores.
 * The scene builder keeps a pointer to the CheckpointScene, which therefore has to live as long as
 * GamePlay can be loaded again.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/timeline.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/player_data.h"
#include "game/levelmodes/achivement_checker.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/gun_control.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/rules_setter.h"
#include "game/levelmodes/soldier_ai.h"
#include "game/levelmodes/timer_countdown.h"
#include "support/test_world.h"

namespace ember::test {

/// A small checkpoint level: the hub (no forest), the player rig with its
/// tool anchors and level guns, the level's controller with seven talks,
/// four arrows, the rules panel, the countdown and the end cut-scene, the
/// soldier with his two paths, and a queue of people. "Loading" is empty.
class CheckpointScene {
 public:
  struct Person {
    bool infected = false;
    bool half = false;
  };
  struct Options {
    int level = 3;
    std::vector<Person> queue;
    std::function<void(GameManager&, LevelHandler&)> setup;  // runs before the first frame
  };

  CheckpointScene(TestWorld& t, Options options) : t_(t) {
    t->scenes.Add("Loading", [](World&) {});
    // Options are copied into the builder because it can run again after the constructor has
    // returned.
    t->scenes.Add("GamePlay", [this, options](World& w) { Build(w, options); });
    t->LoadSceneNow(t->scenes.IndexOf("GamePlay"));
    t.Frames(1);
  }

  GameManager& hub() { return *hub_; }
  LevelHandler& level() { return *level_; }
  Prefs& prefs() { return t_->Get<Prefs>(); }
  AiControl& person(size_t i) { return *people_.at(i); }
  // An unset reference counts as not shown, so tests can ask about fields that were never filled.
  bool Shown(const Ref<Object>& object) const { return object && object->ActiveSelf(); }
  /// The talk panels shown now, as their indices.
  std::vector<int> Talks() const {
    // Indices come out in ascending order; an empty list means no talk is shown, and more than one
    // entry means several are shown together.
    std::vector<int> shown;
    for (size_t k = 0; k < level_->TalkingCanves.size(); ++k)
      if (level_->TalkingCanves[k]->ActiveSelf()) shown.push_back(static_cast<int>(k));
    return shown;
  }
  /// Calls the next person and waits until they stand at the checkpoint.
  void CallAndWait() {
    // The first person has 8 units to walk, from z = 12 to z = 4, and each later one starts 2
    // units further back, so this wait has to cover the longest walk a test asks for.
    hub_->CallPerson();
    t_.Advance(8);
  }

 private:
  static Object& Hidden(World& w, const std::string& name, Object* parent = nullptr) {
    Object& object = w.CreateObject(name, parent);
    object.SetActive(false);
    return object;
  }

  void Build(World& w, const Options& options) {
    Object& hubObject = w.CreateObject("GameManager");
    GameManager& hub = hubObject.AddComponent<GameManager>();
    hub.startOrder = -10;
    for (int i = 0; i < 7; ++i) hub.Levels.push_back(w.CreateObject("Level" + std::to_string(i)));
    // Each pass writes a new inactive object through the pointer into the hub's own field. They
    // share the name Panel, so tests reach them by field, not by name.
    for (Ref<Object>* panel :
         {&hub.LevelCompletePnl, &hub.LevelFailePnl, &hub.CallBtn, &hub.DecisionBtn, &hub.AchivementPnl, &hub.survivor,
          &hub.killedInfected, &hub.Killedwrong, &hub.SavedWrong, &hub.coins, &hub.FireBtn, &hub.ThrowButton,
          &hub.TempBtn, &hub.handerror, &hub.Blood, &hub.MedicalDecision, &hub.ZombiBunker, &hub.ScanFillObj})
      *panel = Hidden(w, "Panel");
    hub.KillDecision = w.CreateObject("KillDecision");
    hub.PlayerUiCanvas = w.CreateObject("PlayerUiCanvas");
    hub.PlayerCore = w.CreateObject("PlayerCore");
    hub.Playerpos = w.CreateObject("Playerpos");

    Object& body = w.CreateObject("Player");
    body.tag = "Player";
    playerData& rig = body.AddComponent<playerData>();
    Object& eye = w.CreateObject("Eye", &body);
    eye.transform.SetLocalPosition({0, 1.6f, 0});
    eye.tag = "MainCamera";
    rig.Playercamera = eye.AddComponent<Camera>();
    // The first entry names the pair type so that the braced ones after it can convert to it.
    for (auto [anchor, name] : {std::pair{&rig.ScannerPos, "ScannerPos"},
                                {&rig.ThermoMeterPos, "ThermoMeterPos"},
                                {&rig.CheckingTempPos, "CheckingTempPos"}})
      *anchor = w.CreateObject(name, &eye);
    // Relative to the eye at 1.6, this puts the point at world height 1.3 and 1 unit along z while
    // the body stands unmoved at the origin.
    rig.CheckingTempPos->transform.SetLocalPosition({0, -0.3f, 1});
    // The three guns get separate models but one camera. Their damage of 10 equals the
    // Currenthealth each person gets below.
    for (Ref<GunControl>* gun : {&rig.gun, &rig.AQM, &rig.Pistol}) {
      Object& model = Hidden(w, "LevelGun", &eye);
      *gun = model.AddComponent<GunControl>();
      (*gun)->mainCam = rig.Playercamera;
      (*gun)->BulletDmg = 10;
    }

    Object& levelObject = w.CreateObject("LevelHandler");
    LevelHandler& level = levelObject.AddComponent<LevelHandler>();
    level.LevelNo = options.level;
    for (int k = 0; k < 7; ++k) level.TalkingCanves.push_back(Hidden(w, "Talk" + std::to_string(k), &levelObject));
    for (int k = 0; k < 4; ++k) level.Arrows.push_back(Hidden(w, "Arrow" + std::to_string(k), &levelObject));
    for (int k = 0; k < 4; ++k) level.LookAts.push_back(w.CreateObject("LookAt" + std::to_string(k)));
    for (glm::vec3 at : {glm::vec3(0), glm::vec3(30, 0, 0)}) {
      Object& pos = w.CreateObject("PlayerPos");
      pos.transform.SetPosition(at);
      level.PlayerPos.push_back(pos);
    }
    level.CurrentKillTxt = w.CreateObject("CurrentKill").AddComponent<Text>();
    level.TotalKillText = w.CreateObject("TotalKill").AddComponent<Text>();
    level.KillCounter = Hidden(w, "KillCounter");
    level.Zombiesobj = Hidden(w, "Zombies");
    level.HalfInfectedCanves = Hidden(w, "HalfInfected");

    Object& rulesObject = w.CreateObject("Rules");
    RulesSetter& rules = rulesObject.AddComponent<RulesSetter>();
    rules.MainRules = Hidden(w, "MainRules", &rulesObject);
    rules.TotalSave = 3;
    level.Rules = rules;
    Object& result = w.CreateObject("Result");
    AchivementChecker& checker = result.AddComponent<AchivementChecker>();
    checker.SurvivalBlock = true;
    level.Achievement = checker;

    Object& timer = Hidden(w, "Timer");
    TimerCountdown& countdown = timer.AddComponent<TimerCountdown>();
    countdown.uiText = w.CreateObject("TimerText", &timer).AddComponent<Text>();
    level.Timer = timer;
    Object& end = Hidden(w, "LastScene");
    Timeline& lastScene = end.AddComponent<Timeline>();
    lastScene.duration = 2;
    level.LastScene = lastScene;

    // The soldier's escort walks a short way out of the lane.
    w.templates.Add("Escort", [](Object& root) { root.AddComponent<Mover>().moveSpeed = 2; });
    Object& soldierObject = w.CreateObject("Soldier");
    SoldierAi& soldier = soldierObject.AddComponent<SoldierAi>();
    soldier.Assistent = "Escort";
    // Both paths begin at the checkpoint, (0, 0, 4), and part there: KillPath goes on to x = -6,
    // SavePath to x = 6. The address comparison tells which list is being filled.
    for (auto* path : {&soldier.KillPath, &soldier.SavePath})
      for (glm::vec3 at : {glm::vec3(0, 0, 4), glm::vec3(path == &soldier.KillPath ? -6 : 6, 0, 4)}) {
        Object& point = w.CreateObject("PathPoint");
        point.transform.SetPosition(at);
        path->push_back(point);
      }
    level.CurrentSoldier = soldier;

    Object& checkpoint = w.CreateObject("Checkpoint");
    checkpoint.transform.SetPosition({0, 0, 4});
    for (size_t i = 0; i < options.queue.size(); ++i) {
      Object& personObject = w.CreateObject("Person" + std::to_string(i));
      AiControl& person = personObject.AddComponent<AiControl>();
      CapsuleCollider& shape = personObject.AddComponent<CapsuleCollider>();
      // Half the height of 1.8, so the capsule's foot rests at the person's origin.
      shape.center = {0, 0.9f, 0};
      shape.radius = 0.3f;
      shape.height = 1.8f;
      Object& start = w.CreateObject("Start");
      start.transform.SetPosition({0, 0, 12 + 2.0f * static_cast<float>(i)});
      person.startPoint = start;
      person.endPoint = checkpoint;
      person.IsInfected = options.queue[i].infected;
      person.HalfInfected = options.queue[i].half;
      person.InteractionRange = 1;
      person.Currenthealth = 10;
      // Both lists grow together, so person(i) is the same one as Ais[i] unless setup or the game
      // changes Ais.
      level.Ais.push_back(person);
      people_.push_back(&person);
    }
    hub.CLevel = level;
    // Runs after the wiring, so it can override anything set above. hub_ and level_ are assigned
    // after it, so setup has to use its arguments and not the accessors.
    if (options.setup) options.setup(hub, level);
    hub_ = hub;
    level_ = level;
  }

  TestWorld& t_;
  Ref<GameManager> hub_;
  Ref<LevelHandler> level_;
  // Plain pointers into the world, usable only while the people's components exist.
  std::vector<AiControl*> people_;
};

}  // namespace ember::test
