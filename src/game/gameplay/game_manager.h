#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/gameplay/bag_fields.h"
#include "game/gameplay/crafting_fields.h"
#include "game/gameplay/equipment_fields.h"
#include "game/gameplay/hub_fields.h"
#include "game/gameplay/objective_fields.h"
#include "game/gameplay/weapon_fields.h"

/// The hub of the gameplay scene. One class, many families of members: each
/// family keeps its fields in a struct of its own header and its operations in
/// a .cpp of its own (hub.cpp, objective.cpp, bag.cpp, crafting.cpp, ...).
/// The world, weapons, interactables and level modes reach it through Instance.
class GameManager : public ember::Component,
                    public HubFields,
                    public ObjectiveFields,
                    public BagFields,
                    public CraftingFields,
                    public EquipmentFields,
                    public WeaponFields {
 public:
  /// The hub of the live gameplay scene; empty once its scene has ended.
  static inline ember::Ref<GameManager> Instance;

  // --- hub: start-up, per-frame checks, minute timer, pause, exits, mute, rewards (hub.cpp) ---

  // --- objective panel and notices (objective.cpp) ---

  // --- bag and carried resources (bag.cpp) ---

  // --- crafting (crafting.cpp) ---

  // --- equipment, weapon unlocks, guns data (equipment.cpp) ---

  // --- forest weapons (weapons.cpp) ---
};
