/*
 * Runs a game world frame by frame: it creates, wakes, updates and destroys objects and drives
 * their routines, delayed calls, systems and scenes. Creation and destruction are mostly deferred:
 * new objects wait in pendingWake_ until FlushPending wakes them through Activate and SetLive, and
 * doomed ones stay valid until EndOfFrame. SetLive keeps the list of live components, from which
 * Frame takes a snapshot for each step. Callbacks may re-enter nearly all of this code, so loops
 * here work on copies, weak references or indices, and lists are compacted only when no loop is
 * inside them.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cstring>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unordered_set>

#include "engine/core/log.h"

namespace ember {

// One started routine. An empty frame marks an entry that has ended and waits for CompactRoutines
// to remove it; running is true only while Resume is inside the frame, and cancelled asks Resume
// to end it afterwards.
struct World::RunningRoutine {
  uint64_t id = 0;
  Ref<Component> owner;
  Routine::Handle frame;
  bool running = false;
  bool cancelled = false;
};

// A call waiting for game time to reach due. Cancelled or spent entries are only marked dead,
// because RunDelayedCalls may be walking the list by index; it erases them when its pass is over.
struct World::DelayedCall {
  Ref<Component> owner;
  std::string key;
  std::function<void()> call;
  double due = 0;
  float rate = -1;  // seconds between repeats; negative for a single call
  bool dead = false;
};

World::World(const WorldOptions& options)
    : random(options.seed), clock_(options.clock ? options.clock : std::make_shared<SystemWallClock>()) {}

namespace {

/// Hands the pages of freed memory back to the system: the allocator would
/// otherwise keep those of every scene played, for the next to reuse or not.
void ReturnFreedPages() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

World::FreedPages::~FreedPages() { ReturnFreedPages(); }

World::~World() {
  // Components may still talk to systems while they go, so objects go first.
  while (!roots_.empty()) DestroyNow(*roots_.back());
  // Frames are held by bare handles, which free nothing by themselves, so those still left must be
  // destroyed before the list is cleared.
  for (auto& r : routines_)
    if (r->frame) r->frame.destroy();
  routines_.clear();
  calls_.clear();
  systemOrder_.clear();
  systems_.clear();
}

// --- objects -----------------------------------------------------------

Object& World::CreateObject(std::string name, Object* parent) {
  // objects_ alone owns the object; roots_ and children_ hold plain pointers. The unique_ptr keeps
  // its address fixed when the vector grows.
  objects_.push_back(std::make_unique<Object>(*this, std::move(name)));
  Object& object = *objects_.back();
  object.parent_ = parent;
  if (parent)
    parent->children_.push_back(&object);
  else
    roots_.push_back(&object);
  pendingWake_.emplace_back(object);
  return object;
}

Object& World::Instantiate(const std::string& templateName, Object* parent) {
  const TemplateBuilder& builder = templates.Get(templateName);
  // The raised depth keeps FlushPending and ActiveChanged from waking a half-built object while
  // the builder adds to it. The tree is then woken by Activate directly, not by EndBuild, so this
  // works inside an outer build too. The later visit through pendingWake_ finds the components
  // already awake.
  ++buildDepth_;
  Object& root = CreateObject(templateName + " (Clone)", parent);
  try {
    builder(root);
  } catch (...) {
    // Without this the depth would stay above zero and FlushPending would never wake anything
    // again.
    --buildDepth_;
    throw;
  }
  --buildDepth_;
  Activate(root, ParentActive(root));
  return root;
}

void World::BeginBuild() { ++buildDepth_; }

void World::EndBuild() {
  // Only the step from 1 to 0 wakes objects: after two BeginBuild calls the first EndBuild just
  // lowers the depth to 1. A surplus EndBuild at depth 0 does nothing.
  if (buildDepth_ > 0 && --buildDepth_ == 0) FlushPending();
}

// Marks the whole tree at once, so the Find methods skip it from now on, but queues only its root,
// since DestroyNow collects the tree again. Nothing is disabled or freed here; pointers to the
// objects hold until EndOfFrame.
void World::Destroy(Object& object) {
  if (object.destroying_) return;
  std::vector<Object*> tree;
  CollectTree(object, tree);
  for (Object* o : tree) o->destroying_ = true;
  doomedObjects_.emplace_back(object);
}

void World::Destroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  doomedComponents_.emplace_back(component);
}

void World::DontDestroyOnLoad(Object& object) {
  // UnloadScene looks at the persistent mark of roots only, so a child has to become a root to be
  // kept.
  if (object.parent_) object.SetParent(nullptr);
  object.persistent_ = true;
}

// The part before the first slash names a root and the rest goes to FindChild: "A/B/C" looks for
// "B/C" under a root "A". When roots share a name, one without an active match does not end the
// search; the next is tried.
Object* World::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (Object* root : roots_) {
    if (root->name_ != rootName || root->destroying_) continue;
    Object* found = slash == std::string_view::npos ? root : root->FindChild(path.substr(slash + 1));
    if (found && found->ActiveChain()) return found;
  }
  return nullptr;
}

Object* World::FindWithTag(std::string_view tag) const {
  for (auto& object : objects_)
    if (object->tag == tag && !object->destroying_ && object->ActiveChain()) return object.get();
  return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<Object*> found;
  for (auto& object : objects_)
    if (object->tag == tag && !object->destroying_ && object->ActiveChain()) found.push_back(object.get());
  return found;
}

void World::CollectTree(Object& object, std::vector<Object*>& out) const {
  out.push_back(&object);
  for (Object* child : object.children_) CollectTree(*child, out);
}

// --- activation --------------------------------------------------------

void World::Attached(Component& component) {
  component.order_ = nextOrder_++;
  pendingWake_.emplace_back(component.Owner());
}

void World::ActiveChanged(Object& object) {
  // An object under an inactive parent is left alone as well: when the parent is activated,
  // Activate walks down to it.
  if (!object.activated_ && (buildDepth_ > 0 || !ParentActive(object))) return;  // wakes with its build
  Activate(object, ParentActive(object));
}

void World::Reparented(Object& object, Object* oldParent) {
  if (!oldParent) std::erase(roots_, &object);
  if (!object.parent_) roots_.push_back(&object);
  if (object.activated_) Activate(object, ParentActive(object));
}

void World::ComponentEnabledChanged(Component& component) {
  // Before Awake a change of enabled_ needs no action, because Activate reads the flag once the
  // component has awoken.
  if (component.awoken_ && component.Owner().activeInHierarchy_)
    SetLive(component, component.enabled_ && !component.destroying_);
}

void World::ComponentIdle(Component& component) {
  if (component.live_) liveIdle_[component.liveIndex_] = component.idle_;
}

// Recomputes the active state of an object and everything below it. Awake runs once per component,
// directly before that component's first OnEnable, and parents are handled before children.
// Repeating the call with an unchanged state is harmless, as awoken_ and the early return in
// SetLive filter out what is done.
void World::Activate(Object& object, bool parentActive) {
  const bool active = parentActive && object.activeSelf_ && !object.destroying_;
  const bool was = object.activeInHierarchy_;
  object.activeInHierarchy_ = active;
  if (active) object.activated_ = true;
  // Index loops: Awake and OnEnable may add components or children.
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (active && !c.awoken_) {
      c.awoken_ = true;
      Call(c, [&] { c.Awake(); });
      if (!object.activeInHierarchy_) return;  // Awake switched its own object off
    }
    if (c.awoken_) SetLive(c, active && c.enabled_ && !c.destroying_);
  }
  // Routines stop when the object goes inactive, not when just the component is disabled, since
  // SetLive leaves them alone. Delayed calls survive both; only CancelCalls or the owner's
  // destruction ends them.
  if (was && !active)
    for (auto& c : object.components_) StopRoutines(*c);
  // Callbacks may add, remove or move children, so the walk uses a copy, and the parent check
  // skips a child that has since moved elsewhere.
  const std::vector<Object*> children = object.children_;
  for (Object* child : children)
    if (child->parent_ == &object) Activate(*child, object.activeInHierarchy_);
}

void World::SetLive(Component& c, bool live) {
  if (c.live_ == live) return;
  // Set before the callbacks, so a nested call that asks for the same state returns at once. live_
  // and liveIdle_ must always change together, as one index serves both.
  c.live_ = live;
  if (live) {
    c.liveIndex_ = live_.size();
    live_.push_back(&c);
    liveIdle_.push_back(c.idle_);
    if (!c.started_ && !c.queuedStart_) {
      c.queuedStart_ = true;
      startQueue_.emplace_back(c);
    }
    Call(c, [&] { c.OnEnable(); });
  } else {
    // The place is left empty rather than filled from the back: the others
    // keep their order, so what one component's disabling does not move the
    // order in which the rest update (and draw their random numbers).
    live_[c.liveIndex_] = nullptr;
    liveIdle_[c.liveIndex_] = kNoSteps;
    ++liveHoles_;
    Call(c, [&] { c.OnDisable(); });
  }
}

// Moves components forward over the holes: from [A, empty, B], B goes to place 1 and its
// liveIndex_ becomes 1. SetLive and ComponentIdle write through that index, so it has to follow
// each move.
void World::CompactLive() {
  if (liveHoles_ == 0) return;
  size_t kept = 0;
  for (size_t i = 0; i < live_.size(); ++i) {
    Component* c = live_[i];
    if (!c) continue;
    c->liveIndex_ = kept;
    live_[kept] = c;
    liveIdle_[kept] = liveIdle_[i];
    ++kept;
  }
  live_.resize(kept);
  liveIdle_.resize(kept);
  liveHoles_ = 0;
}

std::vector<Ref<Component>> World::LiveSnapshot() {
  CompactLive();
  return {live_.begin(), live_.end()};
}

void World::FlushPending() {
  if (buildDepth_ > 0) return;
  while (!pendingWake_.empty()) {
    // Waking runs Awake and OnEnable, which may create more objects. Those land in the emptied
    // pendingWake_ and are taken by the next turn of the outer loop.
    auto pending = std::move(pendingWake_);
    pendingWake_.clear();
    for (auto& ref : pending)
      if (Object* o = ref.Get(); o && !o->destroying_) Activate(*o, ParentActive(*o));
  }
}

void World::RunStarts() {
  // A Start may enable further components, which queue for the next pass. The limit keeps a chain
  // that never ends from hanging the frame; what is left after 16 passes stays queued for the next
  // RunStarts.
  for (int pass = 0; pass < 16 && !startQueue_.empty(); ++pass) {
    FlushPending();
    std::vector<Component*> queue;
    for (auto& ref : startQueue_)
      if (Component* c = ref.Get()) queue.push_back(c);
    startQueue_.clear();
    std::stable_sort(queue.begin(), queue.end(), [](Component* a, Component* b) {
      return a->startOrder != b->startOrder ? a->startOrder < b->startOrder : a->order_ < b->order_;
    });
    // The sort needs plain pointers, but a Start may destroy a component later in the queue, so
    // the calls go through references that can be checked.
    std::vector<Ref<Component>> refs(queue.begin(), queue.end());
    for (auto& ref : refs) {
      Component* c = ref.Get();
      if (!c) continue;
      // Cleared even if the component is no longer live: SetLive can then queue it again when it
      // is next enabled.
      c->queuedStart_ = false;
      if (!c->live_ || c->started_) continue;
      // Set before the call, so a Start that throws is not tried again and the component still
      // receives its updates.
      c->started_ = true;
      Call(*c, [c] { c->Start(); });
    }
  }
}

template <class F>
void World::ForEachLive(uint8_t step, F&& f) {
  // Most components have no step of a kind; the side list spares touching them.
  CompactLive();
  std::vector<Ref<Component>> snapshot;
  snapshot.reserve(live_.size());
  // A set bit means the component has nothing to do in that step. Components enabled during the
  // loop are not in the snapshot and wait for the next one, while those disabled or destroyed
  // meanwhile are dropped by the checks below.
  for (size_t i = 0; i < live_.size(); ++i)
    if (!(liveIdle_[i] & step)) snapshot.emplace_back(live_[i]);
  for (auto& ref : snapshot) {
    Component* c = ref.Get();
    if (c && c->live_ && c->started_) Call(*c, [&] { f(*c); });
  }
}

// --- routines ----------------------------------------------------------

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  Routine::Handle frame = routine.Release();
  if (!frame) return {};
  if (!owner.Owner().activeInHierarchy_) {
    Log::Warning("{}: routine not started, the object is inactive", owner.Path());
    frame.destroy();
    return {};
  }
  auto running = std::make_unique<RunningRoutine>();
  running->id = nextRoutine_++;
  running->owner = owner;
  running->frame = frame;
  RunningRoutine& r = *running;
  routines_.push_back(std::move(running));
  const RoutineId id{r.id};
  // The routine runs up to its first suspension before this returns. If it finishes, throws or is
  // stopped by then, the frame is already gone and the caller gets an empty id. The reference r
  // stays valid when the routine starts others, because the list holds pointers.
  Resume(r);
  return r.frame ? id : RoutineId{};
}

void World::Resume(RunningRoutine& r) {
  // These fields are shared by all worlds, so they are set before each resume; otherwise code in
  // the routine could read the times of another world or an earlier frame.
  detail::RoutineClock::gameTime = time.time;
  detail::RoutineClock::realTime = time.unscaledTime;
  detail::RoutineClock::frame = time.frameCount;
  ++routineDepth_;
  r.running = true;
  r.frame.resume();
  r.running = false;
  --routineDepth_;
  auto& promise = r.frame.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& error) {
      Log::Error("{}: {}", r.owner ? r.owner->Path() : std::string("<routine>"), error.what());
    } catch (...) {
      Log::Error("{}: routine threw", r.owner ? r.owner->Path() : std::string("<routine>"));
    }
    Kill(r);
  } else if (r.frame.done() || r.cancelled) {
    Kill(r);
  }
}

void World::Kill(RunningRoutine& r) {
  if (!r.frame) return;
  if (r.running) {  // it stops itself: ends when it next suspends
    r.cancelled = true;
    return;
  }
  Routine::Handle frame = r.frame;
  // Destroying the frame runs the destructors of its locals, which may stop this routine again.
  // With the handle already cleared, that second Kill returns at once.
  r.frame = {};
  frame.destroy();  // compacted at the next safe point
}

void World::CompactRoutines() {
  // Resume and ResumeRoutines hold references to entries while game code runs, so entries may be
  // erased only when neither is in progress.
  if (routineDepth_ == 0 && callDepth_ == 0) std::erase_if(routines_, [](const auto& r) { return !r->frame; });
}

void World::StopRoutine(RoutineId id) {
  for (size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->id == id.value) {
      Kill(*routines_[i]);
      return;
    }
}

void World::StopRoutines(const Component& owner) {
  for (size_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->frame && routines_[i]->owner.Raw() == &owner) Kill(*routines_[i]);
}

bool World::RoutineRunning(RoutineId id) const {
  for (auto& r : routines_)
    if (r->id == id.value) return r->frame && !r->cancelled;
  return false;
}

size_t World::RoutineCount() const {
  return static_cast<size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return r->frame && !r->cancelled; }));
}

void World::ResumeRoutines() {
  ++callDepth_;
  // Routines started during the pass have already run to their first suspension, so they are left
  // for the next frame.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& r = *routines_[i];
    if (!r.frame) continue;
    if (!r.owner) {
      Kill(r);
      continue;
    }
    RoutineWait& wait = r.frame.promise().wait;
    // A routine waiting with afterFrame 10 is passed over in frame 10 and looked at from frame 11
    // on, whatever else it waits for.
    if (time.frameCount <= wait.afterFrame) continue;
    bool ready = true;
    switch (wait.kind) {
      case RoutineWait::Kind::None:
        break;
      // Game time stands still while timeScale is 0, so such a wait does too; RealSeconds goes on
      // counting.
      case RoutineWait::Kind::GameSeconds:
        ready = time.time >= wait.until;
        break;
      case RoutineWait::Kind::RealSeconds:
        ready = time.unscaledTime >= wait.until;
        break;
      case RoutineWait::Kind::Routine:
        // If the awaited routine stands earlier in the list and ends in this pass, the waiter goes
        // on in the same frame; if it stands later, the waiter goes on in the next.
        ready = !RoutineRunning({wait.routine});
        break;
      case RoutineWait::Kind::Condition:
        try {
          ready = wait.condition();
        } catch (const std::exception& error) {
          Log::Error("{}: {}", r.owner->Path(), error.what());
          Kill(r);
          continue;
        }
        break;
    }
    if (ready) Resume(r);
  }
  --callDepth_;
  CompactRoutines();
}

// --- delayed calls -----------------------------------------------------

void World::ScheduleCall(Component& owner, std::string key, std::function<void()> call, float delay, float rate) {
  calls_.push_back({Ref<Component>(owner), std::move(key), std::move(call), time.time + std::max(0.0f, delay), rate});
}

void World::CancelCalls(const Component& owner, const std::string& key) {
  for (DelayedCall& call : calls_)
    if (call.owner.Raw() == &owner && (key.empty() || call.key == key)) call.dead = true;
}

// An empty key matches every call of the owner, as it does in CancelCalls.
bool World::CallPending(const Component& owner, const std::string& key) const {
  for (const DelayedCall& call : calls_)
    if (!call.dead && call.owner.Raw() == &owner && call.owner && (key.empty() || call.key == key)) return true;
  return false;
}

void World::RunDelayedCalls() {
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    // Repeats catch up with the time that has passed: due at 1.0 with a rate of 0.5, a call runs
    // three times at time 2.1, for 1.0, 1.5 and 2.0, and is next due at 2.5. After 64 runs the
    // rest waits for the next frame, as due has moved only by the runs made.
    for (int repeats = 0; repeats < 64; ++repeats) {
      DelayedCall& call = calls_[i];
      if (call.dead || time.time < call.due) break;
      Component* owner = call.owner.Get();
      if (!owner) {
        call.dead = true;
        break;
      }
      // Due is advanced or the call marked dead before it runs, so the call can cancel itself. A
      // rate of 0 counts as a single call too.
      if (call.rate > 0)
        call.due += call.rate;
      else
        call.dead = true;
      std::function<void()> fn = call.call;  // the call may schedule more and move the list
      Call(*owner, fn);
    }
  }
  std::erase_if(calls_, [](const DelayedCall& c) { return c.dead; });
}

// --- the frame ---------------------------------------------------------

std::vector<System*> World::SortedSystems() const {
  if (systemOrder_.size() != systems_.size()) {
    systemOrder_.clear();
    for (auto& [type, system] : systems_) systemOrder_.push_back(system.get());
    // Systems of one order go by their type's name, not by where the hash
    // table happens to keep them: that moves whenever one more system is
    // made, and with it the order of, say, physics and navigation.
    std::sort(systemOrder_.begin(), systemOrder_.end(), [](System* a, System* b) {
      if (a->Order() != b->Order()) return a->Order() < b->Order();
      return std::strcmp(typeid(*a).name(), typeid(*b).name()) < 0;
    });
  }
  return systemOrder_;
}

void World::Frame(float realSeconds) {
  realSeconds = std::max(0.0f, realSeconds);
  time.unscaledDeltaTime = realSeconds;
  time.unscaledTime += realSeconds;
  // The cap applies before the scale: were kMaximumDelta 0.1, a frame of 0.5 seconds at timeScale
  // 2 would advance the game by 0.2. unscaledTime takes the full 0.5.
  const float frameDelta = std::min(realSeconds, Time::kMaximumDelta) * time.timeScale;
  time.deltaTime = frameDelta;
  time.time += frameDelta;
  ++time.frameCount;

  FlushPending();
  for (System* s : SortedSystems()) s->BeginFrame();
  RunStarts();

  fixedAccumulator_ += frameDelta;
  // Runs as many fixed steps as the gathered time holds: with a step of 0.02, a frame of 0.05
  // gives two steps and keeps 0.01, and another 0.05 then gives three. The small tolerance stops
  // float rounding from delaying a step that is due.
  while (fixedAccumulator_ >= time.fixedDeltaTime - 1e-6f) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    time.inFixedStep = true;
    time.deltaTime = time.fixedDeltaTime;
    ForEachLive(Component::kFixedStep, [](Component& c) { c.FixedUpdate(); });
    for (System* s : SortedSystems()) s->FixedStep(time.fixedDeltaTime);
    time.inFixedStep = false;
    time.deltaTime = frameDelta;
    FlushPending();
  }
  if (time.timeScale <= 0) fixedAccumulator_ = 0;

  // Components enabled during the fixed steps get their Start here, before their first Update.
  RunStarts();
  ForEachLive(Component::kUpdateStep, [](Component& c) { c.Update(); });
  FlushPending();
  ResumeRoutines();
  RunDelayedCalls();
  FlushPending();
  ForEachLive(Component::kLateStep, [](Component& c) { c.LateUpdate(); });
  for (System* s : SortedSystems()) s->LateFrame();
  if (drawFrames)
    for (System* s : SortedSystems()) s->Render();
  // Destruction comes after Render, so what was destroyed during this frame is still there when it
  // is drawn.
  EndOfFrame();
  for (System* s : SortedSystems()) s->EndFrame();
}

void World::SetPaused(bool paused) {
  paused_ = paused;
  const std::vector<Ref<Component>> snapshot = LiveSnapshot();
  for (auto& ref : snapshot)
    if (Component* c = ref.Get()) Call(*c, [&] { c->OnApplicationPause(paused); });
  for (System* s : SortedSystems()) s->Paused(paused);
}

void World::SetFocus(bool focused) {
  focused_ = focused;
  const std::vector<Ref<Component>> snapshot = LiveSnapshot();
  for (auto& ref : snapshot)
    if (Component* c = ref.Get()) Call(*c, [&] { c->OnApplicationFocus(focused); });
  for (System* s : SortedSystems()) s->FocusChanged(focused);
}

void World::Shutdown() {
  if (shutDown_) return;
  // Set before the callbacks, so a Shutdown called from one of them does nothing.
  shutDown_ = true;
  const std::vector<Ref<Component>> snapshot = LiveSnapshot();
  for (auto& ref : snapshot)
    if (Component* c = ref.Get()) Call(*c, [&] { c->OnApplicationQuit(); });
  for (System* s : SortedSystems()) s->Shutdown();
}

// --- destruction and scene loads -----------------------------------------

void World::DestroyComponentNow(Component& c) {
  // OnDisable comes before OnDestroy, and a component that never awoke gets neither.
  if (c.live_) SetLive(c, false);
  StopRoutines(c);
  CancelCalls(c, {});
  if (c.awoken_) Call(c, [&] { c.OnDestroy(); });
  // The owner is fetched first because the erase below frees the component.
  Object& owner = c.Owner();
  std::erase_if(owner.components_, [&](const auto& p) { return p.get() == &c; });
}

void World::DestroyNow(Object& object) {
  std::vector<Object*> tree;
  CollectTree(object, tree);
  // The whole tree is disabled before the first OnDestroy, so each OnDestroy finds the other
  // components still in memory. With activeInHierarchy_ cleared, StartRoutine refuses new routines
  // for them.
  for (Object* o : tree) {
    o->destroying_ = true;
    o->activeInHierarchy_ = false;
    for (auto& c : o->components_)
      if (c->live_) SetLive(*c, false);
  }
  for (Object* o : tree)
    for (auto& c : o->components_) {
      StopRoutines(*c);
      CancelCalls(*c, {});
      if (c->awoken_) Call(*c, [&] { c->OnDestroy(); });
    }
  if (object.parent_)
    std::erase(object.parent_->children_, &object);
  else
    std::erase(roots_, &object);
  // Unlink children from their parents first so no destructor walks a freed list.
  for (Object* o : tree) o->children_.clear();
  const std::unordered_set<Object*> doomed(tree.begin(), tree.end());
  std::erase_if(objects_, [&](const auto& p) { return doomed.count(p.get()) != 0; });
}

void World::EndOfFrame() {
  // OnDestroy may doom more objects or components, so this repeats until both lists stay empty. An
  // entry that went with its owner or parent has an empty reference and is skipped.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    auto components = std::move(doomedComponents_);
    doomedComponents_.clear();
    for (auto& ref : components)
      if (Component* c = ref.Get()) DestroyComponentNow(*c);
    auto objects = std::move(doomedObjects_);
    doomedObjects_.clear();
    for (auto& ref : objects)
      if (Object* o = ref.Get()) DestroyNow(*o);
  }
  CompactRoutines();
  if (pendingScene_ >= 0) {
    const int index = pendingScene_;
    // Reset before the load, so a LoadScene made while the new scene is built stays pending for
    // the end of the next frame.
    pendingScene_ = -1;
    UnloadScene();
    BuildScene(index);
  }
}

// Only records the request: of several in one frame the last valid one wins, and an unknown name
// leaves an earlier request standing.
void World::LoadScene(std::string_view name) {
  const int index = scenes.IndexOf(std::string(name));
  if (index < 0) {
    Log::Error("no scene named '{}' in the build list", name);
    return;
  }
  pendingScene_ = index;
}

void World::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= scenes.Count()) {
    Log::Error("no scene at build index {}", buildIndex);
    return;
  }
  pendingScene_ = buildIndex;
}

void World::LoadSceneNow(int buildIndex) {
  UnloadScene();
  BuildScene(buildIndex);
}

void World::UnloadScene() {
  // DestroyNow removes each root from roots_, so the loop needs its own copy.
  const std::vector<Object*> roots = roots_;
  for (Object* root : roots)
    if (!root->persistent_) DestroyNow(*root);
  doomedObjects_.clear();
  doomedComponents_.clear();
  for (System* s : SortedSystems()) s->SceneUnloaded();
  ReturnFreedPages();  // before the next scene is built
}

void World::BuildScene(int index) {
  const SceneBuilder& builder = scenes.Builder(index);
  activeSceneIndex_ = index;
  activeScene_ = scenes.Name(index);
  ++sceneLoads_;
  // Nothing wakes until the builder is done, so an Awake can find every object of the scene,
  // whatever order they were built in.
  BeginBuild();
  try {
    builder(*this);
  } catch (...) {
    EndBuild();
    throw;
  }
  EndBuild();
}

}  // namespace ember
