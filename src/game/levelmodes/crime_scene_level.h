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
/// the scene binds its operations to triggers, buttons and item events.
///
/// What advances each level (the scene's bindings):
///   1: the car's arrival zone, its PlayCutscene (the scene at the door, two
///      steps), the tutorial item picked, every put-back done, both print
///      tasks done, the video's end, the arrest trigger after the call.
///   2, 3: the way-point zones on foot and by car, the door's PlayCutscene,
///      the put-backs, the print tasks, the video, the call.
/// A finished scan counts one hand or foot print by the stain's flag, then
/// runs ScanUpdate: the stains of AllScanAbles are heard as the level starts.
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
  void StepLevel1(int count);
  void StepLevel2And3(int count);
  void CountScan(ScanAbles& stain);
  void Highlight();

  std::vector<std::pair<ember::Ref<ScanAbles>, int>> heard_;
};
