#pragma once
#include <glm/gtc/quaternion.hpp>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

/// A tree the axe can fell: the trunk shakes at each hit, tips over away from
/// the player on the last, drops its logs and two apples, leaves a stump and
/// stands up again after a pause. Its object is tagged "Enemy" so the axe reacts.
class HitAble : public ember::Component {
 public:
  std::string LogsToSpawn;    // template of one log
  std::string IronForSpawn;   // template of an iron piece, sometimes dropped outside the tutorial
  std::string ApplesToSpawn;  // template of one apple
  ember::Ref<ember::Object> SpawnPos;
  ember::Ref<ember::Object> MainObj;  // the trunk
  float RespawnTimer = 5;             // seconds from the end of the fall to the tree's return
  ember::Ref<ember::Object> WoodStampAfterBreaking;
  int HitsToKill = 3;
  int currentHits = 0;
  ember::Ref<ember::MeshRenderer> meshRenderer;
  ember::Ref<ember::Collider> objCollider;
  bool isFalling = false;
  ember::Ref<ember::Object> playerTransform;
  glm::quat defaultRotation{1, 0, 0, 0};
  ember::Ref<ember::AudioSource> IntereactSound;
  /// Chance that a felled tree also drops an iron piece (outside the tutorials).
  float IronChance = 0.25f;

  void Start() override;

  void GetHit();
  void FallTree();
  void SpawnLogsAndApples();
  void ResetObject();
  ember::Routine TempDisableCollider();

 private:
  void Fallen();
  ember::Object& Drop(const std::string& templateName, float height);
  // The hub's part (hit_able_hub.cpp): the tutorial flags, arrows and highlights.
  bool InCraftingTutorial() const;
  bool InTutorial() const;
  void HideCraftingArrow();
  static void Highlight(ember::Object& log);
};
