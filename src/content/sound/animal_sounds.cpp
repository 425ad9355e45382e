#include "content/sound/animal_sounds.h"

#include <algorithm>
#include <cmath>

#include "content/sound/makers.h"
#include "engine/audio/audio_clip.h"

namespace ember::sound {
namespace {

/// A rasping throat: noise and a low buzz through a band, rough and uneven.
Signal Growl(float seconds, float hz, float band, uint32_t seed) {
  Noise noise(seed);
  Oscillator buzz(Wave::Saw);
  Biquad throat(Biquad::Kind::BandPass, band, 1.4f);
  Biquad chest(Biquad::Kind::LowPass, band * 2.5f);
  Signal out(Samples(seconds));
  float flutter = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    flutter += (noise.White() - flutter) * 0.004f;
    // Pulses of about 28 a second make a snarl rather than a hum.
    const float pulse = 0.55f + 0.45f * std::sin(kTau * 28 * t + 3 * flutter);
    const float source = 0.6f * buzz.Next(hz * (1 + 0.12f * flutter)) + 0.7f * noise.White();
    const float envelope = std::min(1.0f, t / 0.08f) * std::min(1.0f, (seconds - t) / 0.25f);
    out[i] = chest.Process(throat.Process(source)) * pulse * envelope;
  }
  return out;
}

/// A bright "buk": a short falling squawk through the beak's formant.
Signal Cluck(float pitch, uint32_t seed) {
  Noise noise(seed);
  Oscillator voice(Wave::Saw);
  Biquad beak(Biquad::Kind::BandPass, 1500, 2.5f);
  const float seconds = 0.11f;
  Signal out(Samples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    const float hz = pitch * (1.25f - 1.8f * t);
    const float envelope = std::min(1.0f, t / 0.006f) * Decay(t, 0.16f);
    out[i] = beak.Process(voice.Next(hz) + 0.25f * noise.White()) * envelope;
  }
  return out;
}

Signal WolfSnarl() {
  Signal out = Growl(0.7f, 95, 420, 5100);
  Mix(out, Thud(0.25f, 5101), Samples(0.45f), 0.9f);  // the jaws shutting
  Normalize(out, 0.85f);
  return out;
}

/// A low growl now and then, with quiet between, to loop near a wolf.
Signal WolfGrowlLoop() {
  Signal out(Samples(7.0f), 0.0f);
  Mix(out, Growl(1.6f, 70, 300, 5200), Samples(0.4f), 1);
  Mix(out, Growl(1.1f, 78, 340, 5201), Samples(4.3f), 0.7f);
  Normalize(out, 0.6f);
  return out;
}

/// Clucks in uneven runs, with pauses: a hen pottering about.
Signal ChickenCluckLoop() {
  Signal out(Samples(6.0f), 0.0f);
  const struct {
    float at, pitch, gain;
  } clucks[] = {
      {0.2f, 520, 0.8f}, {0.45f, 500, 0.7f}, {0.62f, 540, 0.9f}, {2.3f, 480, 0.6f},  {2.5f, 500, 0.7f},
      {4.1f, 560, 0.8f}, {4.3f, 520, 0.6f},  {4.45f, 500, 0.7f}, {4.75f, 650, 1.0f},
  };
  uint32_t seed = 5300;
  for (const auto& c : clucks) Mix(out, Cluck(c.pitch, seed++), Samples(c.at), c.gain);
  Normalize(out, 0.6f);
  return out;
}

void Add(std::vector<SoundRecipe>& recipes, const char* name, Signal (*make)()) {
  recipes.push_back({name, [name, make] { return std::make_shared<AudioClip>(name, make(), kRate, 1); }, false});
}

}  // namespace

void AddAnimalSounds(std::vector<SoundRecipe>& recipes) {
  Add(recipes, "WolfSnarl", WolfSnarl);
  Add(recipes, "WolfGrowlLoop", WolfGrowlLoop);
  Add(recipes, "ChickenCluckLoop", ChickenCluckLoop);
}

}  // namespace ember::sound
