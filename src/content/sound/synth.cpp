/*
 * Makes and shapes audio as plain float samples. Oscillators, noise and filters produce one sample
 * per call from state they carry over, so an instance should serve one stream, fed in time order.
 * The remaining passes work in place on finished buffers, adding layers, echoes or reverb and then
 * setting the level and edges. Mixing sums without limiting, so normalizing comes after it. A loop
 * must be rendered longer than its final length, because the loop passes take their seam from the
 * surplus and then cut it off.
 */
#include "content/sound/synth.h"

#include <algorithm>

namespace ember::sound {

// The length comes from the left channel alone, so the right must be at least as long.
std::vector<float> Stereo::Interleaved() const {
  std::vector<float> out(left.size() * 2);
  for (size_t i = 0; i < left.size(); ++i) {
    out[2 * i] = left[i];
    out[2 * i + 1] = right[i];
  }
  return out;
}

namespace {

/// Smooths the jump of a saw or square at its wrap so it does not alias.
float PolyBlep(float t, float dt) {
  // Here t is the phase and dt its step per sample; only the samples within one step of the wrap
  // are bent. With dt 0.02 and t 0 this returns -1, which lifts the saw from -1 to 0, the middle
  // of its jump. A dt of 0 enters neither branch, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

// Returns the value at the current phase, then advances it, so the pitch may change on each call
// without a click. The step is capped at half a cycle, which lets the single subtraction below
// bring the phase back under 1. A negative pitch holds the phase still.
float Oscillator::Next(float hz) {
  const float dt = std::clamp(hz / kRate, 0.0f, 0.5f);
  float out = 0;
  switch (wave_) {
    case Wave::Sine:
      out = std::sin(kTau * phase_);
      break;
    case Wave::Triangle:
      out = 4 * std::fabs(phase_ - 0.5f) - 1;
      break;
    case Wave::Saw:
      out = 2 * phase_ - 1 - PolyBlep(phase_, dt);
      break;
    case Wave::Square:
      // A square jumps twice a cycle, up at phase 0 and down at 0.5, so the second correction is
      // shifted half a cycle and has the opposite sign.
      out = (phase_ < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase_, dt) - PolyBlep(std::fmod(phase_ + 0.5f, 1.0f), dt);
      break;
  }
  phase_ += dt;
  if (phase_ >= 1) phase_ -= 1;
  return out;
}

// A xorshift step: changing the shifts or their order changes every sound built from a seed.
// Dividing by 2^31 and subtracting 1 maps the 32-bit state onto -1 to 1.
float Noise::White() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Noise::Pink() {
  // Three leaky integrators at spread corners: close to -3 dB an octave over the audible range.
  const float w = White();
  pink_[0] = 0.99765f * pink_[0] + w * 0.0990460f;
  pink_[1] = 0.96300f * pink_[1] + w * 0.2965164f;
  pink_[2] = 0.57000f * pink_[2] + w * 1.0526913f;
  return (pink_[0] + pink_[1] + pink_[2] + w * 0.1848f) * 0.25f;
}

float Noise::Brown() {
  // The division leaks a little of the sum each sample, so the walk cannot drift away: at 1 with a
  // full push of 0.02 it stays at 1.
  brown_ = (brown_ + 0.02f * White()) / 1.02f;
  return brown_ * 3.5f;
}

float Adsr::At(float t, float hold) const {
  if (t < 0) return 0;
  // The level while the note is held. Strict comparisons skip a zero attack or decay before it can
  // divide.
  auto held = [&](float u) {
    if (u < attack) return u / attack;
    if (u < attack + decay) return 1 - (1 - sustain) * (u - attack) / decay;
    return sustain;
  };
  if (t < hold) return held(t);
  // Release starts from the level reached, not from sustain. With an attack of 0.1 and a hold of
  // 0.05 the note falls from 0.5, without a jump.
  const float from = held(hold);
  return release > 0 ? from * std::max(0.0f, 1 - (t - hold) / release) : 0;
}

// Replaces the coefficients but keeps the sample history, so a sweep can retune in mid-sound. The
// pitch is held below half the sample rate, where the design breaks down.
void Biquad::Tune(float hz, float q) {
  hz = std::clamp(hz, 10.0f, kRate * 0.45f);
  const float w = kTau * hz / kRate;
  const float alpha = std::sin(w) / (2 * std::max(q, 0.05f));
  const float c = std::cos(w);
  const float a0 = 1 + alpha;
  switch (kind_) {
    case Kind::LowPass:
      b0_ = (1 - c) / 2, b1_ = 1 - c, b2_ = (1 - c) / 2;
      break;
    case Kind::HighPass:
      b0_ = (1 + c) / 2, b1_ = -(1 + c), b2_ = (1 + c) / 2;
      break;
    case Kind::BandPass:
      b0_ = alpha, b1_ = 0, b2_ = -alpha;
      break;
  }
  b0_ /= a0, b1_ /= a0, b2_ /= a0;
  a1_ = -2 * c / a0;
  a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
  const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // Older values must move first, or the newer ones would be overwritten before they are copied.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return y;
}

namespace {

struct Comb {
  std::vector<float> line;
  size_t at = 0;
  float store = 0;
  float Process(float x, float feedback, float damping) {
    const float out = line[at];
    // A low pass inside the loop: each trip round the line loses more treble, as the echoes in a
    // room do.
    store = out * (1 - damping) + store * damping;
    line[at] = x + store * feedback;
    at = (at + 1) % line.size();
    return out;
  }
};

struct AllPass {
  std::vector<float> line;
  size_t at = 0;
  float Process(float x) {
    const float delayed = line[at];
    line[at] = x + delayed * 0.5f;
    at = (at + 1) % line.size();
    return delayed - x;
  }
};

/// One channel's tank of combs and all-passes; `spread` lengthens its lines so
/// that the two channels' tails differ.
class ReverbTank {
 public:
  // Size maps to a feedback of 0.7 to 0.98; it must stay below 1 or the tail would never die. A
  // size of 0.8 gives 0.924.
  ReverbTank(int spread, float size, float damping, float wet)
      : feedback_(0.7f + 0.28f * std::clamp(size, 0.0f, 1.0f)), damping_(damping), wet_(wet) {
    // Lengths are in samples, so their times depend on kRate. They differ so that the echoes do
    // not pile up on the same instants.
    static const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int passes[] = {556, 441, 341, 225};
    for (int length : combs) comb_.push_back({Signal(static_cast<size_t>(length + spread), 0.0f)});
    for (int length : passes) pass_.push_back({Signal(static_cast<size_t>(length + spread), 0.0f)});
  }
  /// What the tank adds for one sample of the input.
  float Process(float input) {
    // Scaled down because the combs build up: at feedback 0.924 a steady input grows about 13
    // times in each, and eight of them times 0.015 come to about 1.6.
    const float x = input * 0.015f;
    float sum = 0;
    for (auto& c : comb_) sum += c.Process(x, feedback_, damping_);
    for (auto& p : pass_) sum = p.Process(sum);
    return sum * wet_;
  }

 private:
  std::vector<Comb> comb_;
  std::vector<AllPass> pass_;
  float feedback_, damping_, wet_;
};

}  // namespace

// The buffer is not lengthened, so a tail is kept only where the caller left room after the last
// sound.
void Reverb(Stereo& sound, float size, float damping, float wet) {
  // Both channels hear the sum of the two as it was: each sample is read
  // before either tank adds to it, so no copy of the whole sound is needed.
  ReverbTank left(0, size, damping, wet), right(23, size, damping, wet);
  for (size_t i = 0; i < sound.Frames(); ++i) {
    const float mono = sound.left[i] + sound.right[i];
    sound.left[i] += left.Process(mono);
    sound.right[i] += right.Process(mono);
  }
}

void Echo(Signal& sound, float delay, float feedback, float wet) {
  const size_t d = Samples(delay);
  if (d == 0) return;
  Signal line(sound.size(), 0.0f);
  // Built from the untouched sound before anything is added back. A click of 1 with feedback 0.5
  // and wet 0.4 returns as 0.4 at d and 0.2 at 2d; repeats beyond the end are dropped.
  for (size_t i = d; i < sound.size(); ++i) line[i] = sound[i - d] + line[i - d] * feedback;
  for (size_t i = 0; i < sound.size(); ++i) sound[i] += line[i] * wet;
}

void Mix(Stereo& into, const Signal& source, size_t at, float gain, float pan) {
  if (into.Frames() < at + source.size()) {
    into.left.resize(at + source.size(), 0.0f);
    into.right.resize(at + source.size(), 0.0f);
  }
  // Equal-power pan law: the centre is as loud as either side.
  const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * std::numbers::pi_v<float> / 4;
  // The root of two makes the centre exactly `gain` on both sides; hard left gives 1.41 times
  // `gain` and silence on the right.
  const float l = std::cos(angle) * gain * std::numbers::sqrt2_v<float>;
  const float r = std::sin(angle) * gain * std::numbers::sqrt2_v<float>;
  for (size_t i = 0; i < source.size(); ++i) {
    into.left[at + i] += source[i] * l;
    into.right[at + i] += source[i] * r;
  }
}

void Mix(Signal& into, const Signal& source, size_t at, float gain) {
  if (into.size() < at + source.size()) into.resize(at + source.size(), 0.0f);
  for (size_t i = 0; i < source.size(); ++i) into[at + i] += source[i] * gain;
}

void Normalize(Signal& sound, float peak) {
  float top = 0;
  for (float s : sound) top = std::max(top, std::fabs(s));
  // Silence is left as it is, since there is no peak to divide by.
  if (top > 0)
    for (float& s : sound) s *= peak / top;
}

// Both channels share one factor, taken from the louder, so the panning survives.
void Normalize(Stereo& sound, float peak) {
  float top = 0;
  for (size_t i = 0; i < sound.Frames(); ++i)
    top = std::max({top, std::fabs(sound.left[i]), std::fabs(sound.right[i])});
  if (top <= 0) return;
  for (size_t i = 0; i < sound.Frames(); ++i) sound.left[i] *= peak / top, sound.right[i] *= peak / top;
}

void FadeEdges(Signal& sound, float inSeconds, float outSeconds) {
  const size_t in = std::min(Samples(inSeconds), sound.size());
  const size_t out = std::min(Samples(outSeconds), sound.size());
  for (size_t i = 0; i < in; ++i) sound[i] *= static_cast<float>(i) / static_cast<float>(in);
  // Counts back from the end, so the very last sample becomes 0.
  for (size_t i = 0; i < out; ++i) sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(out);
}

void FoldLoop(Stereo& sound, size_t frames) {
  for (size_t i = frames; i < sound.Frames(); ++i) {
    // The remainder lets a tail longer than the loop wrap more than once: with 100 frames, frame
    // 230 lands on 30. `frames` must not be 0 when there is sound to fold.
    sound.left[i % frames] += sound.left[i];
    sound.right[i % frames] += sound.right[i];
  }
  sound.left.resize(frames, 0.0f);
  sound.right.resize(frames, 0.0f);
}

void CrossfadeLoop(Stereo& sound, size_t frames, size_t fade) {
  // The blend can use no more than what was rendered past the loop's end.
  fade = std::min(fade, sound.Frames() > frames ? sound.Frames() - frames : 0);
  for (size_t i = 0; i < fade; ++i) {
    const float a = static_cast<float>(i) / static_cast<float>(fade) * std::numbers::pi_v<float> / 2;
    // Frame 0 becomes the old frame `frames`, the one that followed the loop's last, so the wrap
    // continues the sound; the original start then takes over.
    sound.left[i] = sound.left[i] * std::sin(a) + sound.left[frames + i] * std::cos(a);
    sound.right[i] = sound.right[i] * std::sin(a) + sound.right[frames + i] * std::cos(a);
  }
  sound.left.resize(frames, 0.0f);
  sound.right.resize(frames, 0.0f);
}

}  // namespace ember::sound
