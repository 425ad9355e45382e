/*
 * Holds the sound generators that the effects are layered from. Each generator allocates a buffer
 * for the requested seconds and fills it sample by sample, multiplying a source by an envelope;
 * its oscillators, filters and noise live only for that call. None of them normalizes, so levels
 * are left to the caller. Play is the exception in shape: it calls an instrument for each note and
 * mixes the results into a stereo buffer it is given.
 */
#include "content/sound/instruments.h"

#include <algorithm>

namespace ember::sound {

Signal Pluck(float hz, float seconds, float brightness, uint32_t seed) {
  Noise noise(seed);
  // The loop is a whole number of samples, rounded down, so high notes run slightly sharp. The
  // minimum of 2 keeps the modulo valid and gives the averaging two different slots.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / hz));
  Signal line(period);
  OnePole soften(1000 + 9000 * brightness);
  for (float& s : line) s = soften.Process(noise.White());
  Signal out(Samples(seconds));
  // The two taps together keep 0.997 of the level per pass at brightness 0 and 0.9994 at 1. Above
  // a brightness of 1.25 the sum would exceed one and the string could grow instead of dying away.
  const float keep = 0.4985f + 0.0012f * brightness;  // two taps, a touch under a half each: slow decay
  for (size_t i = 0; i < out.size(); ++i) {
    const size_t at = i % period;
    const float next = line[(at + 1) % period];
    // The slot is output before it is averaged, so the first period is the softened noise itself,
    // the pick's attack.
    out[i] = line[at];
    line[at] = (line[at] + next) * keep;
  }
  FadeEdges(out, 0.002f, 0.05f);
  return out;
}

Signal Pad(float hz, float seconds, float attack, float release, float cutoff, uint32_t seed) {
  Noise noise(seed);
  // Random starting phases keep the three saws from lining up at the first sample.
  Oscillator a(Wave::Saw, noise.Uniform()), b(Wave::Saw, noise.Uniform()), c(Wave::Saw, noise.Uniform());
  Biquad filter(Biquad::Kind::LowPass, cutoff, 0.8f);
  Adsr envelope{attack, 0.5f, 0.85f, release};
  // The release is placed to finish with the buffer: 0.9 s with a release of 0.5 s holds for 0.4
  // s. A note shorter than its release holds for zero.
  const float hold = std::max(0.0f, seconds - release);
  Signal out(Samples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    // The drift moves two of the saws and leaves the middle one steady, so the beating between
    // them keeps changing.
    const float drift = 1 + 0.002f * std::sin(kTau * 0.3f * t);
    const float s = a.Next(hz * drift) + b.Next(hz * 1.006f) + c.Next(hz * 0.995f * drift);
    out[i] = filter.Process(s) * envelope.At(t, hold) / 3;
  }
  return out;
}

Signal Bell(float hz, float seconds, float ratio, float index) {
  Signal out(Samples(seconds));
  float carrier = 0, modulator = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    // The modulation dies in half the time of the note, so the strike is rich in overtones and the
    // tail is nearly a pure sine.
    const float m = std::sin(kTau * modulator) * index * Decay(t, seconds * 0.5f);
    out[i] = std::sin(kTau * carrier + m) * Decay(t, seconds) * std::min(1.0f, t * 400);
    carrier += hz / kRate;
    modulator += hz * ratio / kRate;
    // Dropping whole turns leaves the sine unchanged and keeps the phases small, where a float is
    // precise.
    carrier -= std::floor(carrier), modulator -= std::floor(modulator);
  }
  return out;
}

Signal Bass(float hz, float seconds) {
  Oscillator sine(Wave::Sine), tri(Wave::Triangle);
  Adsr envelope{0.02f, 0.3f, 0.7f, 0.3f};
  Signal out(Samples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    out[i] = (0.8f * sine.Next(hz) + 0.25f * tri.Next(hz * 2)) * envelope.At(t, seconds - 0.3f);
  }
  return out;
}

Signal Thump(float hz, float seconds) {
  Signal out(Samples(seconds));
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    // The fall is quick: 3 times hz at the start, about 1.74 times after 25 ms.
    const float f = hz * (1 + 2 * std::exp(-t * 40));
    phase += f / kRate;
    out[i] = std::sin(kTau * phase) * Decay(t, seconds) * std::min(1.0f, t * 2000);
  }
  return out;
}

Signal Burst(uint32_t seed, float seconds, Biquad::Kind kind, float hz, float q, float decay60) {
  Noise noise(seed);
  Biquad filter(kind, hz, q);
  Signal out(Samples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    // The rise of a third of a millisecond starts the burst at zero. The buffer ends at the given
    // seconds even if decay60 is longer.
    out[i] = filter.Process(noise.White()) * Decay(t, decay60) * std::min(1.0f, t * 3000);
  }
  return out;
}

Signal Strike(std::initializer_list<Mode> modes, float seconds, uint32_t seed, float noisiness) {
  Noise noise(seed);
  Signal out(Samples(seconds));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    float s = 0;
    for (const Mode& m : modes) s += m.gain * std::sin(kTau * m.hz * t) * Decay(t, m.decay60);
    // This noise fades in 20 ms whatever the modes do, so it colours the attack and not the ring.
    s += noisiness * noise.White() * Decay(t, 0.02f);  // the contact itself
    out[i] = s * std::min(1.0f, t * 4000);
  }
  return out;
}

// A note's beat is its start and beats its length: at 120 bpm, beat 3 starts at 1.5 s. Velocity
// reaches the instrument and also scales the mix, so an instrument that applies it as loudness
// makes it count twice.
void Play(Stereo& out, const std::vector<Note>& notes, float bpm, const Instrument& instrument, float gain) {
  const float beat = 60 / bpm;
  for (const Note& n : notes) {
    Signal voice = instrument(MidiHz(n.midi), n.beats * beat, n.velocity);
    Mix(out, voice, Samples(n.beat * beat), gain * n.velocity, n.pan);
  }
}

Signal Voice(float seconds, const std::function<float(float)>& pitch, const std::function<float(float)>& loudness,
             std::initializer_list<Formant> formants, float breath, float rough, uint32_t seed) {
  Noise noise(seed);
  Oscillator buzz(Wave::Saw), pure(Wave::Triangle);
  std::vector<Biquad> mouth;
  for (const Formant& f : formants) mouth.emplace_back(Biquad::Kind::BandPass, f.hz, f.q);
  Signal out(Samples(seconds));
  float wobble = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = SecondsAt(i);
    // Heavily smoothed noise gives a slow random wander, which rough scales into a pitch error
    // below.
    wobble += (noise.White() * 0.5f - wobble) * 0.002f;
    const float hz = pitch(t) * (1 + rough * wobble);
    const float source = 0.7f * buzz.Next(hz) + 0.3f * pure.Next(hz) + breath * noise.White();
    float s = 0;
    size_t k = 0;
    // The filters were built in the order of the formants, so k pairs each with its own gain.
    for (const Formant& f : formants) s += mouth[k++].Process(source) * f.gain;
    out[i] = s * loudness(t);
  }
  return out;
}

}  // namespace ember::sound
