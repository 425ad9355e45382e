#include "content/sound/monster_voices.h"

#include <algorithm>
#include <functional>

#include "content/sound/instruments.h"
#include "content/sound/makers.h"

namespace ember::sound {
namespace {

float Ramp(float t, float start, float length) { return std::clamp((t - start) / length, 0.0f, 1.0f); }

/// The antlered one finding you: a long bellow that cracks upward into a shriek.
Signal DeerBellow() {
  const float length = 3.2f;
  auto pitch = [](float t) {
    return 70 + 40 * Ramp(t, 0.2f, 1.2f) + 260 * Ramp(t, 1.5f, 0.4f) - 120 * Ramp(t, 2.2f, 1);
  };
  auto loud = [length](float t) { return Ramp(t, 0, 0.3f) * (1 - Ramp(t, length - 0.8f, 0.8f)); };
  Signal out = Voice(length, pitch, loud, {{260, 3, 1}, {620, 4, 0.7f}, {1400, 5, 0.35f}}, 0.4f, 0.6f, 4100);
  for (float& s : out) s = Saturate(s, 2.5f);
  out.resize(Samples(length + 1), 0.0f);
  Echo(out, 0.41f, 0.4f, 0.35f);
  FadeEdges(out, 0.05f, 0.4f);
  Normalize(out, 0.9f);
  return out;
}

/// The owl-like one: a rising, tearing screech with a click of the beak before it.
Signal OwlScreech() {
  const float length = 2.4f;
  auto pitch = [](float t) {
    return (900 + 700 * Ramp(t, 0.3f, 0.5f) - 500 * Ramp(t, 1.2f, 1.1f)) * (1 + 0.05f * std::sin(kTau * 11 * t));
  };
  auto loud = [length](float t) { return Ramp(t, 0.25f, 0.06f) * (1 - Ramp(t, length - 0.9f, 0.9f)); };
  Signal out = Voice(length, pitch, loud, {{1800, 3, 1}, {3200, 4, 0.6f}, {5200, 5, 0.3f}}, 0.9f, 0.4f, 4200);
  for (int click = 0; click < 3; ++click)
    Mix(out, Thump(900 + 200 * static_cast<float>(click), 0.03f), Samples(0.06f * click), 0.5f);
  for (float& s : out) s = Saturate(s, 3);
  out.resize(Samples(length + 0.8f), 0.0f);
  Echo(out, 0.33f, 0.35f, 0.3f);
  Normalize(out, 0.9f);
  return out;
}

/// A snarl cut off by the snap of teeth.
Signal MonsterBite() {
  const float length = 0.7f;
  Signal out = Voice(
      length, [](float t) { return 110 + 90 * Ramp(t, 0, 0.3f); },
      [](float t) { return Ramp(t, 0, 0.04f) * (1 - Ramp(t, 0.35f, 0.1f)); }, {{420, 3, 1}, {900, 4, 0.6f}}, 0.7f, 0.8f,
      4300);
  Mix(out, Thump(160, 0.08f), Samples(0.42f), 0.9f);
  Noise noise(4301);
  for (size_t i = Samples(0.42f); i < Samples(0.47f); ++i) out[i] += noise.White() * 0.7f;
  for (float& s : out) s = Saturate(s, 2);
  Normalize(out, 0.9f);
  return out;
}

/// The owl-like one coming: clicking, a hoarse pant, the drag of wings through branches.
Signal OwlApproach() {
  const float length = 4.0f;
  Signal out = Voice(
      length, [](float t) { return 180 + 30 * std::sin(kTau * 0.5f * t); },
      [length](float t) { return (0.2f + 0.8f * t / length) * std::max(0.0f, std::sin(kTau * 1.4f * t)); },
      {{700, 4, 1}, {1600, 5, 0.5f}}, 0.8f, 0.3f, 4400);
  Noise noise(4401);
  Biquad rustle(Biquad::Kind::BandPass, 2500, 0.8f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    const float beat = std::pow(std::max(0.0f, std::sin(kTau * 0.9f * t)), 6.0f);
    out[i] = out[i] * 0.6f + rustle.Process(noise.White()) * 0.5f * beat;
  }
  for (int k = 0; k < 8; ++k)  // beak clicks, quicker toward the end
    Mix(out, Thump(1100, 0.02f), Samples(0.3f + 0.45f * static_cast<float>(k) - 0.02f * k * k), 0.5f);
  FadeEdges(out, 0.2f, 0.15f);
  Normalize(out, 0.85f);
  return out;
}

/// Something big breathing out there: the loop each monster carries, heard before it is seen.
/// Mono, so that it sits on the monster; made seamless here, as it is no bed.
Signal MonsterBreathLoop(float hz, uint32_t seed) {
  const float length = 10.5f;
  Signal mono = Voice(
      length, [hz](float t) { return hz + 6 * std::sin(kTau * t / 6); },
      [](float t) {
        const float breath = std::sin(kTau * t / 4);  // slow breaths, in and out
        return 0.35f + 0.65f * breath * breath;
      },
      {{300, 2, 1}, {700, 3, 0.4f}}, 1.2f, 0.5f, seed);
  Stereo out(mono.size());
  Mix(out, mono, 0, 1);
  CrossfadeLoop(out, Samples(length - 0.5f), Samples(0.5f));
  Normalize(out.left, 0.7f);
  return out.left;
}

/// A cloud of bats bursting out of the branches: leathery flutter, a few squeaks.
Signal BatFlutter() {
  const float length = 2.6f;
  Signal out(Samples(length), 0.0f);
  Noise noise(4500);
  Biquad body(Biquad::Kind::BandPass, 1200, 0.7f);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    float flaps = 0;
    for (int b = 0; b < 6; ++b) flaps += std::pow(std::max(0.0f, std::sin(kTau * (13 + 2.3f * b) * t + b)), 8.0f);
    out[i] = body.Process(noise.White()) * flaps * (1 - Ramp(t, 1.6f, 1)) * Ramp(t, 0, 0.1f);
  }
  for (int k = 0; k < 7; ++k) {
    Signal squeak(Samples(0.05f));
    Oscillator o(Wave::Sine);
    for (size_t i = 0; i < squeak.size(); ++i)
      squeak[i] = o.Next(6200 - 18000 * SecondsAt(i)) * std::sin(kTau * 10 * SecondsAt(i));
    Mix(out, squeak, Samples(0.15f + 0.29f * static_cast<float>(k)), 0.25f);
  }
  Normalize(out, 0.8f);
  return out;
}

}  // namespace

void AddMonsterSounds(std::vector<SoundRecipe>& recipes) {
  auto mono = [&](const char* name, Signal (*make)()) {
    recipes.push_back({name, [name, make] { return std::make_shared<AudioClip>(name, make(), kRate, 1); }, false});
  };
  auto loop = [&](const char* name, float hz, uint32_t seed) {
    recipes.push_back(
        {name, [name, hz, seed] { return std::make_shared<AudioClip>(name, MonsterBreathLoop(hz, seed), kRate, 1); },
         false});
  };
  mono("DeerBellow", DeerBellow);
  mono("OwlScreech", OwlScreech);
  mono("MonsterBite", MonsterBite);
  mono("OwlApproach", OwlApproach);
  mono("BatFlutter", BatFlutter);
  loop("DeerBreathLoop", 52, 4600);
  loop("OwlBreathLoop", 120, 4700);
}

}  // namespace ember::sound
