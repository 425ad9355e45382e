#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class Collider;
class Image;
class Text;
namespace kits {
class VehicleController;
}
}  // namespace ember

class AiSpawner;

/// The garage mode's level controller: five short levels around the workshop,
/// picked by LevelNo. The hub's talk, door and call buttons and the load-out,
/// tow and photo zones reach it through GameManager::CurreentLevel.
///
/// What moves each level on (ObjectiveCheck):
///  1  the dealer's first line (StartTalking) -> 1; the car's door opened
///     (OpenCarDoor) -> 2; the tow zone's animation ending -> 3; the dealer's
///     talk zone (a binding) -> 4; the purchase button -> 5; getting into the
///     car -> 6 ... 8 by the bindings of the drive; the load-out zone wins.
///  2  walking into the workshop -> 1 (the grinder offered); the rust ground
///     off brings the paint gun (no step); the paint coverage full wins.
///  3  the paint coverage full -> 1; every part put back -> 2 and the win.
///  4  the walk to the car -> 1 and 2; every patch foamed -> 3; every patch
///     watered -> 4; each photo -> 5 and 6, the second one wins.
///  5  the walk to the car -> 1 and 2; accepting an offer wins.
class GameLevel : public ember::Component {
 public:
  int32_t LevelNo = 1;
  std::vector<ember::Ref<ember::Object>> PlayerPos;  // [0] start, [1] after arriving
  std::vector<ember::Ref<ember::Object>> CarPos;     // level 1's two places of the car
  ember::Ref<ember::kits::VehicleController> CurrentCar;
  std::vector<ember::Ref<ember::Object>> Arrows;
  std::vector<std::string> Objectives;
  ember::Ref<ember::Image> paintFiller;  // its parent is the bar's panel
  ember::Ref<ember::Object> Dealer;
  std::vector<std::string> TalkingStrings;
  ember::Ref<ember::Object> DummyCar;
  ember::Ref<ember::Object> CarToeAnimation, CarLoadOutAnim;
  int32_t ObjectiveCount = 0;
  int32_t PutbackCount = 0, totalPutBback = 0;
  float TotalFoam = 0, CurrentFoam = 0;
  bool IsWin = false;
  ember::Ref<ember::Object> Grinder, PaintMachine, FoamGun, WaterGun;
  std::vector<ember::Ref<ember::Object>> AllFoams;
  std::vector<ember::Ref<ember::Object>> Pickups;
  ember::Ref<ember::Object> Waterbtn, FoamBtn, CameraBtn;
  ember::Ref<ember::Object> PicOne, PicTwo;
  ember::Ref<AiSpawner> spawner;
  ember::Ref<ember::Object> OrderPanal, TalkBtn;
  ember::Ref<ember::Text> OrderPrice;
  std::vector<int32_t> Prices;
  ember::Ref<ember::Object> Putpos;
  int32_t picCount = 0;

  void Start() override;
  void Update() override;

  void ObjectiveCheck();
  void PutBacksCheck();
  void FoamCheck();
  void PickUpObject(ember::Object& Obj);
  void PutPosSet(ember::Object& pos);
  void PutObject(ember::Object& obj);
  void LoadOut();
  void CarToe();
  void CameraPhoto(ember::Object& LookPos);
  void CaptureButton();
  void UploadImage();
  void ClickUndock();
  void OpenOrder();
  void AcceptOrder();
  void RejectOrder();
  void SetPlayeerPositionandRotation(ember::Object& pos);
  /// The foam phase of level 4 is over: the patches take water now.
  bool Washing() const;

 private:
  ember::Routine StartRoutineOfLevel();
  ember::Routine LoadingOut();
  ember::Routine Towing();
  ember::Routine ShowPhoto(int count);
  ember::Routine Uploading();
  ember::Routine WaitingForCustomer();
  void Level1Step(int step);
  void Level2Step(int step);
  void Level3Step(int step);
  void Level4Step(int step);
  void Level5Step(int step);
  void Arrow(size_t index, bool on);
  void Objective(size_t index);
  void PlayerTo(size_t index);
  void RigOn();
  void LookAt(const glm::vec3& point);
  void Pickable(const ember::Ref<ember::Object>& tool, bool on);
  void PaintBar(bool on);
  void Win(float delay);
};

/// One patch of dirt on the car: foamed once in the foam phase, washed off
/// once in the water phase (its collider goes with the water).
class Foam : public ember::Component {
 public:
  ember::Ref<ember::Object> foamModel;
  ember::Ref<ember::Object> HighlightedFoam;
  bool Checked = false;

  void Start() override;
  void OnTriggerEnter(ember::Collider& other) override;
  void OnTriggerStay(ember::Collider& other) override;

 private:
  void Touched(ember::Collider& other);
};

/// Brings the customer of level 5: a copy of one of its templates, chosen at
/// random, where the template stands.
class AiSpawner : public ember::Component {
 public:
  std::vector<std::string> Ais;  // template names
  ember::Ref<ember::Object> CurrentAi;

  void OnEnable() override { SpawnAi(); }
  void SpawnAi();
};
