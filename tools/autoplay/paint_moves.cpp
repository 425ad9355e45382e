/*
 * Scripted player moves for painting a car: walking a route, taking a tool from the bench and
 * spraying until the coverage is full. Each move is a routine that awaits smaller ones, so steps
 * run strictly one after another, and results come back through `done`, which must outlive the
 * routine. Both larger moves walk with WalkVia and go round behind the car, at its lower z end,
 * instead of through it.
 */
#include "tools/autoplay/paint_moves.h"

#include <cmath>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/levelmodes/paint_coverage.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
using namespace ember;

namespace {
// Differs from the stick and look fingers, so the spray button can stay held while AimAt drags the
// view.
constexpr int kSprayFinger = 5;
constexpr float kBeside = 1.95f;  // metres from the car's middle line where the player stands
constexpr float kBehind = 2.9f;   // and behind its middle, to go round the tail
}  // namespace

Routine WalkVia(Driver& d, kits::FirstPersonController* walker, std::vector<glm::vec2> points) {
  const float y = walker->Owner().transform.Position().y;
  for (const glm::vec2& p : points) co_await d.StartRoutine(WalkTo(d, walker, glm::vec3(p.x, y, p.y), 0.35f));
}

Routine UseOn(Driver& d, kits::FirstPersonController* walker, glm::vec3 target, bool* done) {
  *done = false;
  World& world = d.GetWorld();
  std::function<glm::vec3()> at = [target] { return target; };
  // Up to four tries. Whether the button shows decides, not the aim's own result; with no button
  // in any try, `done` stays false.
  for (int attempt = 0; attempt < 4 && !*done; ++attempt) {
    bool on = false;
    co_await d.StartRoutine(AimAt(d, walker, at, 1.5f, 60, &on));
    co_await Seconds(0.2f);
    if (!FindShown(world, "UseBtn")) continue;
    co_await d.StartRoutine(TapOn(d, "UseBtn", done, 1));
  }
}

Routine TakeFromBench(Driver& d, kits::FirstPersonController* walker, const Object* car, const Object* tool,
                      bool* done) {
  const glm::vec3 c = car->transform.Position(), at = tool->transform.Position();
  std::vector<glm::vec2> route;
  // Only a player on the +x side needs this extra corner. With the car at (0, 0) and the player at
  // x = 1.5, the route is (1.95, -2.9), (-1.95, -2.9), then 1.3 m to the +x side of the tool.
  if (walker->Owner().transform.Position().x > c.x) route.emplace_back(c.x + kBeside, c.z - kBehind);
  route.emplace_back(c.x - kBeside, c.z - kBehind);
  route.emplace_back(at.x + 1.3f, at.z);
  co_await d.StartRoutine(WalkVia(d, walker, route));
  co_await d.StartRoutine(UseOn(d, walker, at, done));
  if (!*done) d.Fail(fmt::format("{} was not offered on the bench", tool->Name()));
}

Routine CoverTheCar(Driver& d, kits::FirstPersonController* walker, PaintCoverage* coverage, const Object* car,
                    const char* what, bool* done) {
  *done = false;
  World& world = d.GetWorld();
  const glm::vec3 c = car->transform.Position();
  float at = walker->Owner().transform.Position().x < c.x ? -1.0f : 1.0f;  // the side the player is on
  const float first = at;
  for (int round = 0; round < 3 && coverage->Coverage() < 1; ++round) {
    for (int turn = 0; turn < 2 && coverage->Coverage() < 1; ++turn) {
      const float side = turn == 0 ? first : -first;
      // Round the tail to this side, then along it from the back to the front.
      std::vector<glm::vec2> roundTail = {{c.x + at * kBeside, c.z - kBehind}, {c.x + side * kBeside, c.z - kBehind}};
      // The first point lies on the side the player is on now, so they back out to the tail before
      // crossing; when the side does not change, both points are the same.
      co_await d.StartRoutine(WalkVia(d, walker, roundTail));
      at = side;
      for (int station = 0; station < 4 && coverage->Coverage() < 1; ++station) {
        // Stations stand at -1.5, -0.5, 0.5 and 1.5 m along z from the car's middle.
        const float dz = -1.5f + static_cast<float>(station);
        std::vector<Ref<Object>> todo;
        for (const Ref<Object>& spot : coverage->spots) {
          // An active spot counts as painted already.
          if (!spot || spot->ActiveSelf()) continue;
          const glm::vec3 local = spot->transform.Position() - c;
          // Offsets follow the world's axes, so the car has to stand along z. Reaching 0.55 m each
          // way makes neighbouring stations overlap: a spot at z = 0 belongs to both -0.5 and 0.5.
          // Spots within 5 cm of the middle line count for either side.
          if (local.x * side >= -0.05f && std::abs(local.z - dz) <= 0.55f) todo.push_back(spot);
        }
        if (todo.empty()) continue;
        std::vector<glm::vec2> stand = {{c.x + side * kBeside, c.z + dz}};
        co_await d.StartRoutine(WalkVia(d, walker, stand));
        Object* button = FindShown(world, "SprayBtn");
        if (!button) {
          d.Fail("no spray button with the tool in hand");
          co_return;
        }
        d.Down(kSprayFinger, ShareOf(d, *button));
        for (const Ref<Object>& spot : todo) {
          // Checked again, since spraying at an earlier patch may have covered this one meanwhile.
          if (!spot || spot->ActiveSelf()) continue;
          const glm::vec3 p = spot->transform.Position();
          std::function<glm::vec3()> target = [p] { return p; };
          bool on = false;
          // A miss is not handled here: a patch still bare is listed again in the next round.
          co_await d.StartRoutine(AimAt(d, walker, target, 1.5f, 40, &on));
        }
        // Lifted before walking on, so the button is held only while aiming from a station.
        d.Up(kSprayFinger);
        co_await NextFrame();
      }
    }
  }
  *done = coverage->Coverage() >= 1;
  if (*done) co_return;
  // Where the patches it could not reach are, in the car's space, for the report.
  std::string left;
  for (const Ref<Object>& spot : coverage->spots)
    if (spot && !spot->ActiveSelf()) {
      const glm::vec3 p = car->transform.InverseTransformPoint(spot->transform.Position());
      left += fmt::format(" ({:.2f} {:.2f} {:.2f})", p.x, p.y, p.z);
    }
  d.Say("patches left:" + left);
  d.Fail(fmt::format("{} covered only {:.0f}% of the car", what, coverage->Coverage() * 100));
}

}  // namespace emberwood::autoplay
