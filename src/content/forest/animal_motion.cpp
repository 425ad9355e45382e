// The animals' moves: keyframed joints, one clip a state, shared by every animal of a kind.
#include "content/forest/animal_motion.h"

namespace ember::forest {
namespace {

using Clip = std::shared_ptr<AnimationClip>;

Clip Make(const char* name, float length, bool loop) { return std::make_shared<AnimationClip>(name, length, loop); }

/// A joint swung about x between -a and +a over a loop, starting at `phase` (0..1).
void Swing(AnimationClip& c, const char* joint, float length, float amplitude, float phase,
           glm::vec3 axis = {1, 0, 0}) {
  c.Smooth(joint);
  for (int k = 0; k <= 4; ++k) {
    const float u = k / 4.0f;
    static constexpr float kWave[] = {0, 1, 0, -1, 0};
    // The phase is cut to whole quarters of the loop. Phase 0 gives 0, +a, 0, -a, 0 and phase 0.5
    // gives 0, -a, 0, +a, 0, its mirror. The fifth key repeats the first, so the loop closes
    // without a jump.
    const int at = (k + static_cast<int>(phase * 4)) % 4;
    c.Rotation(joint, u * length, axis * (amplitude * kWave[at]));
  }
}

/// Two keys of a position bob between `rest` and `rest + lift`, twice per loop.
void Bob(AnimationClip& c, const char* joint, float length, glm::vec3 rest, glm::vec3 lift) {
  c.Smooth(joint);
  // Odd keys are lifted and even ones are at rest, so the loop begins and ends at rest. The keys
  // hold the joint's whole position, not an offset, which is why the caller has to pass `rest`.
  for (int k = 0; k <= 4; ++k) c.Position(joint, k * length / 4, k % 2 ? rest + lift : rest);
}

/// The death: the body rolls onto its side by `roll` degrees and sinks from
/// `rest` to `lying` metres over `falling` seconds of a clip `length` long.
Clip Fall(float length, float falling, glm::vec3 rest, float lying, float roll) {
  // The clip does not loop. When `length` is greater than `falling`, the time left over is for the
  // body to lie still while the caller's keys for head or limbs finish.
  Clip c = Make("Death", length, false);
  c->Smooth("Body")
      .Rotation("Body", 0, glm::vec3(0))
      .Rotation("Body", falling, glm::vec3(0, 0, roll))
      .Position("Body", 0, rest)
      .Position("Body", falling, {0, lying, 0});
  return c;
}

// --- rabbit ---------------------------------------------------------------

const glm::vec3 kRabbitBody{0, 0.17f, 0};

Clip RabbitIdle() {
  Clip c = Make("Idle", 2.4f, true);
  // The head dips twice, 12 degrees with a short rise to 8 between, then turns 15 degrees aside
  // and is back at zero on the last key, where the loop starts over.
  c->Smooth("Body/Head")
      .Rotation("Body/Head", 0, glm::vec3(0))
      .Rotation("Body/Head", 0.5f, glm::vec3(12, 0, 0))
      .Rotation("Body/Head", 0.7f, glm::vec3(8, 0, 0))
      .Rotation("Body/Head", 0.9f, glm::vec3(12, 0, 0))
      .Rotation("Body/Head", 1.5f, glm::vec3(0, 15, 0))
      .Rotation("Body/Head", 2.4f, glm::vec3(0));
  // The ears move on different axes and half a loop apart, so they do not twitch as a pair.
  Swing(*c, "Body/Head/EarL", 2.4f, 6, 0, {0, 0, 1});
  Swing(*c, "Body/Head/EarR", 2.4f, 6, 0.5f, {1, 0, 0});
  Bob(*c, "Body", 2.4f, kRabbitBody, {0, 0.004f, 0});
  return c;
}

/// One hop: hind legs kick back, the front reaches forward, the ears sweep back.
Clip RabbitHop() {
  Clip c = Make("Hop", 0.5f, false);
  // The body has turns but no position keys here, so the clip does not itself carry the rabbit up
  // or forward. All joints are back at zero by 0.5 s, ready for the fade to "Idle".
  c->Smooth("Body")
      .Rotation("Body", 0, glm::vec3(0))
      .Rotation("Body", 0.15f, glm::vec3(-25, 0, 0))
      .Rotation("Body", 0.38f, glm::vec3(15, 0, 0))
      .Rotation("Body", 0.5f, glm::vec3(0));
  for (const char* leg : {"Body/LegBL", "Body/LegBR"})
    c->Smooth(leg).Rotation(leg, 0, glm::vec3(0)).Rotation(leg, 0.15f, {55, 0, 0}).Rotation(leg, 0.42f, glm::vec3(0));
  for (const char* leg : {"Body/LegFL", "Body/LegFR"})
    c->Smooth(leg).Rotation(leg, 0, glm::vec3(0)).Rotation(leg, 0.25f, {-45, 0, 0}).Rotation(leg, 0.5f, glm::vec3(0));
  for (const char* ear : {"Body/Head/EarL", "Body/Head/EarR"})
    c->Smooth(ear).Rotation(ear, 0, glm::vec3(0)).Rotation(ear, 0.2f, {-35, 0, 0}).Rotation(ear, 0.5f, glm::vec3(0));
  return c;
}

Clip RabbitHit() {
  Clip c = Make("Hit", 0.35f, false);
  // The flinch is quick to come and slow to go: it peaks at 0.08 s and takes the remaining 0.27 s
  // to settle.
  c->Smooth("Body")
      .Rotation("Body", 0, glm::vec3(0))
      .Rotation("Body", 0.08f, glm::vec3(-10, 0, 14))
      .Rotation("Body", 0.35f, glm::vec3(0));
  for (const char* ear : {"Body/Head/EarL", "Body/Head/EarR"})
    c->Rotation(ear, 0, glm::vec3(0)).Rotation(ear, 0.08f, {-60, 0, 0}).Rotation(ear, 0.35f, glm::vec3(0));
  return c;
}

Clip RabbitDeath() {
  Clip c = Fall(0.6f, 0.6f, kRabbitBody, 0.12f, 88);
  for (const char* ear : {"Body/Head/EarL", "Body/Head/EarR"})
    c->Rotation(ear, 0, glm::vec3(0)).Rotation(ear, 0.6f, {-70, 0, 0});
  // Only one hind leg and the front leg diagonal to it are turned, so the body does not lie in a
  // symmetrical pose.
  c->Rotation("Body/LegBL", 0, glm::vec3(0)).Rotation("Body/LegBL", 0.6f, {40, 0, 0});
  c->Rotation("Body/LegFR", 0, glm::vec3(0)).Rotation("Body/LegFR", 0.6f, {-30, 0, 0});
  return c;
}

// --- chicken --------------------------------------------------------------

const glm::vec3 kChickenBody{0, 0.25f, 0};
// Measured from the body joint, because the head hangs under it; the body's own height is not
// included.
const glm::vec3 kChickenHead{0, 0.1f, 0.11f};

Clip ChickenIdle() {
  Clip c = Make("Idle", 2.0f, true);
  // Two pecks at the ground, then a look about.
  c->Smooth("Body/Head")
      .Rotation("Body/Head", 0, glm::vec3(0))
      .Rotation("Body/Head", 0.25f, glm::vec3(60, 0, 0))
      .Rotation("Body/Head", 0.4f, glm::vec3(10, 0, 0))
      .Rotation("Body/Head", 0.55f, glm::vec3(60, 0, 0))
      .Rotation("Body/Head", 0.8f, glm::vec3(0))
      .Rotation("Body/Head", 1.2f, glm::vec3(0, 30, 0))
      .Rotation("Body/Head", 1.6f, glm::vec3(0, -25, 0))
      .Rotation("Body/Head", 2.0f, glm::vec3(0));
  // The body leans once across both pecks. The head hangs from it, so its 18 degrees add to the
  // head's own 60 about the same axis.
  c->Smooth("Body")
      .Rotation("Body", 0, glm::vec3(0))
      .Rotation("Body", 0.3f, glm::vec3(18, 0, 0))
      .Rotation("Body", 0.7f, glm::vec3(0))
      .Rotation("Body", 2.0f, glm::vec3(0));
  return c;
}

Clip ChickenGait(const char* name, float length, float stride, float flap, float lean) {
  Clip c = Make(name, length, true);
  // The legs are half a loop apart, so one is forward while the other is back. The head's bob goes
  // along z, and as a bob runs twice per loop, it thrusts forward once for each step.
  Swing(*c, "Body/LegL", length, stride, 0);
  Swing(*c, "Body/LegR", length, stride, 0.5f);
  Bob(*c, "Body/Head", length, kChickenHead, {0, 0, 0.035f});
  // A single key holds the lean through the whole clip: none in the walk, 14 degrees in the run.
  c->Rotation("Body", 0, {lean, 0, 0});
  Bob(*c, "Body", length, kChickenBody, {0, 0.015f, 0});
  // The walk passes a flap of 0 and gets no keys for the wings. In the run both wings have the
  // same phase but opposite axes, so they rise and fall together as mirror images.
  if (flap > 0) {
    Swing(*c, "Body/WingL", length / 2, flap, 0, {0, 0, -1});
    Swing(*c, "Body/WingR", length / 2, flap, 0, {0, 0, 1});
  }
  return c;
}

Clip ChickenHit() {
  Clip c = Make("Hit", 0.45f, false);
  c->Smooth("Body")
      .Position("Body", 0, kChickenBody)
      .Position("Body", 0.15f, kChickenBody + glm::vec3(0, 0.1f, 0))
      .Position("Body", 0.45f, kChickenBody);
  // Phase 0.25 starts the wings at their peak, so the flutter goes 70, 0, -70, 0, 70 degrees
  // within 0.22 s, while the body is thrown up 0.1 m and comes down.
  Swing(*c, "Body/WingL", 0.22f, 70, 0.25f, {0, 0, -1});
  Swing(*c, "Body/WingR", 0.22f, 70, 0.25f, {0, 0, 1});
  return c;
}

Clip ChickenDeath() {
  // The negative roll lays the chicken on the other side from the rabbit and the wolf.
  Clip c = Fall(0.6f, 0.6f, kChickenBody, 0.12f, -85);
  c->Rotation("Body/Head", 0, glm::vec3(0)).Rotation("Body/Head", 0.6f, {50, 0, 20});
  for (const char* leg : {"Body/LegL", "Body/LegR"}) c->Rotation(leg, 0, glm::vec3(0)).Rotation(leg, 0.6f, {-35, 0, 0});
  return c;
}

// --- wolf -----------------------------------------------------------------

const glm::vec3 kWolfBody{0, 0.58f, 0};

Clip WolfIdle() {
  Clip c = Make("Idle", 3.2f, true);
  Bob(*c, "Body", 3.2f, kWolfBody, {0, 0.006f, 0});
  c->Smooth("Body/Head")
      .Rotation("Body/Head", 0, glm::vec3(0))
      .Rotation("Body/Head", 0.9f, glm::vec3(-6, 18, 0))
      .Rotation("Body/Head", 2.0f, glm::vec3(4, -14, 0))
      .Rotation("Body/Head", 3.2f, glm::vec3(0));
  Swing(*c, "Body/Tail", 1.6f, 8, 0, {0, 1, 0});
  return c;
}

/// Legs in diagonal pairs; a faster gait swings them wider and lifts the tail.
Clip WolfGait(const char* name, float length, float stride, float tail) {
  Clip c = Make(name, length, true);
  Swing(*c, "Body/LegFL", length, stride, 0);
  Swing(*c, "Body/LegBR", length, stride, 0.05f);
  Swing(*c, "Body/LegFR", length, stride, 0.5f);
  Swing(*c, "Body/LegBL", length, stride, 0.55f);
  // The rise and the nod grow with the stride: 22 degrees in the walk give about 0.026 m and 3.3
  // degrees, 38 in the run about 0.046 m and 5.7 degrees.
  Bob(*c, "Body", length, kWolfBody, {0, stride * 0.0012f, 0});
  c->Rotation("Body/Tail", 0, {tail, 0, 0});
  Swing(*c, "Body/Head", length, stride * 0.15f, 0.25f);
  return c;
}

/// Crouch, lunge, snap.
Clip WolfBite() {
  Clip c = Make("Attack", 0.8f, false);
  // The body draws back 0.12 m by 0.28 s and then shoots to 0.3 m ahead by 0.48 s, 0.42 m in a
  // fifth of a second. This moves the joint and not the animal's root, and the last key brings it
  // back to rest.
  c->Smooth("Body")
      .Position("Body", 0, kWolfBody)
      .Position("Body", 0.28f, kWolfBody + glm::vec3(0, -0.08f, -0.12f))
      .Position("Body", 0.48f, kWolfBody + glm::vec3(0, 0.02f, 0.3f))
      .Position("Body", 0.8f, kWolfBody)
      .Rotation("Body", 0, glm::vec3(0))
      .Rotation("Body", 0.28f, glm::vec3(6, 0, 0))
      .Rotation("Body", 0.48f, glm::vec3(-8, 0, 0))
      .Rotation("Body", 0.8f, glm::vec3(0));
  c->Smooth("Body/Head")
      .Rotation("Body/Head", 0, glm::vec3(0))
      .Rotation("Body/Head", 0.3f, glm::vec3(-20, 0, 0))
      .Rotation("Body/Head", 0.5f, glm::vec3(18, 0, 0))
      .Rotation("Body/Head", 0.8f, glm::vec3(0));
  // The jaw is widest early in the lunge and shuts at 0.48 s, the moment the body is furthest
  // forward. Changing one of these times means changing the other.
  c->Rotation("Body/Head/Jaw", 0, glm::vec3(0))
      .Rotation("Body/Head/Jaw", 0.32f, {40, 0, 0})
      .Rotation("Body/Head/Jaw", 0.48f, glm::vec3(0))
      .Rotation("Body/Head/Jaw", 0.8f, glm::vec3(0));
  for (const char* leg : {"Body/LegFL", "Body/LegFR"})
    c->Rotation(leg, 0, glm::vec3(0)).Rotation(leg, 0.45f, {-35, 0, 0}).Rotation(leg, 0.8f, glm::vec3(0));
  return c;
}

Clip WolfHit() {
  Clip c = Make("Hit", 0.4f, false);
  c->Smooth("Body")
      .Rotation("Body", 0, glm::vec3(0))
      .Rotation("Body", 0.1f, glm::vec3(-8, 0, 9))
      .Rotation("Body", 0.4f, glm::vec3(0));
  c->Rotation("Body/Head", 0, glm::vec3(0))
      .Rotation("Body/Head", 0.1f, {-25, 10, 0})
      .Rotation("Body/Head", 0.4f, glm::vec3(0));
  return c;
}

Clip WolfDeath() {
  // The body is down at 0.7 s, but the head and jaw go on to 0.9 s, so they sink a little after
  // it.
  Clip c = Fall(1.0f, 0.7f, kWolfBody, 0.2f, 86);
  c->Rotation("Body/Head", 0, glm::vec3(0)).Rotation("Body/Head", 0.9f, {25, 0, 0});
  c->Rotation("Body/Head/Jaw", 0, glm::vec3(0)).Rotation("Body/Head/Jaw", 0.9f, {15, 0, 0});
  // One angle for each leg, in the order of the list below, since `i` steps along with it.
  const float splay[] = {-20, -10, 15, 25};
  int i = 0;
  for (const char* leg : {"Body/LegFL", "Body/LegFR", "Body/LegBL", "Body/LegBR"})
    c->Rotation(leg, 0, glm::vec3(0)).Rotation(leg, 0.7f, {splay[i++], 0, 0});
  return c;
}

// An empty clip means that the kind has no such state. Walk and run go together: Controller tests
// only `walk` before it adds both. `runGait` is read only then, so the rabbit can pass 0.
struct Clips {
  Clip idle, walk, run, hop, attack, hit, death;
  float runGait;  // m/s at which the walk turns into a run
};

std::shared_ptr<AnimatorController> Controller(const Clips& k) {
  auto c = std::make_shared<AnimatorController>();
  // Every kind gets the same parameters, even those for states it lacks, so they can be set
  // without asking which animal it is.
  c->AddBool("Run").AddBool("Idle", true).AddTrigger("Attack").AddTrigger("Death").AddTrigger("Hit");
  c->AddTrigger("Jump").AddFloat("Speed");
  c->AddState("Idle", k.idle).AddState("Hit", k.hit).AddState("Death", k.death);
  c->AddAnyStateTransition("Death").When("Death").Fade(0.12f);
  c->AddAnyStateTransition("Hit").When("Hit").Fade(0.05f);
  // The flinch plays to its end before it fades to "Idle"; the attack and the hop do the same.
  // "Death" gets no such way back, so the animal stays down.
  c->AddTransition("Hit", "Idle").ExitTime(1).Fade(0.15f);
  if (k.attack) {
    c->AddState("Attack", k.attack);
    c->AddAnyStateTransition("Attack").When("Attack").Fade(0.1f);
    c->AddTransition("Attack", "Idle").ExitTime(1).Fade(0.2f);
  }
  if (k.hop) {
    c->AddState("Hop", k.hop);
    c->AddAnyStateTransition("Hop").When("Jump").Fade(0.05f);
    c->AddTransition("Hop", "Idle").ExitTime(1).Fade(0.1f);
  }
  if (k.walk) {
    c->AddState("Walk", k.walk).AddState("Run", k.run);
    // A speed above `runGait` meets the condition for the walk as well, so the run is listed
    // first.
    c->AddTransition("Idle", "Run").When("Speed", ConditionMode::Greater, k.runGait).Fade(0.2f);
    c->AddTransition("Idle", "Walk").When("Speed", ConditionMode::Greater, 0.2f).Fade(0.2f);
    c->AddTransition("Walk", "Run").When("Speed", ConditionMode::Greater, k.runGait).Fade(0.2f);
    c->AddTransition("Walk", "Idle").When("Speed", ConditionMode::Less, 0.1f).Fade(0.25f);
    // Each gait is left at a lower speed than it is entered at, so a speed near the limit does not
    // flicker between two states. The wolf starts to run above 2.4 and drops to a walk below 2.0;
    // at 2.2 it keeps the gait it has. A running animal that stops passes through "Walk" to reach
    // "Idle".
    c->AddTransition("Run", "Walk").When("Speed", ConditionMode::Less, k.runGait - 0.4f).Fade(0.2f);
  }
  return c;
}

}  // namespace

// Each controller is built on the first call for its kind and then shared, const, by all animals
// of that kind. The values in braces follow the order of the fields in Clips, with {} for a clip
// the kind does not have.
std::shared_ptr<const AnimatorController> AnimalController(AIType kind) {
  switch (kind) {
    case AIType::Rabbit: {
      static const auto rabbit = Controller({RabbitIdle(), {}, {}, RabbitHop(), {}, RabbitHit(), RabbitDeath(), 0});
      return rabbit;
    }
    case AIType::Chicken: {
      static const auto chicken = Controller({ChickenIdle(),
                                              ChickenGait("Walk", 0.55f, 28, 0, 0),
                                              ChickenGait("Run", 0.32f, 45, 55, 14),
                                              {},
                                              {},
                                              ChickenHit(),
                                              ChickenDeath(),
                                              2.2f});
      return chicken;
    }
    case AIType::Wolf:
      break;
  }
  // Reached by the wolf's break, and also by a value that matches none of the cases, so the
  // function does not return null.
  static const auto wolf = Controller({WolfIdle(),
                                       WolfGait("Walk", 1.0f, 22, 10),
                                       WolfGait("Run", 0.55f, 38, 35),
                                       {},
                                       WolfBite(),
                                       WolfHit(),
                                       WolfDeath(),
                                       2.4f});
  return wolf;
}

}  // namespace ember::forest
