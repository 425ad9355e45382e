// Sounds of staying alive: the meat on the fire and the moment of death.
#include <algorithm>

#include "content/sound/instruments.h"
#include "content/sound/makers.h"

namespace ember::sound {

/// Fat spitting on embers: a hiss that settles, with pops scattered through it.
Signal Sizzle() {
  Noise noise(2100);
  Biquad high(Biquad::Kind::HighPass, 2600, 0.7f);
  Biquad band(Biquad::Kind::BandPass, 5200, 0.9f);
  Signal out(Samples(1.6f));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    const float swell = std::min(1.0f, t * 12) * (0.55f + 0.45f * Decay(t, 1.2f));
    // The hiss crackles: its loudness flickers from sample to sample.
    const float crackle = 0.6f + 0.4f * noise.Uniform() * noise.Uniform();
    out[i] = band.Process(high.Process(noise.White())) * swell * crackle;
  }
  for (int i = 0; i < 26; ++i) {
    const float at = noise.Range(0.02f, 1.45f), gain = noise.Range(0.3f, 0.9f);
    Mix(out, Burst(2101 + i, 0.012f, Biquad::Kind::BandPass, noise.Range(2500, 6500), 3, 0.004f), Samples(at), gain);
  }
  FadeEdges(out, 0.01f, 0.2f);
  Normalize(out, 0.7f);
  return out;
}

/// A deep blow, a falling groan of low strings and two last heartbeats.
Signal Death() {
  Signal out(Samples(3.2f), 0.0f);
  Mix(out, Thump(55, 0.9f), 0, 0.9f);
  Oscillator a(Wave::Saw), b(Wave::Saw, 0.3f);
  OnePole dark(500);
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    const float hz = 110 * std::exp2(-t / 2.2f);                  // sinks about an octave
    const float tone = 0.5f * (a.Next(hz) + b.Next(hz * 1.06f));  // a sour interval
    // Swells over a quarter second and fades from the thump's peak on; held
    // at full until then, so that the tone never starts on a step.
    out[i] += dark.Process(tone) * std::min(1.0f, t * 4) * Decay(std::max(0.0f, t - 0.2f), 3.0f) * 0.5f;
  }
  for (float at : {1.6f, 2.05f}) Mix(out, Thump(48, 0.3f), Samples(at), 0.7f);
  FadeEdges(out, 0.003f, 0.4f);
  Normalize(out, 0.85f);
  return out;
}

}  // namespace ember::sound
