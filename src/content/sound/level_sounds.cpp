// The gadgets of the crime scene, the garage and the checkpoint: each one a
// sound of its own rather than the menu's click.
#include "content/sound/level_sounds.h"

#include <algorithm>

#include "content/sound/instruments.h"
#include "content/sound/synth.h"

namespace ember {
namespace sound {
namespace {

/// 0 to 1 with no corner at either end.
float Smooth(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3 - 2 * u);
}

/// The laptop waking to play the film: its drive spins up under a soft
/// two-note chime.
Signal FilmStart() {
  Signal out(Samples(2.4f), 0.0f);
  Noise noise(3100);
  Biquad air(Biquad::Kind::BandPass, 300, 1.2f);
  Oscillator motor(Wave::Sine), whirr(Wave::Triangle);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    const float spin = 1 - std::exp(-t / 0.45f);  // the drive coming up to speed
    const float hz = 70 + 120 * spin;
    air.Tune(300 + 900 * spin, 1.2f);
    const float level = Smooth(t / 0.25f) * (0.5f + 0.5f * Decay(t, 2.5f));
    out[i] = level * (0.3f * motor.Next(hz) + 0.12f * whirr.Next(hz * 2) + 0.5f * air.Process(noise.Pink()));
  }
  Mix(out, Bell(MidiHz(76), 1.6f, 1, 0.6f), Samples(0.12f), 0.45f);
  Mix(out, Bell(MidiHz(83), 1.8f, 1, 0.6f), Samples(0.3f), 0.4f);
  Mix(out, Bell(MidiHz(88), 1.4f, 2, 0.3f), Samples(0.3f), 0.1f);
  Echo(out, 0.11f, 0.3f, 0.2f);
  FadeEdges(out, 0.01f, 0.5f);
  Normalize(out, 0.75f);
  return out;
}

/// Night-vision goggles switched on: a tick of the switch, then the tube's
/// whine rising as it charges and settling high and faint once it is ready.
Signal GogglesOn() {
  constexpr float kCharge = 1.5f;  // seconds to the top of the whine
  Signal out(Samples(2.0f), 0.0f);
  Mix(out, Strike({{2300, 0.02f, 1}, {5100, 0.01f, 0.4f}}, 0.05f, 3200, 0.4f), 0, 0.5f);
  Oscillator whine(Wave::Sine), under(Wave::Triangle);
  Noise noise(3201);
  Biquad hiss(Biquad::Kind::HighPass, 3000);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    const float u = std::min(1.0f, t / kCharge);
    const float hz = 320 * std::pow(4000.0f / 320, u * (2 - u));  // eases into the top
    const float ripple = 1 + 0.004f * std::sin(kTau * 11 * t);
    const float level =
        Smooth(t / 0.08f) * (0.45f + 0.55f * u) * (t < kCharge ? 1 : 0.35f + 0.65f * Decay(t - kCharge, 0.25f));
    const float s =
        0.7f * whine.Next(hz * ripple) + 0.2f * under.Next(hz * 0.5f) + 0.1f * u * hiss.Process(noise.White());
    out[i] += 0.5f * level * s;
  }
  FadeEdges(out, 0.005f, 0.3f);
  Normalize(out, 0.5f);  // a steady tone high in the ear's keenest range: it carries at less
  return out;
}

/// The fast scanner passing over a print: a quick rising sweep that flutters,
/// then one clean beep.
Signal ScannerSweep() {
  constexpr float kSweep = 0.4f;
  Signal out(Samples(0.62f), 0.0f);
  Oscillator sweep(Wave::Triangle);
  for (size_t i = 0; i < Samples(kSweep); ++i) {
    const float t = SecondsAt(i), u = t / kSweep;
    const float flutter = 0.65f + 0.35f * std::sin(kTau * 38 * t);
    const float level = Smooth(u / 0.15f) * Smooth((1 - u) / 0.2f);
    out[i] = 0.5f * sweep.Next(700 + 2100 * u) * flutter * level;
  }
  constexpr float kBeep = 0.09f;
  Signal beep(Samples(kBeep));
  for (size_t i = 0; i < beep.size(); ++i) {
    const float t = SecondsAt(i);
    const float level = Smooth(t / 0.004f) * Smooth((kBeep - t) / 0.015f);
    beep[i] = level * (std::sin(kTau * 2800 * t) + 0.25f * std::sin(kTau * 5600 * t));
  }
  Mix(out, beep, Samples(0.46f), 0.55f);
  FadeEdges(out, 0, 0.01f);
  Normalize(out, 0.5f);  // as the goggles: pure tones carry
  return out;
}

/// A camera taking a picture: the first blade snapping open, the second
/// closing behind it, and the spring ringing faintly after.
Signal CameraShutter() {
  Signal out(Samples(0.22f), 0.0f);
  Mix(out, Strike({{2600, 0.03f, 1}, {4300, 0.02f, 0.6f}, {7100, 0.012f, 0.3f}}, 0.06f, 3400, 0.9f), 0, 0.8f);
  Mix(out, Burst(3401, 0.04f, Biquad::Kind::HighPass, 3000, 0.7f, 0.015f), 0, 0.5f);
  Mix(out, Thump(160, 0.06f), 0, 0.35f);
  const size_t close = Samples(0.075f);
  Mix(out, Strike({{2200, 0.035f, 1}, {3700, 0.02f, 0.5f}, {6100, 0.015f, 0.3f}}, 0.07f, 3402, 0.9f), close, 0.7f);
  Mix(out, Burst(3403, 0.05f, Biquad::Kind::HighPass, 2500, 0.7f, 0.02f), close, 0.45f);
  Mix(out, Strike({{5200, 0.12f, 1}}, 0.14f, 3404, 0), close, 0.1f);
  FadeEdges(out, 0, 0.02f);
  Normalize(out, 0.8f);
  return out;
}

/// A wound dressed: a warm chord swelling in, soft chimes rising over it.
Signal Heal() {
  Signal out(Samples(2.1f), 0.0f);
  uint32_t seed = 3500;
  for (float note : {60.0f, 67.0f, 72.0f, 76.0f}) Mix(out, Pad(MidiHz(note), 1.9f, 0.35f, 0.9f, 1400, seed++), 0, 0.3f);
  const float chimes[] = {79, 84, 88};
  for (int i = 0; i < 3; ++i)
    Mix(out, Bell(MidiHz(chimes[i]), 1.2f, 2, 0.5f), Samples(0.2f + 0.15f * static_cast<float>(i)), 0.16f);
  Echo(out, 0.16f, 0.35f, 0.3f);
  FadeEdges(out, 0.01f, 0.4f);
  Normalize(out, 0.6f);
  return out;
}

}  // namespace
}  // namespace sound

void AddLevelSounds(std::vector<SoundRecipe>& all) {
  using namespace sound;
  // Each belongs to the one mode whose tools or kit make it.
  struct Level {
    const char* name;
    Signal (*make)();
    unsigned modes;
  };
  const Level sounds[] = {{"FilmStart", FilmStart, kCrimeSceneSounds},
                          {"GogglesOn", GogglesOn, kCrimeSceneSounds},
                          {"ScannerSweep", ScannerSweep, kCrimeSceneSounds},
                          {"CameraShutter", CameraShutter, kGarageSounds},
                          {"Heal", Heal, kCheckpointSounds}};
  for (const Level& s : sounds)
    all.push_back({s.name,
                   [name = s.name, make = s.make] { return std::make_shared<AudioClip>(name, make(), kRate, 1); },
                   false, s.modes});
}

}  // namespace ember
