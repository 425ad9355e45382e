#include "content/sound/vehicle_sounds.h"

#include <algorithm>

#include "content/sound/synth.h"

namespace ember {
namespace sound {
namespace {

/// About a second of a four-cylinder at idle, its end blended into its start so
/// that it loops without a seam; the car's pitch raises it with the revs.
Signal EngineLoop() {
  Signal out(Samples(1.0f));
  Noise noise(1800);
  Biquad rumble(Biquad::Kind::LowPass, 320, 0.9f);
  Biquad rasp(Biquad::Kind::BandPass, 900, 1.5f);
  Biquad dc(Biquad::Kind::HighPass, 25);  // the knocks push one way only
  constexpr float kFiring = 48;           // firing pulses a second
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    const float phase = kFiring * t - std::floor(kFiring * t);
    // Each stroke a short knock, a little uneven from cylinder to cylinder.
    const int stroke = static_cast<int>(kFiring * t) % 4;
    const float knock = std::exp(-phase * 9) * (1 - 0.12f * static_cast<float>(stroke));
    float s = 0.8f * knock + 0.35f * std::sin(kTau * 24 * t) + 0.2f * std::sin(kTau * 96 * t);
    s = rumble.Process(s + 0.15f * noise.White());
    s += 0.12f * rasp.Process(knock * noise.White());
    out[i] = dc.Process(Saturate(s, 1.6f));
  }
  const size_t fade = Samples(0.02f);
  for (size_t i = 0; i < fade; ++i) {
    const float w = static_cast<float>(i) / static_cast<float>(fade);
    out[i] = out[i] * w + out[out.size() - fade + i] * (1 - w);
  }
  out.resize(out.size() - fade);
  Normalize(out, 0.8f);
  return out;
}

/// A crunch of sheet metal: a heavy thump, a burst of grit and ringing panels.
Signal CarCrash(uint32_t variant) {
  Noise noise(1900 + variant * 17);
  Signal out(Samples(1.1f));
  Biquad body(Biquad::Kind::LowPass, 180 + 40.0f * static_cast<float>(variant), 1.1f);
  Biquad grit(Biquad::Kind::BandPass, 2200 + 500.0f * static_cast<float>(variant), 0.8f);
  Biquad dc(Biquad::Kind::HighPass, 25);
  const float panels[3] = {310 + 35.0f * static_cast<float>(variant), 733, 1190 - 60.0f * static_cast<float>(variant)};
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    float s = 1.2f * body.Process(noise.White()) * Decay(t, 0.35f);
    s += 0.5f * grit.Process(noise.White()) * Decay(t - 0.02f, 0.5f) * (t > 0.02f ? 1.0f : 0.0f);
    for (int p = 0; p < 3; ++p) s += 0.12f * std::sin(kTau * panels[p] * t + p) * Decay(t, 0.6f + 0.2f * p);
    // A loose piece rattles down a moment later.
    if (t > 0.25f) s += 0.18f * grit.Process(noise.White()) * Decay(t - 0.25f, 0.2f);
    out[i] = dc.Process(Saturate(s, 1.8f));
  }
  FadeEdges(out, 0.002f, 0.15f);
  Normalize(out, 0.9f);
  return out;
}

}  // namespace
}  // namespace sound

void AddVehicleSounds(std::vector<SoundRecipe>& all) {
  auto clip = [](const std::string& name, sound::Signal (*make)(uint32_t), uint32_t v) {
    return [name, make, v] { return std::make_shared<AudioClip>(name, make(v), sound::kRate, 1); };
  };
  // Mono, so that it sits on the car in the world; the car's source loops it
  // (the catalogue's `loops` are the stereo beds).
  auto engine = [](uint32_t) { return sound::EngineLoop(); };
  all.push_back({"EngineLoop", clip("EngineLoop", engine, 0), false});
  for (uint32_t v = 0; v < 3; ++v) {
    const std::string name = "CarCrash" + std::to_string(v);
    all.push_back({name, clip(name, sound::CarCrash, v), false});
  }
}

}  // namespace ember
