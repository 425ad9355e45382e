#include <algorithm>
#include <memory>

#include "content/sound/instruments.h"
#include "content/sound/makers.h"

namespace ember::sound {

namespace {

constexpr float kTail = 4;  // seconds rendered past the loop, folded back onto its start

using Chord = std::vector<float>;  // midi notes, lowest first

/// Chord tones broken into eighths, up and back down.
std::vector<Note> Arpeggio(const std::vector<Chord>& bars, float beatsPerBar, float velocity, uint32_t seed) {
  Noise noise(seed);
  std::vector<Note> notes;
  for (size_t bar = 0; bar < bars.size(); ++bar) {
    const Chord& c = bars[bar];
    const float pattern[] = {c[0], c[2], c[1] + 12, c[2], c[0] + 12, c[2], c[1] + 12, c[2]};
    for (int step = 0; step < static_cast<int>(beatsPerBar * 2); ++step) {
      const float beat = static_cast<float>(bar) * beatsPerBar + 0.5f * static_cast<float>(step);
      const float accent = step % 4 == 0 ? 1.0f : 0.75f;
      notes.push_back(
          {beat, 2, pattern[step % 8], velocity * accent * noise.Range(0.85f, 1.0f), step % 2 ? 0.3f : -0.3f});
    }
  }
  return notes;
}

std::vector<Note> Held(const std::vector<Chord>& bars, float beatsPerBar, float extra, float velocity) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < bars.size(); ++bar)
    for (size_t k = 0; k < bars[bar].size(); ++k)
      notes.push_back({static_cast<float>(bar) * beatsPerBar, beatsPerBar + extra, bars[bar][k], velocity,
                       (static_cast<float>(k) - 1) * 0.4f});
  return notes;
}

std::vector<Note> Roots(const std::vector<Chord>& bars, float beatsPerBar, float velocity) {
  std::vector<Note> notes;
  for (size_t bar = 0; bar < bars.size(); ++bar)
    notes.push_back({static_cast<float>(bar) * beatsPerBar, beatsPerBar, bars[bar][0] - 12, velocity});
  return notes;
}

Instrument Plucked(float brightness, uint32_t seed) {
  auto counter = std::make_shared<uint32_t>(seed);
  return [brightness, counter](float hz, float seconds, float) { return Pluck(hz, seconds, brightness, (*counter)++); };
}

Instrument Padded(float attack, float release, float cutoff, uint32_t seed) {
  auto counter = std::make_shared<uint32_t>(seed);
  return
      [=](float hz, float seconds, float) { return Pad(hz, seconds + release, attack, release, cutoff, (*counter)++); };
}

Stereo Finish(Stereo& mix, float loopSeconds, float reverbSize, float wet) {
  Reverb(mix, reverbSize, 0.45f, wet);
  FoldLoop(mix, Samples(loopSeconds));
  Normalize(mix, 0.8f);
  return std::move(mix);
}

}  // namespace

/// Melancholy by the fire: a guitar-like arpeggio over warm strings in A minor,
/// with the major E of the harmonic minor pulling back home. 60 bpm, 8 bars.
Stereo MenuMusic() {
  const float bpm = 60, bar = 4, loop = 8 * bar * 60 / bpm;
  const std::vector<Chord> chords = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {52, 56, 59},
                                     {57, 60, 64}, {53, 57, 60}, {50, 53, 57}, {52, 56, 59}};
  Stereo mix(Samples(loop + kTail));
  Play(mix, Held(chords, bar, 0, 1), bpm, Padded(1.2f, 1.5f, 1300, 5000), 0.35f);
  Play(mix, Arpeggio(chords, bar, 1, 5001), bpm, Plucked(0.55f, 5002), 0.5f);
  Play(
      mix, Roots(chords, bar, 1), bpm, [](float hz, float s, float) { return Bass(hz, s); }, 0.45f);
  const std::vector<Note> melody = {{6, 1.5f, 76}, {7.5f, 0.5f, 74}, {14, 2, 72}, {22, 1, 76},
                                    {23, 1, 77},   {28, 1, 76},      {29, 1, 74}, {30, 2, 71}};
  Play(
      mix, melody, bpm, [](float hz, float s, float) { return Bell(hz, s + 1.5f, 2, 0.9f); }, 0.18f);
  return Finish(mix, loop, 0.8f, 0.35f);
}

/// Daylight in the woods: soft plucked D minor with a low drone underneath and a
/// chime that now and then lands on the tritone, so it never quite settles. 80 bpm, 8 bars.
Stereo DayMusic() {
  const float bpm = 80, bar = 4, loop = 8 * bar * 60 / bpm;
  const std::vector<Chord> chords = {{50, 53, 57}, {46, 50, 53}, {53, 57, 60}, {48, 52, 55},
                                     {50, 53, 57}, {46, 50, 53}, {43, 46, 50}, {45, 49, 52}};
  Stereo mix(Samples(loop + kTail));
  Play(mix, Arpeggio(chords, bar, 0.9f, 6000), bpm, Plucked(0.45f, 6001), 0.45f);
  Play(mix, Held(chords, bar, 0, 1), bpm, Padded(1.5f, 2, 900, 6002), 0.22f);
  std::vector<Note> drone;
  for (int b = 0; b < 8; b += 2) drone.push_back({static_cast<float>(b) * bar, 2 * bar, 38, 1});
  Play(mix, drone, bpm, Padded(2.5f, 2.5f, 400, 6003), 0.3f);
  const std::vector<Note> chime = {{2, 1, 81},  {3, 1, 77},  {10, 2, 80}, {18, 1, 81},
                                   {19, 1, 84}, {20, 2, 80}, {26, 1, 77}, {27, 2, 76}};
  Play(
      mix, chime, bpm, [](float hz, float s, float) { return Bell(hz, s + 1.2f, 3.5f, 1.6f); }, 0.12f);
  return Finish(mix, loop, 0.75f, 0.3f);
}

/// Night: a low drone a semitone apart, a slow double heartbeat, a clock-like tick and
/// high trembling strings that swell towards the end of each round. 90 bpm, 8 bars.
Stereo NightMusic() {
  const float bpm = 90, bar = 4, loop = 8 * bar * 60 / bpm, beat = 60 / bpm;
  Stereo mix(Samples(loop + kTail));
  std::vector<Note> drone;
  for (int b = 0; b < 8; b += 2) {
    drone.push_back({static_cast<float>(b) * bar, 2 * bar, 26, 1, -0.3f});
    drone.push_back({static_cast<float>(b) * bar, 2 * bar, 39, 0.6f, 0.3f});
  }
  Play(mix, drone, bpm, Padded(2.5f, 3, 300, 7000), 0.5f);
  for (int b = 0; b < 32; ++b) {
    const size_t at = Samples(static_cast<float>(b) * beat);
    Mix(mix, Thump(52, 0.35f), at, 0.55f);
    Mix(mix, Thump(46, 0.3f), at + Samples(0.28f * beat), 0.35f);
    Mix(mix, Burst(7100 + static_cast<uint32_t>(b), 0.03f, Biquad::Kind::HighPass, 6000, 0.7f, 0.015f),
        at + Samples(0.5f * beat), 0.06f, 0.5f);
  }
  // Trembling strings: D, E flat and A high up, swelling from the third bar.
  Noise noise(7200);
  for (float note : {74.0f, 75.0f, 81.0f}) {
    Signal strings = Pad(MidiHz(note), 6 * bar * beat, 4, 1.5f, 3000, static_cast<uint32_t>(note));
    for (size_t i = 0; i < strings.size(); ++i) {
      const float t = SecondsAt(i);
      strings[i] *= (0.6f + 0.4f * std::sin(kTau * 6.5f * t)) * (t / (6 * bar * beat));
    }
    Mix(mix, strings, Samples(2 * bar * beat), 0.16f, noise.Range(-0.7f, 0.7f));
  }
  for (float at : {3 * bar + 2, 7 * bar + 2}) Mix(mix, Bell(MidiHz(51), 3, 1.41f, 3), Samples(at * beat), 0.25f, 0.2f);
  return Finish(mix, loop, 0.9f, 0.4f);
}

}  // namespace ember::sound
