/*
 * Synthesises the looping backgrounds of wind, birds, crickets and fire in stereo from fixed
 * seeds, so a loop comes out the same each time it is made. A noise bed is rendered one second too
 * long and the surplus is crossfaded at the seam, while scattered events get a spare tail that is
 * folded round onto the start. Both layers must be brought to the loop's length before they are
 * added. Normalising comes last, since adding a layer changes the peak.
 */
#include <algorithm>

#include "content/sound/instruments.h"
#include "content/sound/makers.h"

namespace ember::sound {

namespace {

constexpr float kBedFade = 1.0f;  // seconds of crossfade at the seam of a noise bed

/// A slow swell that repeats exactly `cycles` times a loop, in [0, 1].
float Swell(float t, float loop, float cycles, float phase) {
  // Cycles must be a whole number for the loop to close: 2 cycles in 16 s give a period of 8 s, so
  // the value at 16 s equals the one at 0.
  return 0.5f + 0.5f * std::sin(kTau * cycles * t / loop + phase);
}

/// Moving air: band-passed pink noise whose centre and loudness follow gusts.
Stereo WindBed(float loop, uint32_t seed, float centreHz, float gain) {
  const size_t frames = Samples(loop), total = frames + Samples(kBedFade);
  Stereo out(total);
  for (int channel = 0; channel < 2; ++channel) {
    // Each side has its own seed, so left and right carry different noise and the bed sounds wide.
    Noise noise(seed + static_cast<uint32_t>(channel));
    Biquad band(Biquad::Kind::BandPass, centreHz, 0.9f);
    Biquad whistle(Biquad::Kind::BandPass, centreHz * 3, 14);
    Signal& s = channel == 0 ? out.left : out.right;
    for (size_t i = 0; i < total; ++i) {
      const float t = SecondsAt(i);
      // The weights add up to 1, so gust stays in [0, 1]; with a centre of 420 Hz the band then
      // moves between 252 and 630 Hz.
      const float gust = 0.6f * Swell(t, loop, 2, channel * 0.7f) + 0.4f * Swell(t, loop, 5, 1.3f + channel);
      if (i % 32 == 0) {
        band.Tune(centreHz * (0.6f + 0.9f * gust), 0.9f);
        whistle.Tune(centreHz * (2.6f + 1.2f * gust), 14);
      }
      const float n = noise.Pink();
      s[i] = gain * (0.3f + 0.7f * gust) * (band.Process(n) + 0.25f * gust * whistle.Process(n));
    }
  }
  CrossfadeLoop(out, frames, Samples(kBedFade));
  return out;
}

/// Scatters calls at times in [0, loop): returns the event layer, with its tails folded round.
template <class Call>
Stereo Events(float loop, int count, uint32_t seed, float tail, Call call) {
  Noise noise(seed);
  Stereo out(Samples(loop + tail));
  for (int i = 0; i < count; ++i) {
    // Each event falls at random inside its own slot of loop / count seconds, which spreads them
    // over the loop: with 14 in 20 s, event 3 and a draw of 0.5 give 20 * 3.5 / 14 = 5 s.
    const float at = loop * (static_cast<float>(i) + noise.Uniform()) / static_cast<float>(count);
    // The call draws from the same noise as the timing, so one more draw inside it shifts the
    // events after it.
    call(out, Samples(at), noise);
  }
  // Still loop + tail seconds long here; the callers run FoldLoop on it, after any reverb.
  return out;
}

void Add(Stereo& into, const Stereo& layer, float gain) {
  // Runs over the frames of into, so layer must be at least as long.
  for (size_t i = 0; i < into.Frames(); ++i) {
    into.left[i] += layer.left[i] * gain;
    into.right[i] += layer.right[i] * gain;
  }
}

Signal Chirp(float fromHz, float toHz, float seconds) {
  Signal out(Samples(seconds));
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float u = SecondsAt(i) / seconds;
    // The pitch moves, so phase is summed step by step, in cycles; the squared sine below is zero
    // at both ends, which keeps a chirp from clicking.
    phase += (fromHz + (toHz - fromHz) * u) / kRate;
    out[i] = std::sin(kTau * phase) * std::pow(std::sin(std::numbers::pi_v<float> * u), 2.0f);
  }
  return out;
}

/// One bird's phrase: a trill, a two-note whistle or a warble.
Signal BirdCall(Noise& noise) {
  Signal out;
  const int species = static_cast<int>(noise.Uniform() * 3);
  if (species == 0) {
    const int notes = 6 + static_cast<int>(noise.Uniform() * 7);
    const float base = noise.Range(3000, 4200), step = noise.Range(0.045f, 0.075f);
    for (int n = 0; n < notes; ++n)
      Mix(out, Chirp(base * 1.25f, base * 0.85f, step * 0.7f), Samples(step * static_cast<float>(n)),
          1 - 0.04f * static_cast<float>(n));
  } else if (species == 1) {
    const float high = noise.Range(3900, 4600), low = high * noise.Range(0.75f, 0.82f);
    // Three pairs 0.36 s apart; the low note starts 0.16 s after the high one, which leaves 0.02 s
    // of silence between them.
    for (int n = 0; n < 3; ++n) {
      Mix(out, Chirp(high, high * 0.98f, 0.14f), Samples(0.36f * static_cast<float>(n)));
      Mix(out, Chirp(low, low * 0.97f, 0.14f), Samples(0.36f * static_cast<float>(n) + 0.16f));
    }
  } else {
    const float centre = noise.Range(2400, 3200), length = noise.Range(0.5f, 0.9f);
    out.resize(Samples(length));
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = SecondsAt(i);
      phase += (centre + 350 * std::sin(kTau * 23 * t) + 400 * t) / kRate;
      out[i] = std::sin(kTau * phase) * std::sin(std::numbers::pi_v<float> * t / length);
    }
  }
  return out;
}

}  // namespace

Stereo WindLoop() {
  Stereo out = WindBed(16, 4000, 420, 1);
  Normalize(out, 0.7f);
  return out;
}

Stereo BirdsLoop() {
  const float loop = 20;
  Stereo out = WindBed(loop, 4100, 600, 0.35f);
  Stereo calls = Events(loop, 14, 4101, 3, [](Stereo& layer, size_t at, Noise& noise) {
    const float distance = noise.Range(0.25f, 1.0f);  // far birds are quieter and duller
    Signal call = BirdCall(noise);
    // A larger value means a nearer bird: 1.0 gives a 9000 Hz cutoff and a gain of 0.35, 0.25
    // gives 4500 Hz and about 0.09.
    OnePole dull(3000 + 6000 * distance);
    for (float& s : call) s = dull.Process(s);
    Mix(layer, call, at, 0.35f * distance, noise.Range(-0.8f, 0.8f));
  });
  // Reverb must come before the fold, so that its ring past 20 s is carried round to the start
  // too.
  Reverb(calls, 0.6f, 0.4f, 0.5f);
  FoldLoop(calls, Samples(loop));
  Add(out, calls, 1);
  Normalize(out, 0.7f);
  return out;
}

Stereo CricketsLoop() {
  const float loop = 12;
  Stereo out = WindBed(loop, 4200, 300, 0.25f);
  Stereo chorus(Samples(loop + 2));
  Noise noise(4201);
  for (int cricket = 0; cricket < 6; ++cricket) {
    const float hz = noise.Range(3900, 5200), pan = noise.Range(-0.9f, 0.9f), gain = noise.Range(0.1f, 0.3f);
    // A whole number of chirps a loop, so each cricket keeps its rhythm across the seam.
    const int chirps = static_cast<int>(std::round(loop / noise.Range(0.55f, 1.1f)));
    const int pulses = 3 + static_cast<int>(noise.Uniform() * 2);
    const float offset = noise.Uniform();
    for (int c = 0; c < chirps; ++c) {
      if (noise.Uniform() < 0.12f) continue;  // now and then one holds its breath
      const float at = loop * (static_cast<float>(c) + offset) / static_cast<float>(chirps);
      // Pulses of 16 ms start 32 ms apart, so sound and silence are equally long within a chirp.
      for (int p = 0; p < pulses; ++p) {
        Signal pulse = Chirp(hz, hz * 0.99f, 0.016f);
        Mix(chorus, pulse, Samples(at + 0.032f * static_cast<float>(p)), gain, pan);
      }
    }
  }
  Reverb(chorus, 0.5f, 0.5f, 0.4f);
  FoldLoop(chorus, Samples(loop));
  Add(out, chorus, 1);
  Normalize(out, 0.6f);
  return out;
}

Stereo FireLoop() {
  const float loop = 10;
  const size_t frames = Samples(loop), total = frames + Samples(kBedFade);
  Stereo out(total);
  for (int channel = 0; channel < 2; ++channel) {
    Noise noise(4300 + static_cast<uint32_t>(channel));
    Biquad roar(Biquad::Kind::LowPass, 260, 0.8f), hiss(Biquad::Kind::HighPass, 3500, 0.7f);
    OnePole flicker(3);
    Signal& s = channel == 0 ? out.left : out.right;
    for (size_t i = 0; i < total; ++i) {
      const float f = 0.6f + 0.8f * std::fabs(flicker.Process(noise.White() * 6));
      s[i] = 0.9f * roar.Process(noise.Brown()) * f + 0.05f * hiss.Process(noise.White());
    }
  }
  CrossfadeLoop(out, frames, Samples(kBedFade));
  Stereo crackle = Events(loop, 140, 4302, 0.3f, [](Stereo& layer, size_t at, Noise& noise) {
    // Mostly small ticks, now and then a pop of sap.
    const float size = std::pow(noise.Uniform(), 3.0f);
    Signal crack = Burst(static_cast<uint32_t>(noise.Uniform() * 1e6f), 0.06f, Biquad::Kind::BandPass,
                         noise.Range(1200, 6000), 1.2f, 0.005f + 0.02f * size);
    // Size is a cubed draw, so passing 0.5 takes a draw above about 0.79: roughly one crackle in
    // five.
    if (size > 0.5f) Mix(crack, Thump(noise.Range(180, 380), 0.05f), 0, 0.5f);
    Mix(layer, crack, at, 0.15f + 0.85f * size, noise.Range(-0.5f, 0.5f));
  });
  FoldLoop(crackle, frames);
  Add(out, crackle, 0.8f);
  Normalize(out, 0.75f);
  return out;
}

}  // namespace ember::sound
