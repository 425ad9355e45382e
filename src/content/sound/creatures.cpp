/*
 * Synthesises the cries of the owl, wolf, monster, zombie and rabbit as mono signals with fixed
 * seeds. Apart from the owl, which is summed by hand, they give Voice one function for pitch and
 * one for loudness over time, then layer thuds, noise or a second voice on top. The order of the
 * last steps matters: saturation takes the finished mix, an echo needs silence left to ring in,
 * and Normalize comes last because the others change the peak.
 */
#include <algorithm>
#include <functional>

#include "content/sound/instruments.h"
#include "content/sound/makers.h"

namespace ember::sound {

namespace {

// A straight ramp from 0 to 1 that holds its ends; length must not be zero. Smooth(t, 1.8, 1.8) is
// 0.5 at t = 2.7.
float Smooth(float t, float start, float length) { return std::clamp((t - start) / length, 0.0f, 1.0f); }

}  // namespace

Signal OwlHoot() {
  Signal out(Samples(2.6f), 0.0f);
  // Hoo ... hoo-hoo ... hoo, the last one longest.
  const struct { float at, length; } hoots[] = {{0.0f, 0.38f}, {0.62f, 0.2f}, {0.86f, 0.22f}, {1.35f, 0.5f}};
  Noise noise(3000);
  for (auto& h : hoots) {
    Signal hoot(Samples(h.length));
    float phase = 0;
    for (size_t i = 0; i < hoot.size(); ++i) {
      const float u = SecondsAt(i) / h.length;
      // The pitch arches a little and ends lower: 385 Hz at the start, about 395 halfway, about
      // 373 at the end.
      const float hz = 385 * (1 + 0.04f * std::sin(std::numbers::pi_v<float> * u) - 0.03f * u);
      phase += hz / kRate;
      // The shape reaches zero at about 0.91 of the hoot. The max is needed because the sine of a
      // rounded pi can be just below zero, and a negative number to the power 1.5 is not a number.
      const float shape =
          std::pow(std::max(0.0f, std::sin(std::numbers::pi_v<float> * std::min(1.0f, u * 1.1f))), 1.5f);
      hoot[i] = (std::sin(kTau * phase) + 0.12f * std::sin(2 * kTau * phase) + 0.04f * noise.White()) * shape;
    }
    Mix(out, hoot, Samples(h.at), 0.8f);
  }
  // The last hoot ends at 1.85 s, which leaves 0.75 s of the signal for the echo.
  Echo(out, 0.31f, 0.35f, 0.3f);
  Normalize(out, 0.8f);
  return out;
}

Signal WolfHowl() {
  const float length = 3.8f;
  Signal out = Voice(
      length,
      [](float t) {
        // Rises from 330 to 630 Hz by 0.8 s, holds until 1.8 s, then sinks to 460 Hz at 3.6 s.
        const float rise = 330 + 300 * Smooth(t, 0.1f, 0.7f);
        const float fall = 170 * Smooth(t, 1.8f, 1.8f);
        return (rise - fall) * (1 + 0.015f * std::sin(kTau * 5.5f * t));
      },
      [length](float t) { return Smooth(t, 0, 0.35f) * (1 - Smooth(t, length - 1.0f, 1.0f)); },
      {{450, 3, 1}, {900, 4, 0.5f}, {2600, 6, 0.08f}}, 0.15f, 0.02f, 3100);
  Echo(out, 0.37f, 0.4f, 0.35f);
  FadeEdges(out, 0, 0.3f);  // the last echo is cut off where the howl ends
  Normalize(out, 0.8f);
  return out;
}

Signal MonsterApproach() {
  const float length = 4.5f;
  Signal out = Voice(
      length, [](float t) { return 58 + 10 * std::sin(kTau * 0.37f * t); },
      [length](float t) {
        const float breath = 0.55f + 0.45f * std::sin(kTau * 1.1f * t);  // ragged breathing
        return (0.15f + 0.85f * t / length) * breath;
      },
      {{320, 3, 1}, {700, 4, 0.6f}, {1250, 5, 0.3f}}, 0.5f, 0.25f, 3200);
  Noise noise(3201);
  Biquad rumble(Biquad::Kind::LowPass, 110, 0.9f);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] += rumble.Process(noise.Brown()) * 0.8f * (0.3f + SecondsAt(i) / length);
  // Footfalls, nearer each time.
  for (int step = 0; step < 5; ++step) {
    // Steps fall at 0.4, 1.25, 2.1, 2.95 and 3.8 s, with gains from 0.25 to 0.85.
    const float at = 0.4f + 0.85f * static_cast<float>(step);
    Mix(out, Thump(48, 0.4f), Samples(at), 0.25f + 0.15f * static_cast<float>(step));
  }
  for (float& s : out) s = Saturate(s, 2.0f);
  FadeEdges(out, 0.2f, 0.15f);
  Normalize(out, 0.9f);
  return out;
}

Signal MonsterScream() {
  const float length = 2.3f;
  auto pitch = [](float t) {
    // Leaps from 280 to 960 Hz in 0.16 s, then sinks to 630 Hz between 0.9 and 2.2 s.
    const float up = 280 + 680 * Smooth(t, 0, 0.16f);
    return (up - 330 * Smooth(t, 0.9f, 1.3f)) * (1 + 0.04f * std::sin(kTau * 7.3f * t));
  };
  auto loud = [length](float t) { return Smooth(t, 0, 0.05f) * (1 - Smooth(t, length - 0.7f, 0.7f)); };
  Signal out = Voice(length, pitch, loud, {{850, 4, 1}, {1250, 5, 0.8f}, {2600, 6, 0.4f}}, 0.35f, 0.3f, 3300);
  // A second throat a tritone up: what makes it not human.
  Signal second = Voice(
      length, [&](float t) { return pitch(t) * 1.414f; }, loud, {{1100, 5, 1}, {3000, 6, 0.4f}}, 0.2f, 0.4f, 3301);
  Mix(out, second, 0, 0.5f);
  for (float& s : out) s = Saturate(s, 3);
  // Lengthened before the echo, so that the repeats have 0.8 s to die away in.
  out.resize(Samples(length + 0.8f), 0.0f);
  Echo(out, 0.29f, 0.35f, 0.3f);
  FadeEdges(out, 0, 0.3f);
  Normalize(out, 0.95f);
  return out;
}

Signal ZombieDeath() {
  const float length = 1.7f;
  Signal out = Voice(
      length, [](float t) { return 150 - 70 * Smooth(t, 0, 1.4f); },
      [length](float t) {
        return Smooth(t, 0, 0.08f) * (1 - Smooth(t, length - 0.6f, 0.6f)) * (0.7f + 0.3f * std::sin(kTau * 9 * t));
      },
      {{600, 4, 1}, {1000, 5, 0.6f}}, 0.3f, 0.3f, 3400);
  // Lands while the voice is fading, which runs from 1.1 to 1.7 s.
  Mix(out, Thud(1, 3401), Samples(1.3f), 0.8f);
  Normalize(out, 0.85f);
  return out;
}

// A squeak that drops from 1700 to 1250 Hz in 0.18 s, over a soft thud that starts with it.
Signal RabbitHit() {
  Signal out = Voice(
      0.18f, [](float t) { return 1700 - 2500 * t; },
      [](float t) { return Smooth(t, 0, 0.01f) * (1 - Smooth(t, 0.1f, 0.08f)); }, {{2500, 3, 1}, {4200, 4, 0.5f}}, 0.1f,
      0.1f, 3500);
  Mix(out, Thud(0.3f, 3501), 0, 0.7f);
  Normalize(out, 0.8f);
  return out;
}

}  // namespace ember::sound
