#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace ember {
class AudioClip;
class ParticleSystem;
class Text;
class Timeline;
class VideoPlayer;
struct VideoClip;
namespace kits {
class VehicleController;
}
}  // namespace ember
class DemoCutscene;

/// A stain to scan with the magnifier. The interaction rules offer it while
/// it is looked at within reach; the scan marks it and raises onScanned.
class ScanAbles : public ember::Component {
 public:
  bool Scaned = false;
  bool CanScan = false;
  ember::Ref<ember::Object> Selected;  // its highlight marker
  float IntereactionDistanc = 2;
  ember::Ref<DemoCutscene> cutscene;  // the forced look while scanning
  bool Hand = false, Foot = false;
  ember::Ref<ember::ParticleSystem> Field;  // taken from the third child when unset
  /// Raised once the scan has marked it.
  ember::Event<> onScanned;

  void OnEnable() override;
  void Intereacted();
  void UnIntereactive();
  void DisableSelect();
};

/// A numbered evidence marker; each one enabled takes the next number.
class Marker : public ember::Component {
 public:
  ember::Ref<ember::Text> MarkerNumber;
  void OnEnable() override;
  void OnCollisionEnter(const ember::Collision& collision) override;
};

/// The controller of one crime-scene level. Levelno 1 to 3 picks the script;
/// the scene binds its operations to triggers, buttons and item events. Getting
/// in or out of the car, the call button's own action and the objective zones
/// advance nothing here: each step comes from one of these bindings.
///
/// Level 1 (a drive, then the house):
///   1  the first way-point zone on the road      ObjectiveCheck
///   2  the way-point zone at the house            ObjectiveCheck
///   3, 4  the front-door zone                     PlayCutscene(0): 3 as it starts,
///         4 as it ends; the cut-scene switches the stains on, so no print can be
///         scanned (and no print task done) before the search
///   5  both print tasks done                      ScanUpdate after each scan
///   6  the last evidence item into the inventory  ObjectiveCheck (the items
///         cannot be held before 6, so none is dropped or laid out early)
///   7  every put-back place filled on the table   PutBacksCheck per put-back
///   8  the end of the criminal video              ObjectiveCheck
///   9  the call button                            ObjectiveCheck
/// Levels 2 and 3 (on foot from the car):
///   1, 2  the way-point zones to the scene; 2 parks the car at CarPos and places
///         the player, wherever the car was left
///   3, 4  the door                                PlayCutscene(0); 3 shows the
///         evidence and the stains
///   5  both print tasks done                      ScanUpdate after each scan
///   6  the last evidence item into the inventory  ObjectiveCheck
///   7  the way-point zone the collecting leads to ObjectiveCheck; it takes the
///         player to the evidence table, where the items may now be held
///   8  every put-back place filled                PutBacksCheck per put-back
///   9  the end of the criminal video              ObjectiveCheck
///   10 the call button                            ObjectiveCheck
/// TotalPutBacks is the number of put-back places; a docked item stays docked,
/// so no place is counted twice. A finished scan counts one hand or foot print
/// by the stain's flag, then runs ScanUpdate: the stains of AllScanAbles are
/// heard as the level starts.
class Level : public ember::Component {
 public:
  int32_t Levelno = 0;
  ember::Ref<ember::kits::VehicleController> CurrentCar;
  ember::Ref<ember::Object> CarPos;
  ember::Ref<ember::Object> DummyCar;
  std::vector<ember::Ref<ember::Object>> PlayerPos;
  std::vector<ember::Ref<ember::Object>> WayPoints;
  std::vector<ember::Ref<ember::Object>> AllCollectables;
  std::vector<ember::Ref<ember::Object>> AllScanAbles;
  std::shared_ptr<ember::VideoClip> ScanninngVideo;
  ember::Ref<ember::VideoPlayer> videoPlayer;
  std::shared_ptr<ember::AudioClip> VideoSound;
  std::vector<ember::Ref<ember::Timeline>> Scenes;
  ember::Ref<ember::Timeline> LastScene;
  std::vector<std::shared_ptr<ember::AudioClip>> TasksVoices;
  ember::Ref<ember::Object> cutscenForCriminal;
  std::vector<std::string> ObjectiveTexts;
  ember::Ref<ember::Object> CriminalImage;
  ember::Ref<ember::Object> VideoPlayer;
  ember::Ref<ember::Object> CollectableTutorial;
  bool Collectedtutorial = false;
  ember::Ref<ember::Object> TaskList;
  ember::Ref<ember::Text> HandCounter, FootCounter;
  ember::Ref<ember::Object> CompleteHandtxt, CompleteFoottxt;
  ember::Ref<ember::Object> TutorialTexts;
  int32_t HandCounts = 0, FootCounts = 0;
  int32_t TotalHandCount = 0, TotalFootCount = 0;
  int32_t ObjectiveCount = 0;
  int32_t TotalTasks = 0, CompleteedTasks = 0;
  int32_t TotalPutBacks = 0, CurrentPutbacks = 0;
  bool handDone = false, FootDone = false;
  bool unhighlight = false;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void ObjectiveCheck();
  void PlayCutscene(int i);
  void PutBacksCheck();
  void taskChecker();
  void ScanUpdate();
  void ChangeObjectiveColor(ember::Object& txt);
  void MenuIndicator();
  void TutorialPicked();
  void SpawnMarker(ember::Object& pos);
  void AdLoading();
  void InitializePlayerData();
  void SetPlayeerPositionandRotation(ember::Object& pos);

 private:
  ember::Routine LevelStart();
  ember::Routine CriminalVideo();
  ember::Routine ShowLastObjective();
  ember::Routine ArrestScene();
  ember::Routine CutsceneByIndex(int i);
  void Step(int count);
  void ParkCar();
  void CountScan(ScanAbles& stain);
  void Highlight();

  std::vector<std::pair<ember::Ref<ScanAbles>, int>> heard_;
};
