/*
 * Synthesizes the player's one-shot mono effects from noise, oscillators and resonances, with no
 * recorded samples. Four local helpers supply textures (grit, creaks, moving air, bubbles), and
 * the public functions layer these with the shared instruments by mixing at sample offsets.
 * Normalize comes last in each public function, so the layer gains set the balance between parts
 * and not the final level. Nothing is kept between calls: seeds are constants or derived from the
 * arguments, and a Noise passed into a helper advances, so the order of draws is part of the
 * sound.
 */
#include <algorithm>

#include "content/sound/instruments.h"
#include "content/sound/makers.h"

namespace ember::sound {

namespace {

/// Scatters `count` tiny filtered clicks over `spread` seconds: grit, leaves, crumbs.
void Grains(Signal& out, Noise& noise, size_t at, int count, float spread, float lowHz, float highHz, float gain) {
  for (int i = 0; i < count; ++i) {
    // Two draws of 0.5 put a grain at a quarter of the spread, not at half.
    const float when = noise.Uniform() * noise.Uniform() * spread;  // denser at the start
    // One draw a statement, so that the grains come out the same from every compiler.
    const float grainGain = noise.Range(0.004f, 0.012f);
    const float hz = noise.Range(lowHz, highHz);
    // The seed comes from the caller's noise, so each grain has its own texture yet the whole
    // scatter still follows from one seed.
    const auto grainSeed = static_cast<uint32_t>(noise.Uniform() * 1e6f);
    Signal grain = Burst(grainSeed, 0.02f, Biquad::Kind::BandPass, hz, 2.5f, grainGain);
    // Later grains are quieter, but dividing by 1.3 spreads leaves one at the very end about 23%
    // of its level instead of none. The spread must be above zero.
    Mix(out, grain, at + Samples(when), gain * noise.Range(0.3f, 1.0f) * (1 - when / (spread * 1.3f)));
  }
}

/// Wood or hinge under strain: a stick-slip train of clicks through the body's resonances.
Signal Creak(uint32_t seed, float seconds, float lowRate, float highRate, std::initializer_list<float> formants) {
  Noise noise(seed);
  Signal pulses(Samples(seconds), 0.0f);
  float phase = 0, rate = lowRate;
  for (size_t i = 0; i < pulses.size(); ++i) {
    const float t = SecondsAt(i) / seconds;
    // The rate trails a straight ramp from lowRate to highRate by a thousandth of the gap per
    // sample, while noise jitters it so that the clicks never settle into a steady tone.
    rate += (lowRate + (highRate - lowRate) * t - rate) * 0.001f + noise.White() * 0.4f;
    // The jitter can push the rate to zero or below; the floor of 5 clicks a second keeps the
    // phase moving forward.
    phase += std::max(5.0f, rate) / kRate;
    if (phase >= 1) {
      phase -= 1;
      pulses[i] = noise.Range(0.5f, 1.0f);
    }
  }
  Signal out(pulses.size(), 0.0f);
  for (float hz : formants) {
    // Each resonance needs its own filter because the filter carries state. All of them hear the
    // same pulses and are summed side by side, not chained.
    Biquad body(Biquad::Kind::BandPass, hz, 9);
    for (size_t i = 0; i < out.size(); ++i) out[i] += body.Process(pulses[i]);
  }
  // Swells in and out like a bending board.
  for (size_t i = 0; i < out.size(); ++i) out[i] *= std::sin(std::numbers::pi_v<float> * SecondsAt(i) / seconds);
  return out;
}

/// Air pushed aside: band-passed noise whose centre follows a curve from `fromHz` up to `peakHz` and down.
Signal Whoosh(uint32_t seed, float seconds, float fromHz, float peakHz, float toHz) {
  Noise noise(seed);
  Biquad band(Biquad::Kind::BandPass, fromHz, 1.4f);
  Signal out(Samples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const float u = SecondsAt(i) / seconds;
    // Two straight lines that meet at peakHz when u is 0.5, so the pitch has no jump. With 500,
    // 2300 and 800 Hz, u = 0.25 gives 1400 Hz and u = 0.75 gives 1550 Hz.
    const float hz = u < 0.5f ? fromHz + (peakHz - fromHz) * u * 2 : peakHz + (toHz - peakHz) * (u - 0.5f) * 2;
    band.Tune(hz, 1.4f);
    // Squaring the half sine keeps both ends at zero and softens the approach: a quarter of the
    // way in, the level is 0.5 and not 0.71.
    const float swell = std::pow(std::sin(std::numbers::pi_v<float> * u), 2.0f);
    out[i] = band.Process(noise.Pink()) * swell;
  }
  return out;
}

// Sums short rising sine blips at random times. The buffer starts empty and is not sized here, so
// its length depends on Mix extending it to fit each bubble.
Signal Bubbles(uint32_t seed, int count, float spread, float lowHz, float highHz) {
  Noise noise(seed);
  Signal out;
  for (int i = 0; i < count; ++i) {
    const float f0 = noise.Range(lowHz, highHz), length = noise.Range(0.03f, 0.07f);
    Signal bubble(Samples(length));
    float phase = 0;
    for (size_t j = 0; j < bubble.size(); ++j) {
      const float t = SecondsAt(j);
      // Phase is accumulated because the frequency changes; after 0.05 s it stands at 1.6 times
      // f0.
      phase += f0 * (1 + t * 12) / kRate;  // a bubble's pitch rises as it closes
      bubble[j] = std::sin(kTau * phase) * Decay(t, length);
    }
    Mix(out, bubble, Samples(noise.Uniform() * spread), noise.Range(0.2f, 0.6f));
  }
  return out;
}

}  // namespace

// The variant shifts every seed, and the bases lie 100 apart, so variants below 100 never reuse
// another layer's seed. The second burst, 45 ms after the first, gives the step two contacts.
Signal FootstepEarth(uint32_t variant) {
  Noise noise(100 + variant);
  Signal out = Burst(200 + variant, 0.3f, Biquad::Kind::LowPass, noise.Range(140, 200), 0.9f, 0.12f);
  Mix(out, Burst(300 + variant, 0.2f, Biquad::Kind::LowPass, 260, 0.7f, 0.08f), Samples(0.045f), 0.6f);
  Grains(out, noise, Samples(0.01f), 16, 0.12f, 1400, 3600, 0.35f);
  Normalize(out, 0.8f);
  return out;
}

Signal FootstepGrass(uint32_t variant) {
  Noise noise(400 + variant);
  Signal out = Burst(500 + variant, 0.25f, Biquad::Kind::LowPass, 160, 0.8f, 0.08f);
  for (float& s : out) s *= 0.5f;
  Biquad high(Biquad::Kind::HighPass, 2500, 0.7f), band(Biquad::Kind::BandPass, noise.Range(4500, 6000), 0.9f);
  Signal swish(Samples(0.4f));
  for (size_t i = 0; i < swish.size(); ++i) {
    const float t = SecondsAt(i);
    // The swish rises for 30 ms, and its decay is timed from the top of that rise.
    swish[i] = band.Process(high.Process(noise.White())) * std::min(1.0f, t / 0.03f) * Decay(t - 0.03f, 0.3f);
  }
  Mix(out, swish, 0, 0.7f);
  Grains(out, noise, Samples(0.02f), 24, 0.2f, 3000, 7500, 0.2f);
  Normalize(out, 0.7f);
  return out;
}

Signal AxeChop(uint32_t variant) {
  Noise noise(600 + variant);
  // One factor scales all the modes, so their ratios and the wooden character hold while the pitch
  // varies. A larger value sounds higher: 1.1 moves 185 Hz to 203.5 Hz.
  const float size = noise.Range(0.9f, 1.1f);
  Signal out =
      Strike({{185 * size, 0.2f, 1}, {410 * size, 0.14f, 0.7f}, {760 * size, 0.08f, 0.45f}, {1330 * size, 0.05f, 0.3f}},
             0.7f, 700 + variant, 0.9f);
  Mix(out, Bell(2900 * size, 0.09f, 1.41f, 1.2f), 0, 0.12f);  // the blade's ring
  Grains(out, noise, Samples(0.015f), 10, 0.1f, 1800, 5000, 0.4f);
  for (float& s : out) s = Saturate(s, 1.5f);
  Normalize(out, 0.9f);
  return out;
}

// The stages overlap on a fixed timeline: creak from 0 to 1.7 s, crack at 1.6 s, fall from 1.7 to
// 3.5 s, impact at 3.3 s and settling debris from 3.4 s. Changing the length of one stage means
// moving those after it.
Signal TreeFall() {
  Noise noise(800);
  Signal out(Samples(5.5f), 0.0f);
  Mix(out, Creak(801, 1.7f, 18, 70, {280, 640, 1350}), 0, 3);
  const size_t crack = Samples(1.6f);
  Mix(out, Burst(802, 0.4f, Biquad::Kind::HighPass, 600, 0.7f, 0.18f), crack, 1.2f);
  Mix(out, Strike({{120, 0.4f, 1}, {310, 0.25f, 0.6f}, {900, 0.1f, 0.3f}}, 0.6f, 803, 0.8f), crack, 0.9f);
  // The crown falls through the air, then the trunk lands and the branches break.
  Signal fall = Whoosh(804, 1.8f, 300, 1400, 500);
  // These grains go into the fall's own buffer, so they share its start time and its gain of 0.8.
  Grains(fall, noise, Samples(0.2f), 120, 1.5f, 2500, 7000, 0.25f);
  Mix(out, fall, Samples(1.7f), 0.8f);
  const size_t impact = Samples(3.3f);
  Mix(out, Thump(42, 1.4f), impact, 1.4f);
  Mix(out, Burst(805, 1.5f, Biquad::Kind::LowPass, 320, 0.8f, 0.8f), impact, 1.5f);
  for (int i = 0; i < 6; ++i) {
    // The delay is drawn in its own statement, so it always comes before the pitch drawn in the
    // call below.
    const float delay = noise.Range(0.0f, 0.4f);
    Mix(out, Burst(806 + i, 0.2f, Biquad::Kind::BandPass, noise.Range(800, 2500), 1.5f, 0.07f), impact + Samples(delay),
        0.5f);
  }
  Signal settle(Samples(1.8f), 0.0f);
  Grains(settle, noise, 0, 150, 1.6f, 3000, 8000, 0.15f);
  Mix(out, settle, impact + Samples(0.1f), 1);
  // The echo precedes the fade so that repeats still sounding at the end are faded too.
  Echo(out, 0.13f, 0.3f, 0.25f);
  for (float& s : out) s = Saturate(s, 1.2f);
  FadeEdges(out, 0.01f, 0.3f);
  Normalize(out, 0.9f);
  return out;
}

Signal Swing() {
  Signal out = Whoosh(900, 0.35f, 500, 2300, 800);
  Normalize(out, 0.8f);
  return out;
}

Signal Eat() {
  Noise noise(1000);
  Signal out(Samples(1.0f), 0.0f);
  for (float at : {0.0f, 0.3f, 0.58f}) {
    // The seed uses the bite's time in whole tenths: 0, 0.3 and 0.58 give 1001, 1004 and 1006.
    // Bites within the same tenth would get identical noise.
    Mix(out, Burst(1001 + static_cast<uint32_t>(at * 10), 0.15f, Biquad::Kind::LowPass, 240, 0.8f, 0.07f), Samples(at),
        0.6f);
    Grains(out, noise, Samples(at + 0.01f), 30, 0.12f, 1500, 4500, 0.45f);
  }
  Normalize(out, 0.8f);
  return out;
}

Signal Splash() {
  Noise noise(1100);
  Biquad low(Biquad::Kind::LowPass, 6000, 0.8f);
  Signal out(Samples(1.3f));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    // The cutoff falls from 6000 Hz toward 500 Hz, passing about 3500 Hz at 0.1 s, so the bright
    // slap darkens into a wash.
    low.Tune(500 + 5500 * std::exp(-t * 6), 0.8f);
    out[i] = low.Process(noise.White()) * Decay(t, 0.6f) * std::min(1.0f, t * 300);
  }
  Mix(out, Bubbles(1101, 18, 0.8f, 350, 1100), Samples(0.05f), 0.5f);
  Mix(out, Thump(90, 0.25f), 0, 0.5f);
  Normalize(out, 0.85f);
  return out;
}

Signal FishingCast() {
  Signal out = Whoosh(1200, 0.45f, 700, 3200, 1200);
  for (float& s : out) s *= 0.8f;
  Noise noise(1201);
  float at = 0.12f;
  // The index is raised before the gap is computed, so the first gap is 0.042 s and the last 0.126
  // s. The ninth click falls near 0.79 s, clear of the plop at 1.05 s.
  for (int i = 0; i < 9; ++i, at += 0.03f + 0.012f * static_cast<float>(i))  // the reel spins out and slows
    Mix(out, Strike({{3100, 0.02f, 1}, {5200, 0.015f, 0.5f}}, 0.04f, 1202 + i, 0.2f), Samples(at), 0.25f);
  const size_t plop = Samples(1.05f);
  Mix(out, Thump(220, 0.15f), plop, 0.5f);
  Mix(out, Bubbles(1203, 5, 0.2f, 600, 1200), plop, 0.4f);
  Normalize(out, 0.8f);
  return out;
}

Signal GunShot() {
  Signal out = Burst(1300, 0.2f, Biquad::Kind::HighPass, 700, 0.7f, 0.05f);
  Mix(out, Thump(55, 0.6f), 0, 1.2f);
  Mix(out, Burst(1301, 0.5f, Biquad::Kind::LowPass, 450, 0.8f, 0.28f), 0, 1.2f);
  Mix(out, Strike({{1850, 0.04f, 1}, {3100, 0.03f, 0.6f}}, 0.06f, 1302, 0.1f), 0, 0.3f);
  for (float& s : out) s = Saturate(s, 2.5f);
  // The extra silence must be added before the copy below, so that the reflections have room and
  // both buffers start out equally long.
  out.resize(Samples(1.8f), 0.0f);
  // The forest answers: two reflections, duller each time.
  Signal tail = out;
  OnePole dull(1800);
  for (float& s : tail) s = dull.Process(s);
  // The second echo works on the result of the first, so the reflections are themselves reflected.
  Echo(tail, 0.23f, 0.35f, 1);
  Echo(tail, 0.41f, 0.25f, 0.6f);
  // A blend, not a sum: each sample becomes 65% direct shot and 35% muffled tail.
  for (size_t i = 0; i < out.size(); ++i) out[i] += 0.35f * (tail[i] - out[i]);
  FadeEdges(out, 0, 0.2f);
  Normalize(out, 0.95f);
  return out;
}

Signal Thud(float weight, uint32_t seed) {
  const float low = 70 + 90 * (1 - weight);
  Signal out = Strike({{low, 0.15f + 0.15f * weight, 1}, {low * 2.7f, 0.08f, 0.4f}}, 0.4f, seed, 0.5f);
  Mix(out, Burst(seed + 1, 0.25f, Biquad::Kind::LowPass, 400, 0.8f, 0.1f), 0, 0.6f);
  Normalize(out, 0.8f);
  return out;
}

Signal DoorOpen() {
  Signal out = Strike({{2100, 0.05f, 1}, {3600, 0.03f, 0.5f}}, 0.1f, 1400, 0.4f);
  for (float& s : out) s *= 0.4f;
  // The creak waits until the 0.1 s latch click has ended.
  Mix(out, Creak(1401, 1.1f, 12, 40, {480, 920, 1750}), Samples(0.12f), 1);
  Normalize(out, 0.8f);
  return out;
}

Signal CarDoor() {
  Signal out = Thump(75, 0.35f);
  Mix(out, Strike({{210, 0.2f, 1}, {530, 0.15f, 0.6f}, {1240, 0.08f, 0.35f}}, 0.4f, 1500, 0.6f), 0, 0.8f);
  Mix(out, Strike({{2600, 0.03f, 1}}, 0.05f, 1501, 0.3f), Samples(0.04f), 0.3f);
  Normalize(out, 0.85f);
  return out;
}

// Cranking runs to 0.9 s and firing starts at 0.75 s, so the two overlap as the engine catches.
// Both pass through one low pass, which makes them sound like the same body.
Signal EngineStart() {
  Noise noise(1600);
  Signal out(Samples(2.6f));
  Oscillator whine(Wave::Saw);
  Biquad body(Biquad::Kind::LowPass, 500, 1.2f);
  float fire = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    float s = 0;
    if (t < 0.9f) s += 0.35f * whine.Next(170 + 20 * t) * (0.6f + 0.4f * std::sin(kTau * 11 * t));  // cranking
    if (t > 0.75f) {
      // Firing: a pulse per cylinder stroke, revving up and settling to idle.
      const float u = t - 0.75f;
      // A bell curve over the idle of 22 pulses a second: about 29 when firing begins, 52 at its
      // peak 0.35 s later, then back to 22.
      const float rate = 22 + 30 * std::exp(-std::pow(u - 0.35f, 2.0f) * 12);
      fire += rate / kRate;
      if (fire >= 1) fire -= 1;
      // Each pulse fills the first fifth of its cycle, about 9 ms at idle. The pulses reach full
      // strength after a sixth of a second.
      s += (fire < 0.2f ? 1.0f : 0.0f) * std::min(1.0f, u * 6) + 0.1f * noise.White();
    }
    out[i] = body.Process(s);
  }
  FadeEdges(out, 0.01f, 0.3f);
  Normalize(out, 0.85f);
  return out;
}

}  // namespace ember::sound
