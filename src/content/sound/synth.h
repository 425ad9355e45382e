#pragma once
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

/// Building blocks for sounds made by code: signals, oscillators, noise,
/// envelopes, filters, reverb and echo. Everything is deterministic: the same
/// seed gives the same sound, so the game sounds the same on every run.
namespace ember::sound {

// Samples a second of every generated clip: everything the woods make lies
// below its 11 kHz, and the loops and music take half the room of CD rate.
constexpr int kRate = 22050;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

using Signal = std::vector<float>;

inline size_t Samples(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }
inline float SecondsAt(size_t i) { return static_cast<float>(i) / kRate; }
inline float MidiHz(float note) { return 440.0f * std::exp2((note - 69) / 12); }

/// Two channels of the same length.
struct Stereo {
  Signal left, right;
  explicit Stereo(size_t frames = 0) : left(frames, 0.0f), right(frames, 0.0f) {}
  size_t Frames() const { return left.size(); }
  /// Interleaved, as clips hold them.
  std::vector<float> Interleaved() const;
};

enum class Wave { Sine, Triangle, Saw, Square };

/// A phase-accumulating oscillator; saw and square are band-limited (polyBLEP).
class Oscillator {
 public:
  explicit Oscillator(Wave wave, float phase = 0) : wave_(wave), phase_(phase) {}
  float Next(float hz);

 private:
  Wave wave_;
  float phase_;  // cycles, in [0, 1)
};

/// White, pink and brown noise from a small fast generator.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float White();                                    // uniform in [-1, 1]
  float Uniform() { return 0.5f * (White() + 1); }  // [0, 1]
  float Range(float lo, float hi) { return lo + (hi - lo) * Uniform(); }
  float Pink();
  float Brown();

 private:
  uint32_t state_;
  float pink_[3] = {0, 0, 0};
  float brown_ = 0;
};

/// Attack, decay, sustain level, release; seconds. Held for `hold` seconds before release.
struct Adsr {
  float attack = 0.01f, decay = 0.1f, sustain = 0.7f, release = 0.2f;
  float At(float t, float hold) const;
  float Length(float hold) const { return hold + release; }
};

/// Exponential decay from 1 with the given time to fall by 60 dB.
inline float Decay(float t, float seconds60) { return t < 0 ? 0 : std::exp(-6.9f * t / seconds60); }

/// The classic two-pole filters (low, high, band pass), retunable per sample.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, float hz, float q = 0.707f) : kind_(kind) { Tune(hz, q); }
  void Tune(float hz, float q);
  float Process(float x);

 private:
  Kind kind_;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// A gentle one-pole low pass; `hz` is its corner.
class OnePole {
 public:
  explicit OnePole(float hz) { Tune(hz); }
  void Tune(float hz) { a_ = std::exp(-kTau * hz / kRate); }
  float Process(float x) { return y_ = x + a_ * (y_ - x); }

 private:
  float a_ = 0, y_ = 0;
};

/// A small room-to-forest reverb: parallel combs into series all-passes, per channel.
void Reverb(Stereo& sound, float size, float damping, float wet);
/// Repeats at `delay` seconds, each `feedback` as loud as the last.
void Echo(Signal& sound, float delay, float feedback, float wet);

/// Adds `source` into `into` from sample `at`, panned (-1 left, 1 right), growing `into` as needed.
void Mix(Stereo& into, const Signal& source, size_t at, float gain = 1, float pan = 0);
void Mix(Signal& into, const Signal& source, size_t at, float gain = 1);
/// Scales so the loudest sample is `peak`.
void Normalize(Signal& sound, float peak);
void Normalize(Stereo& sound, float peak);
/// Gentle saturation: loud parts round off instead of clipping.
inline float Saturate(float x, float drive) { return std::tanh(x * drive) / std::tanh(drive); }
void FadeEdges(Signal& sound, float inSeconds, float outSeconds);

/// Loops made seamless. Fold adds what rang past the loop's end onto its start
/// (events and reverb tails); Crossfade blends the end into the start with equal
/// power (noise beds). Both leave exactly `frames` frames.
void FoldLoop(Stereo& sound, size_t frames);
void CrossfadeLoop(Stereo& sound, size_t frames, size_t fade);

}  // namespace ember::sound
