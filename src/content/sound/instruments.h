#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "content/sound/synth.h"

namespace ember::sound {

/// A plucked string (a delay line that loses its highs each pass); `brightness` 0..1.
Signal Pluck(float hz, float seconds, float brightness, uint32_t seed);
/// Three detuned saws through a low pass: a soft string or choir bed.
Signal Pad(float hz, float seconds, float attack, float release, float cutoff, uint32_t seed);
/// Two-operator FM with an inharmonic ratio: bells, chimes, glass.
Signal Bell(float hz, float seconds, float ratio = 3.5f, float index = 2.5f);
/// A round low note.
Signal Bass(float hz, float seconds);
/// A drum hit: a sine that falls from `hz * 3` to `hz`.
Signal Thump(float hz, float seconds);
/// Filtered noise with a sharp start and a decay of `decay60` seconds to silence.
Signal Burst(uint32_t seed, float seconds, Biquad::Kind kind, float hz, float q, float decay60);

/// One ringing mode of a struck body: frequency, seconds to silence, loudness.
struct Mode {
  float hz, decay60, gain;
};
/// A struck body (wood, metal) ringing at its modes, excited by a short click.
Signal Strike(std::initializer_list<Mode> modes, float seconds, uint32_t seed, float noisiness = 0.3f);

/// One resonance of a mouth or throat: centre, sharpness, loudness.
struct Formant {
  float hz, q, gain;
};
/// A throat: a buzzing source at `pitch(t)` Hz plus breath, shaped by the mouth's formants
/// and by `loudness(t)`. `rough` adds the wobble of a strained voice.
Signal Voice(float seconds, const std::function<float(float)>& pitch, const std::function<float(float)>& loudness,
             std::initializer_list<Formant> formants, float breath, float rough, uint32_t seed);

/// A note of a score, in beats.
struct Note {
  float beat, beats, midi, velocity = 1, pan = 0;
};
using Instrument = std::function<Signal(float hz, float seconds, float velocity)>;
/// Renders each note with the instrument into `out` at `bpm`.
void Play(Stereo& out, const std::vector<Note>& notes, float bpm, const Instrument& instrument, float gain = 1);

}  // namespace ember::sound
