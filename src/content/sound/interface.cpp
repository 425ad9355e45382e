/*
 * Builds the short sounds of menus and rewards by layering struck, plucked and bell tones at fixed
 * or randomly drawn offsets. Each function finishes with Normalize, after any echo or fade, so the
 * mix gains only balance the layers.
 */
#include "content/sound/instruments.h"
#include "content/sound/makers.h"

namespace ember::sound {

Signal Click() {
  // A small wooden tick: bright enough to read on a phone speaker, soft enough to repeat.
  Signal out = Strike({{1700, 0.035f, 1}, {4100, 0.015f, 0.35f}}, 0.07f, 2000, 0.25f);
  Mix(out, Thump(380, 0.04f), 0, 0.5f);
  FadeEdges(out, 0, 0.01f);
  Normalize(out, 0.8f);
  return out;
}

Signal PickUp() {
  Noise noise(2100);
  Signal out(Samples(0.45f), 0.0f);
  // Fourteen ticks start within 90 ms and blur into a rustle.
  for (int i = 0; i < 14; ++i)
    Mix(out, Burst(2101 + i, 0.03f, Biquad::Kind::BandPass, noise.Range(2500, 6000), 2, 0.01f),
        Samples(noise.Uniform() * 0.09f), 0.25f);
  // The second bell is seven semitones above the first and starts 60 ms later, so the pair reads
  // as a rise.
  Mix(out, Bell(MidiHz(76), 0.25f, 2, 0.8f), Samples(0.04f), 0.45f);
  Mix(out, Bell(MidiHz(83), 0.32f, 2, 0.8f), Samples(0.1f), 0.5f);
  Normalize(out, 0.8f);
  return out;
}

Signal Craft() {
  Signal out(Samples(1.4f), 0.0f);
  const float knocks[] = {0.0f, 0.17f, 0.34f};
  for (int i = 0; i < 3; ++i)
    Mix(out, Strike({{230, 0.12f, 1}, {520, 0.08f, 0.6f}, {1150, 0.05f, 0.3f}}, 0.2f, 2200 + i, 0.7f),
        Samples(knocks[i]), 0.8f);
  // The higher the note, the later it starts: 0.52, 0.548 and 0.568 s, a quick strum after the
  // last knock.
  for (float note : {72.0f, 79.0f, 84.0f})
    Mix(out, Bell(MidiHz(note), 0.8f, 2, 0.6f), Samples(0.52f + (note - 72) * 0.004f), 0.3f);
  Echo(out, 0.09f, 0.25f, 0.2f);
  Normalize(out, 0.8f);
  return out;
}

Signal Typing() {
  Noise noise(2300);
  Signal out(Samples(0.6f), 0.0f);
  float at = 0;
  // The gap is drawn after each key. Five gaps of at most 0.11 s start the last key by 0.55 s, so
  // its 0.05 s strike fits the 0.6 s buffer.
  for (int i = 0; i < 6; ++i, at += noise.Range(0.06f, 0.11f)) {
    const float gain = noise.Range(0.5f, 0.9f);
    Mix(out, Strike({{noise.Range(1900, 2600), 0.025f, 1}, {5200, 0.01f, 0.3f}}, 0.05f, 2301 + i, 0.4f), Samples(at),
        gain);
  }
  Normalize(out, 0.75f);
  return out;
}

Signal Buy() {
  Noise noise(2400);
  Signal out(Samples(0.8f), 0.0f);
  // The latest coin can start at 0.35 s and rings for 0.35 s, inside the 0.8 s buffer.
  for (int i = 0; i < 7; ++i)
    Mix(out, Bell(noise.Range(2300, 4200), 0.35f, 2.76f, 1.5f), Samples(noise.Uniform() * 0.35f), 0.25f);
  Mix(out, Bell(MidiHz(84), 0.5f, 1, 0.3f), Samples(0.05f), 0.4f);
  Normalize(out, 0.8f);
  return out;
}

Signal Win() {
  Signal out(Samples(2.2f), 0.0f);
  const float notes[] = {60, 64, 67, 72};
  for (int i = 0; i < 4; ++i) {
    const size_t at = Samples(0.13f * static_cast<float>(i));
    Mix(out, Pluck(MidiHz(notes[i]), 1.6f, 0.7f, 2500 + i), at, 0.6f);
    // The bell doubles the string an octave higher.
    Mix(out, Bell(MidiHz(notes[i] + 12), 1.2f, 2, 0.7f), at, 0.25f);
  }
  Echo(out, 0.18f, 0.3f, 0.25f);
  FadeEdges(out, 0, 0.2f);
  Normalize(out, 0.85f);
  return out;
}

Signal Lose() {
  Signal out(Samples(2.6f), 0.0f);
  const float notes[] = {69, 65, 62, 57};
  // Notes start 0.35 s apart but last 0.9 s, so they overlap. The thump below lands with the
  // fourth, at 1.05 s.
  for (int i = 0; i < 4; ++i)
    Mix(out, Pad(MidiHz(notes[i]), 0.9f, 0.03f, 0.5f, 1200, 2600 + i), Samples(0.35f * static_cast<float>(i)), 0.7f);
  Mix(out, Thump(45, 1.2f), Samples(1.05f), 0.9f);
  Echo(out, 0.25f, 0.3f, 0.2f);
  FadeEdges(out, 0, 0.3f);
  Normalize(out, 0.85f);
  return out;
}

}  // namespace ember::sound
