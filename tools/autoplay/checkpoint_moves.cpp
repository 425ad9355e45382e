/*
 * Plays the checkpoint, hospital and driving levels through the screen: coroutines walk, aim and
 * press on-screen buttons with the Driver, then wait for the game's own state to show that the
 * press worked. Each step is awaited before the next begins, and results return through the
 * caller's pointers, which must stay valid until the routine ends. The moves with a hand tool
 * share TakeFromDesk, and level, people and panels are reached through GameManager::Instance, so a
 * hub must be live. CheckWin alone declares the run a success.
 */
#include "tools/autoplay/checkpoint_moves.h"

#include <fmt/format.h>

#include <string>

#include "engine/physics/collider.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/ai_control.h"
#include "game/levelmodes/cloth_scaner.h"
#include "game/levelmodes/level_handler.h"
#include "game/levelmodes/therma_meter.h"
#include "game/levelmodes/zombie_ai.h"
#include "kits/firstperson/first_person_controller.h"
#include "kits/vehicle/car_controls.h"
#include "kits/vehicle/vehicle_controller.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;

// Finger for long presses, apart from the ids 1 and 2 that DriveThrough steers and pedals with.
constexpr int kHoldFinger = 3;

/// Looks at a tool on the desk and takes it with the use button.
Routine TakeFromDesk(Driver& d, kits::FirstPersonController* walker, Ref<Object> tool, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  // The hand must be empty first: the wait after the tap accepts anything held, so an older tool
  // would satisfy it at once.
  co_await d.StartRoutine(d.WaitFor([hub] { return !hub->CurrentHolding; }, 5, ok));
  // The middle of its shape, however it came to lie: its grip is on the desk's top.
  auto onDesk = [tool] {
    const Collider* shape = tool->GetComponent<Collider>();
    return shape ? shape->WorldBounds().Center() : tool->transform.Position();
  };
  co_await d.StartRoutine(AimAt(d, walker, onDesk, 1.5f, 150, ok));
  co_await d.StartRoutine(TapOn(d, "UseBtn", ok, 8));
  if (!*ok) co_return;
  co_await d.StartRoutine(d.WaitFor([hub] { return static_cast<bool>(hub->CurrentHolding); }, 3, ok));
  co_await Seconds(1.2f);  // into the hand
}

}  // namespace

Routine TakeFromRack(Driver& d, kits::FirstPersonController* walker, Object& gun, bool* ok) {
  Ref<Object> pickup = gun;
  const glm::vec3 at = gun.transform.Position();
  // The goal takes its height from the walker, as the gun may lie higher. A gun at (2, 1.5, 10)
  // with feet at y = 0 gives (2, 0, 8.7).
  const glm::vec3 feet = walker->Owner().transform.Position();
  // In front of the rack, an arm's length back.
  co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(at.x, feet.y, at.z - 1.3f), 0.3f));
  co_await d.StartRoutine(TakeFromDesk(d, walker, pickup, ok));
}

Routine CallNext(Driver& d, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  co_await d.StartRoutine(TapOn(d, "CallBtn", ok, 15));
  if (!*ok) co_return;
  // The decision button coming up is the sign that the person has arrived.
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->DecisionBtn && hub->DecisionBtn->ActiveSelf(); }, 25, ok));
  if (!*ok) d.Fail("the person called did not reach the desk");
}

Routine TakeTemperature(Driver& d, kits::FirstPersonController* walker, bool* fever, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub->CLevel.Get();
  ThermaMeter* meter = level->Meter->GetComponent<ThermaMeter>();
  // Read once at the start and used unchecked by the aim below, so somebody must already have been
  // called to the desk.
  Ref<AiControl> person = level->CurrentAi;
  co_await d.StartRoutine(TakeFromDesk(d, walker, level->Meter, ok));
  if (!*ok) co_return;
  auto chest = [person] { return person->Owner().transform.Position() + glm::vec3(0, 1.25f, 0); };
  co_await d.StartRoutine(AimAt(d, walker, chest, 2, 150, ok));
  // Looked up only after the tool is taken, since the button is expected on screen with the
  // thermometer in hand.
  Object* measure = FindShown(d.GetWorld(), "TempBtn");
  if (!measure) {
    *ok = false;
    d.Fail("no measure button with the thermometer in hand");
    co_return;
  }
  d.Down(kHoldFinger, ShareOf(d, *measure));
  // Waits for the start before the end; without this first wait, "not measuring" would be true at
  // once and the finger would lift too early.
  co_await d.StartRoutine(d.WaitFor([meter] { return meter->Measuring(); }, 3, ok));
  co_await d.StartRoutine(d.WaitFor([meter] { return !meter->Measuring(); }, 5, ok));
  d.Up(kHoldFinger);
  co_await NextFrame();
  // The result is read from the colour of the meter's display. Red needs low green as well as high
  // red: (1, 0, 0) is a fever, while yellow (1, 1, 0) is not.
  const Color reading = meter->Meter->material->color;
  *fever = reading.r > 0.9f && reading.g < 0.1f;
  // Back to the desk with it, unless the sergeant's lesson already threw it.
  if (hub->CurrentHolding) co_await d.StartRoutine(TapOn(d, "ThrowButton", ok, 3));
  *ok = true;
}

Routine ScanClothes(Driver& d, kits::FirstPersonController* walker, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub->CLevel.Get();
  Ref<AiControl> person = level->CurrentAi;
  co_await d.StartRoutine(TakeFromDesk(d, walker, level->Scanner, ok));
  if (!*ok) co_return;
  auto clothes = [person] { return person->Owner().transform.Position() + glm::vec3(0, 1.1f, 0); };
  // The first aim brings the scanner onto the clothes; the loop then re-aims at most 300 times,
  // and an empty hand counts as the finished scan.
  co_await d.StartRoutine(AimAt(d, walker, clothes, 1.5f, 150, ok));
  // Hold the sweep until the lesson takes the scanner back.
  for (int i = 0; i < 300 && hub->CurrentHolding; ++i) co_await d.StartRoutine(AimAt(d, walker, clothes, 1.5f, 3, ok));
  *ok = !hub->CurrentHolding;
  if (!*ok) d.Fail("the scanner read nothing");
}

Routine Decide(Driver& d, bool letThrough, bool* ok) {
  // This tap opens the choice, so the second button is tried only once it has worked.
  co_await d.StartRoutine(TapOn(d, "DecisionBtn", ok, 8));
  if (!*ok) co_return;
  co_await d.StartRoutine(TapOn(d, letThrough ? "SaveDecision" : "KillDecision", ok, 3));
}

Routine ShootTheDead(Driver& d, kits::FirstPersonController* walker, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  LevelHandler* level = hub->CLevel.Get();
  Object* fire = FindShown(d.GetWorld(), "FireBtn");
  *ok = false;
  if (!fire) {
    d.Fail("no fire button with the gun in hand");
    co_return;
  }
  // Counts the list's entries, including any already dead. With five entries and one dead from the
  // start, the loop leaves after four kills because no living target is found.
  const int total = static_cast<int>(level->Zombies.size());
  for (int killed = 0; killed < total;) {
    ZombieAi* next = nullptr;
    float best = 1e9f;
    // The nearest is chosen afresh each round, as the dead and the distances change during a
    // burst.
    for (const Ref<ZombieAi>& z : level->Zombies)
      if (z && !z->IsDead()) {
        const float far = FlatDistance(z->Owner().transform.Position(), walker->Owner().transform.Position());
        if (far < best) best = far, next = z.Get();
      }
    if (!next) break;
    Ref<ZombieAi> target = *next;
    auto chest = [target] {
      return target ? target->Owner().transform.Position() + glm::vec3(0, 1.2f, 0) : glm::vec3(0);
    };
    // Aiming reports into its own flag, so `ok` stays false until the whole fight is over.
    bool aimed = false;
    co_await d.StartRoutine(AimAt(d, walker, chest, 0.8f, 120, &aimed));
    // Hold the trigger while keeping the sights on it, as its steps sway.
    d.Down(kHoldFinger, ShareOf(d, *fire));
    // A burst ends with the target's death or after 20 rounds of aiming. A target that survives
    // isn't counted and can be chosen again in the next round.
    for (int burst = 0; burst < 20 && target && !target->IsDead(); ++burst)
      co_await d.StartRoutine(AimAt(d, walker, chest, 0.8f, 6, &aimed));
    d.Up(kHoldFinger);
    co_await NextFrame();
    if (target && target->IsDead()) {
      ++killed;
      if (killed == 1) d.Shot("first-kill");
    }
    // Checked after each burst, so a lost level ends the routine instead of leaving it shooting
    // behind the panel.
    if (hub->LevelFailePnl && hub->LevelFailePnl->ActiveSelf()) {
      d.Fail("the level was lost to the dead");
      co_return;
    }
  }
  *ok = true;
}

// The route is taken by value so that the coroutine owns its points across frames; a reference to
// a caller's temporary would dangle after the first suspension.
Routine DriveThrough(Driver& d, std::vector<glm::vec2> route, float kmh, bool* ok) {
  World& world = d.GetWorld();
  *ok = false;
  auto* controls = world.FindObjectOfType<kits::CarControls>();
  if (!controls || !controls->car) {
    d.Fail("no car controls on the screen");
    co_return;
  }
  kits::VehicleController& car = *controls->car;
  const Transform& body = car.GetTransform();
  int steerOn = 0, pedalOn = 0;  // 0 none, else which button the thumb is on
  // Touches the screen only when the wanted button changes. Going from 1 to 2 lifts the finger
  // from `a` before pressing `b`, and 0 just lifts it, so one finger is never down on both.
  auto hold = [&](int finger, int& on, int wanted, const Ref<Selectable>& a, const Ref<Selectable>& b) {
    if (wanted == on) return;
    if (on) d.Up(finger);
    on = wanted;
    if (on == 1) d.Down(finger, ShareOf(world, a->Owner()));
    if (on == 2) d.Down(finger, ShareOf(world, b->Owner()));
  };
  constexpr int kSteer = 1, kPedal = 2;
  for (size_t next = 0; next < route.size();) {
    const glm::vec3 at = body.Position();
    const glm::vec2 xz(at.x, at.z), to = route[next] - xz;
    // Within 3 metres a point counts as reached. No frame passes here, so several close points can
    // be ticked off at once.
    if (glm::length(to) < 3.0f) {
      ++next;
      continue;
    }
    const glm::vec3 f = body.Forward();
    // Heading to the point minus the car's heading, in degrees, wrapped to the shorter turn: 170
    // minus -170 is 340, which becomes -20, so the car steers left rather than nearly full circle
    // to the right.
    const float error = std::remainder(glm::degrees(std::atan2(to.x, to.y) - std::atan2(f.x, f.z)), 360.0f);
    // Within 3 degrees either way the wheel is let go, which keeps the thumb from flicking between
    // left and right.
    hold(kSteer, steerOn, error > 3 ? 2 : error < -3 ? 1 : 0, controls->steerLeft, controls->steerRight);
    const float speed = car.SpeedKmh();
    // The gap between the limits lets the car coast: at a wanted 40 km/h it takes gas below 38,
    // brakes above 45 and holds no pedal between.
    hold(kPedal, pedalOn, speed < kmh - 2 ? 1 : speed > kmh + 5 ? 2 : 0, controls->gas, controls->brake);
    co_await NextFrame();
    GameManager* hub = GameManager::Instance.Get();
    if (hub && hub->LevelFailePnl && hub->LevelFailePnl->ActiveSelf()) {
      d.Fail(fmt::format("the level was lost on the road, at ({:.0f}, {:.0f})", at.x, at.z));
      co_return;
    }
    if (!controls->Owner().ActiveInHierarchy()) break;  // the level stopped the car and let the player out
  }
  hold(kSteer, steerOn, 0, controls->steerLeft, controls->steerRight);
  // Brakes until almost still, but for 200 frames at most, so a car that keeps creeping can't hold
  // up the run.
  for (int i = 0; i < 200 && car.SpeedKmh() > 0.5f; ++i) {
    hold(kPedal, pedalOn, 2, controls->gas, controls->brake);
    co_await NextFrame();
  }
  // Without this lift the finger would stay on the brake after the routine ends.
  hold(kPedal, pedalOn, 0, controls->gas, controls->brake);
  *ok = true;
}

Routine BandageWounded(Driver& d, kits::FirstPersonController* walker, int count, int* treated) {
  World& world = d.GetWorld();
  *treated = 0;
  // The front row from the path in front of it; the back row from the aisle
  // between the rows, reached round the end of the front row.
  struct Visit {
    int patient;
    std::vector<glm::vec2> way;  // (x, z) to walk through, the last where to stand
  };
  // Patient 5 comes before 4 because the way round the front row ends in the aisle, from where 4
  // is one straight walk.
  const std::vector<Visit> visits = {
      {1, {{-3.2f, -1.0f}}}, {2, {{0, -1.0f}}},
      {3, {{3.2f, -1.0f}}},  {5, {{4.7f, -1.4f}, {4.7f, 2.45f}, {1.6f, 2.45f}}},
      {4, {{-1.6f, 2.45f}}},
  };
  for (const Visit& visit : visits) {
    // Skips rather than stops, since the list isn't in number order: with a count of 4, patient 5
    // is passed over and 4 still gets a visit.
    if (visit.patient > count) continue;
    const std::string name = fmt::format("People/Wounded {}", visit.patient);
    Object* patient = world.Find(name);
    if (!patient) break;
    const glm::vec3 feet = patient->transform.Position();
    for (const glm::vec2& p : visit.way) co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(p.x, feet.y, p.y), 0.3f));
    // Look down at the patient's chest, a hand's breadth over the cot.
    const glm::vec3 chest = feet + glm::vec3(0, 0.1f, -0.5f);
    auto at = [chest] { return chest; };
    bool ok = false;
    co_await d.StartRoutine(AimAt(d, walker, at, 2, 120, &ok));
    co_await d.StartRoutine(TapOn(d, "UseBtn", &ok, 5));
    // A bandage that fails ends the round; the caller sees it as `treated` staying below `count`.
    if (!ok) co_return;
    ++*treated;
    d.Shot(fmt::format("bandage-{}", *treated));
    co_await Seconds(0.5);
  }
}

Routine GetInTheCar(Driver& d, kits::FirstPersonController* walker, float seconds, bool* ok) {
  GameManager* hub = GameManager::Instance.Get();
  // Read once before the walk, so the car must be standing still.
  const glm::vec3 car = hub->CLevel->CurrentCar->GetTransform().Position();
  co_await d.StartRoutine(WalkTo(d, walker, car + glm::vec3(0, 0, 2.3f), 0.4f));
  co_await d.StartRoutine(TapOn(d, "DriveBtn", ok, 5));
  if (!*ok) co_return;
  // The driving controls showing is the proof of being in the car; the tap alone only starts it.
  co_await d.StartRoutine(d.WaitFor([hub] { return hub->RCCUi && hub->RCCUi->ActiveSelf(); }, seconds, ok));
  if (!*ok) d.Fail("the car's controls did not come");
}

Routine CheckWin(Driver& d, int unlock, int coins, float seconds) {
  GameManager* hub = GameManager::Instance.Get();
  bool ok = false;
  co_await d.StartRoutine(
      d.WaitFor([hub] { return hub->LevelCompletePnl && hub->LevelCompletePnl->ActiveSelf(); }, seconds, &ok));
  if (!ok) {
    d.Fail("the level was not won");
    co_return;
  }
  d.Shot("won");
  Prefs& prefs = d.GetWorld().Get<Prefs>();
  // Both are compared as stored totals, not gains: with 100 coins before and 200 won, the caller
  // passes 300. They are read as soon as the panel shows, so the win must be stored by then.
  if (prefs.GetInt("UnlockLevel") != unlock || prefs.GetInt("Coins") != coins) {
    d.Fail(fmt::format("after the win: UnlockLevel {}, Coins {} (expected {} and {})", prefs.GetInt("UnlockLevel"),
                       prefs.GetInt("Coins"), unlock, coins));
    co_return;
  }
  d.Succeed();
}

}  // namespace emberwood::autoplay
