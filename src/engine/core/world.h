#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/time.h"

namespace ember {

class World;

/// An engine service that lives as long as its world: physics, audio, drawing.
/// Hooks run in ascending Order() within each phase of the frame.
class System {
 public:
  explicit System(World& world) : world_(world) {}
  virtual ~System() = default;
  virtual int Order() const { return 0; }
  virtual void BeginFrame() {}             // before Start and the fixed steps (input)
  virtual void FixedStep(float /*dt*/) {}  // after the components' FixedUpdate
  virtual void LateFrame() {}              // after LateUpdate (animation, tweens, audio)
  virtual void Render() {}                 // drawing, when there is a window
  virtual void EndFrame() {}               // after destruction and scene loads (prefs)
  virtual void SceneUnloaded() {}
  virtual void Paused(bool /*paused*/) {}
  virtual void FocusChanged(bool /*focused*/) {}
  virtual void Shutdown() {}
  World& GetWorld() const { return world_; }

 private:
  World& world_;
};

struct WorldOptions {
  uint64_t seed = 1;
  std::shared_ptr<WallClock> clock;  // the machine's clock when empty
};

/// One running game: objects, the frame loop, scenes, time and randomness.
class World {
  /// Declared before every other member, so that it goes after them all:
  /// what the world freed goes back to the system with it.
  struct FreedPages {
    ~FreedPages();
  } freedPages_;

 public:
  explicit World(const WorldOptions& options = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time time;
  Random random;
  Templates templates;
  Resources resources;
  SceneList scenes;
  const WallClock& Clock() const { return *clock_; }

  // --- objects ---------------------------------------------------------
  /// Created objects wake (Awake, OnEnable) at the end of the current build, or
  /// at the next phase of the frame when no build is open.
  Object& CreateObject(std::string name, Object* parent = nullptr);
  /// Copies a template: named after it plus " (Clone)", awake before it returns.
  Object& Instantiate(const std::string& templateName, Object* parent = nullptr);
  /// Builds objects in one go: nothing wakes until the outermost build ends.
  void BeginBuild();
  void EndBuild();
  /// Takes effect at the end of the frame.
  void Destroy(Object& object);
  void Destroy(Component& component);
  void DontDestroyOnLoad(Object& object);
  const std::vector<Object*>& Roots() const { return roots_; }
  size_t ObjectCount() const { return objects_.size(); }

  Object* Find(std::string_view path) const;
  Object* FindWithTag(std::string_view tag) const;
  std::vector<Object*> FindAllWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // --- scenes ----------------------------------------------------------
  /// Loads at the end of the frame: every object not kept is destroyed first.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  /// Loads at once; for start-up and tests.
  void LoadSceneNow(int buildIndex);
  const std::string& ActiveSceneName() const { return activeScene_; }
  int ActiveSceneIndex() const { return activeSceneIndex_; }
  /// Scenes built so far: tells a frame that loaded one from the frames of play.
  uint64_t SceneLoads() const { return sceneLoads_; }
  bool SceneLoadPending() const { return pendingScene_ >= 0; }

  // --- the frame -------------------------------------------------------
  /// Advances by one frame of `realSeconds`.
  void Frame(float realSeconds);
  void SetPaused(bool paused);
  void SetFocus(bool focused);
  bool Paused() const { return paused_; }
  bool Focused() const { return focused_; }
  /// Asks the application to end after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  /// When false the frame skips drawing: automated play draws only the frames it keeps.
  bool drawFrames = true;
  /// Tells every component the application quits, then every system.
  void Shutdown();

  /// Runs a callback of a component; what it throws is logged with its path.
  template <class F>
  void Call(Component& component, F&& f);

  // --- systems ---------------------------------------------------------
  template <class S>
  S& Get();
  template <class S>
  S* FindSystem() const;

  // For the scheduler and components; not for game code.
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  bool RoutineRunning(RoutineId id) const;
  size_t RoutineCount() const;
  void ScheduleCall(Component& owner, std::string key, std::function<void()> call, float delay, float rate);
  void CancelCalls(const Component& owner, const std::string& key);
  bool CallPending(const Component& owner, const std::string& key) const;
  void Attached(Component& component);
  void ComponentEnabledChanged(Component& component);
  void ComponentIdle(Component& component);
  void ActiveChanged(Object& object);
  void Reparented(Object& object, Object* oldParent);

 private:
  struct RunningRoutine;
  struct DelayedCall;

  void Activate(Object& object, bool parentActive);
  static bool ParentActive(const Object& object) { return !object.parent_ || object.parent_->activeInHierarchy_; }
  void Resume(RunningRoutine& routine);
  void Kill(RunningRoutine& routine);
  void CompactRoutines();
  void SetLive(Component& component, bool live);
  void FlushPending();
  void RunStarts();
  template <class F>
  void ForEachLive(uint8_t step, F&& f);
  void ResumeRoutines();
  void RunDelayedCalls();
  void DestroyNow(Object& object);
  void DestroyComponentNow(Component& component);
  void EndOfFrame();
  void UnloadScene();
  void BuildScene(int index);
  void CollectTree(Object& object, std::vector<Object*>& out) const;
  std::vector<System*> SortedSystems() const;
  void CompactLive();  // closes the gaps disabled components left, keeping the order
  std::vector<Ref<Component>> LiveSnapshot();

  std::shared_ptr<WallClock> clock_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Object*> roots_;
  std::vector<Component*> live_;   // enabled components on active objects
  std::vector<uint8_t> liveIdle_;  // each live component's idle steps, side by side
  size_t liveHoles_ = 0;           // places in live_ left empty since the last CompactLive
  static constexpr uint8_t kNoSteps = 0xff;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Object>> pendingWake_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<DelayedCall> calls_;
  std::unordered_map<std::type_index, std::unique_ptr<System>> systems_;
  mutable std::vector<System*> systemOrder_;
  int buildDepth_ = 0;
  uint64_t nextOrder_ = 1;
  uint64_t nextRoutine_ = 1;
  int routineDepth_ = 0;  // resumes in progress; no compaction meanwhile
  int callDepth_ = 0;
  int pendingScene_ = -1;
  int activeSceneIndex_ = -1;
  uint64_t sceneLoads_ = 0;
  std::string activeScene_;
  float fixedAccumulator_ = 0;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool shutDown_ = false;
};

template <class F>
void World::Call(Component& component, F&& f) {
  try {
    f();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", component.Path(), error.what());
  }
}

template <class S>
S& World::Get() {
  auto it = systems_.find(typeid(S));
  if (it != systems_.end()) return static_cast<S&>(*it->second);
  auto system = std::make_unique<S>(*this);
  S& ref = *system;
  systems_.emplace(typeid(S), std::move(system));
  systemOrder_.clear();
  return ref;
}

template <class S>
S* World::FindSystem() const {
  auto it = systems_.find(typeid(S));
  return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  for (Object* root : roots_)
    if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> found;
  for (Object* root : roots_)
    for (T* t : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
  return found;
}

}  // namespace ember
