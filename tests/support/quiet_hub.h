#pragma once
#include "engine/core/world.h"
#include "game/gameplay/game_manager.h"
#include "game/gameplay/level_manager.h"
#include "game/gameplay/typing_effect.h"

namespace ember::test {

/// A gameplay hub that only holds fields: its own start-up is kept off so a
/// test can set the flags it needs. Its typewriter records the objective texts.
struct QuietHub {
  GameManager* hub = nullptr;
  LevelManager* level = nullptr;

  explicit QuietHub(World& world, int arrows = 4) {
    Object& object = world.CreateObject("GameManager");
    hub = &object.AddComponent<GameManager>();
    hub->SetEnabled(false);
    hub->Typer = object.AddComponent<TypingEffect>();
    Object& levelObject = world.CreateObject("LevelManager");
    level = &levelObject.AddComponent<LevelManager>();
    level->SetEnabled(false);
    for (int i = 0; i < arrows; ++i) {
      Object& arrow = world.CreateObject("Arrow", &levelObject);
      arrow.SetActive(false);
      level->arrows.push_back(arrow);
    }
    hub->levelManager = level;
  }
  std::string Objective() const { return hub->Typer->Currenttext; }
};

}  // namespace ember::test
