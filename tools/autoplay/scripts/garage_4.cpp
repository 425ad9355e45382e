// The garage's fourth job, for a player who has done the first three: walk
// to the dirty car, foam every patch, rinse them all, then photograph the car
// from both corners of the road; each photo must show the red car.
#include <fmt/format.h>

#include "content/garage/garage_levels.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/gameplay/game_manager.h"
#include "game/levelmodes/game_level.h"
#include "kits/firstperson/first_person_controller.h"
#include "tools/autoplay/checkpoint_moves.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/garage_moves.h"
#include "tools/autoplay/moves.h"
#include "tools/autoplay/touches.h"

namespace emberwood::autoplay {
namespace {
using namespace ember;
using garage::Level;

constexpr int kCoins = 500;

/// Where the player stands to reach each patch, and the corners walked by on the way there.
struct Reach {
  const char* patch;
  std::vector<glm::vec2> via;
  glm::vec2 stand;
};
const std::vector<Reach> kFoamRound = {
    {"RightDoor", {}, {21.3f, 2.0f}},
    {"Roof", {}, {21.7f, 3.0f}},
    {"Boot", {}, {22.0f, 4.3f}},
    {"Bonnet", {{21.0f, 0.5f}}, {23.0f, -1.3f}},
    {"LeftDoor", {{26.2f, -1.2f}}, {26.7f, 1.6f}},
};

Object* Patch(World& world, const char* name) { return world.Find(fmt::format("Level4/Patches/{}", name)); }

/// Walks round the car to each patch and holds the spray on it until it takes.
Routine SprayRound(Driver& d, kits::FirstPersonController* walker, bool water, bool* ok) {
  World& world = d.GetWorld();
  const float y = walker->Owner().transform.Position().y;
  std::vector<Reach> round = kFoamRound;
  if (water) std::reverse(round.begin(), round.end());
  for (size_t i = 0; i < round.size(); ++i) {
    const Reach& r = round[i];
    // Going back round the front of the car takes the corner of the way out.
    std::vector<glm::vec2> via = r.via;
    if (water && i > 0 && !round[i - 1].via.empty()) via = round[i - 1].via;
    for (glm::vec2 p : via) co_await d.StartRoutine(WalkTo(d, walker, {p.x, y, p.y}, 0.5f));
    co_await d.StartRoutine(WalkTo(d, walker, {r.stand.x, y, r.stand.y}, 0.35f));
    Object* patch = Patch(world, r.patch);
    if (!patch) {
      d.Fail(fmt::format("no patch {}", r.patch));
      *ok = false;
      co_return;
    }
    Foam* foam = patch->GetComponent<Foam>();
    Collider* zone = patch->GetComponent<Collider>();
    auto done = [foam, zone, water] { return water ? !zone->Enabled() : foam->foamModel->ActiveSelf(); };
    bool on = false;
    const glm::vec3 at = patch->transform.Position();
    co_await d.StartRoutine(AimAt(
        d, walker, [at] { return at; }, 3, 90, &on));
    co_await d.StartRoutine(d.WaitFor(done, 3, ok));
    if (!*ok) {
      d.Fail(fmt::format("the {} did not take on the {}", water ? "water" : "foam", r.patch));
      co_return;
    }
    if (i == 0) d.Shot(water ? "rinsing" : "foaming");
  }
}

/// Whether the last photo's film shows the red car over at least a twentieth
/// of it. Frames are drawn only for the pictures of --shots: without them the
/// film is never exposed and there is nothing to judge.
bool ShowsTheCar(Driver& d) {
  Object* eye = d.GetWorld().Find("Level4/PhotoCamera");
  Camera* lens = eye ? eye->GetComponent<Camera>() : nullptr;
  if (!lens || !lens->target) return false;
  if (!lens->target->colorTexture) return d.shotsDir.empty();
  const std::shared_ptr<Texture> picture = lens->target->ReadBack();
  if (!picture || picture->Pixels().empty()) return false;
  size_t red = 0;
  for (const glm::u8vec4& p : picture->Pixels())
    if (p.r > 80 && p.r > p.g * 1.7f && p.r > p.b * 1.7f) ++red;
  const float share = static_cast<float>(red) / static_cast<float>(picture->Pixels().size());
  d.Say(fmt::format("the photo is {:.0f}% red paint", share * 100));
  return share > 0.05f;
}

Routine Photo(Driver& d, kits::FirstPersonController* walker, GameLevel* level, const char* spot, int step, bool* ok) {
  World& world = d.GetWorld();
  const float y = walker->Owner().transform.Position().y;
  const glm::vec3 at = Of(world, spot);
  co_await d.StartRoutine(WalkTo(d, walker, {at.x, y, at.z}, 0.4f));
  co_await d.StartRoutine(TapOn(d, "CameraBtn", ok));
  if (!*ok) co_return;
  d.Shot(step == 5 ? "shutter-one" : "shutter-two");  // the frame the film is exposed in
  co_await Seconds(1);
  d.Shot(step == 5 ? "photo-one" : "photo-two");
  co_await d.StartRoutine(WaitStep(d, level, step, 5, ok));
}

Routine Job4(Driver& d) {
  World& world = d.GetWorld();
  bool ok = false;
  GameLevel* level = nullptr;
  kits::FirstPersonController* walker = nullptr;
  co_await d.StartRoutine(WalkUpToTheCar(d, 4, &level, &walker, &ok));
  if (!ok) co_return;
  const float y = walker->Owner().transform.Position().y;
  co_await Seconds(0.5f);
  d.Shot("by-the-car");

  // The foam gun from the cart, and a round of the car with it.
  const glm::vec3 cart = Of(world, "Level4/ToolCart");
  co_await d.StartRoutine(WalkTo(d, walker, {cart.x + 0.3f, y, cart.z - 1.5f}, 0.4f));
  co_await d.StartRoutine(TapOn(d, "TakeFoamGun", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(TapOn(d, "FoamBtn", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(SprayRound(d, walker, false, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitStep(d, level, 3, 2, &ok));
  if (!ok) co_return;
  d.Shot("foamed");

  // Then the water gun, and the round again the other way.
  co_await d.StartRoutine(WalkTo(d, walker, {cart.x + 0.3f, y, cart.z - 1.5f}, 0.4f));
  co_await d.StartRoutine(TapOn(d, "TakeWaterGun", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(TapOn(d, "Waterbtn", &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(SprayRound(d, walker, true, &ok));
  if (!ok) co_return;
  co_await d.StartRoutine(WaitStep(d, level, 4, 2, &ok));
  if (!ok) co_return;
  d.Shot("clean");

  // Two photos from the road, one from each front corner.
  co_await d.StartRoutine(WalkTo(d, walker, {21.5f, y, -1.6f}, 0.5f));
  co_await d.StartRoutine(Photo(d, walker, level, "Level4/Zones/PhotoSpotOne", 5, &ok));
  if (!ok) co_return;
  if (!ShowsTheCar(d)) {
    d.Fail("the first photo does not show the car");
    co_return;
  }
  co_await d.StartRoutine(Photo(d, walker, level, "Level4/Zones/PhotoSpotTwo", 6, &ok));
  if (!ok) co_return;
  if (!ShowsTheCar(d)) {
    d.Fail("the second photo does not show the car");
    co_return;
  }
  co_await d.StartRoutine(CheckWin(d, 4, kCoins + Level(3).reward, 12));
}

Script MakeJob4() {
  Script s{"garage-4", "garage",
           "won the garage's fourth job: the car foamed, rinsed and photographed twice, the photos showing it", 400,
           Job4};
  s.save = {{"FirstTime", 1}, {"UnlockLevel", 3}, {"Coins", kCoins}};
  return s;
}
const RegisterScript kGarage4(MakeJob4());

}  // namespace
}  // namespace emberwood::autoplay
