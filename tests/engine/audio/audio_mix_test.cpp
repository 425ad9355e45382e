/*
 * Listens to the audio system's mix in memory and judges it by peak, by RMS level and by the
 * balance of left and right. The fixture opens the loopback output, Source sets up a sound and
 * Listen advances the world one frame before mixing, so a change made by a test is heard in its
 * next Listen. Cases cover distance and panning, limiting, both kinds of pause and the sharing of
 * voices. A last test, outside the fixture, checks that silent output still keeps time.
 */
#include <gtest/gtest.h>

#include <iomanip>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "support/audio_probe.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

/// A world whose mix goes to memory; each case builds its own sources.
class AudioMix : public ::testing::Test {
 protected:
  // Open returns the output it settled on; with any other one the cases would have no mix to
  // judge, so the test stops here.
  void SetUp() override { ASSERT_EQ(audio().Open(AudioOutput::Loopback), AudioOutput::Loopback); }
  AudioSystem& audio() { return w->Get<AudioSystem>(); }
  // A blend of 0 is flat and 1 is positional. The source starts by itself in the next frame,
  // without a call to Play, and loops by default so that a short clip does not run out during a
  // test.
  AudioSource& Source(glm::vec3 at, float blend, std::shared_ptr<AudioClip> clip, bool loop = true) {
    Object& o = w->CreateObject("Source");
    o.transform.SetPosition(at);
    auto& s = o.AddComponent<AudioSource>();
    s.clip = std::move(clip);
    s.spatialBlend = blend;
    s.loop = loop;
    return s;
  }
  /// Mixes after one frame; the first 30 ms are dropped, as the mixer ramps
  /// every change of gain or state over a few milliseconds to avoid clicks.
  std::vector<float> Listen(float seconds = 0.1f) {
    w.Frames(1);
    // Multiplied before dividing, to stay in whole numbers: a rate of 48000, say, gives 1440
    // frames.
    audio().Mix(AudioSystem::kSampleRate * 3 / 100);
    return audio().Mix(static_cast<int>(seconds * AudioSystem::kSampleRate));
  }
  TestWorld w;
};

TEST_F(AudioMix, WithNoListenerFlatPlaysAndPositionalIsSilent) {
  auto& flat = Source({0, 0, 5}, 0, SineClip());
  auto& positional = Source({0, 0, 5}, 1, SineClip());
  w.Frames(1);
  // With the flat source stopped, whatever is still heard must come from the positional one.
  flat.Stop();
  EXPECT_LT(Peak(Listen()), 1e-6f) << "a positional source sounds without a listener";
  EXPECT_TRUE(positional.IsPlaying()) << "silent is not stopped: it keeps its place";

  flat.Play();
  EXPECT_GT(Rms(Listen()), 0.05f);

  flat.Stop();
  w->CreateObject("Ears").AddComponent<AudioListener>();
  EXPECT_GT(Rms(Listen()), 0.02f) << "a listener should hear the positional source";
}

TEST_F(AudioMix, PositionalFadesWithDistanceAndPansToItsSide) {
  w->CreateObject("Ears").AddComponent<AudioListener>();
  auto& s = Source({3, 0, 0}, 1, SineClip());
  s.minDistance = 1;
  auto nearRight = Listen(0.2f);
  float left = 0, right = 0;
  // The mix is interleaved with left first, so even places are the left ear and odd ones the
  // right.
  for (size_t i = 0; i + 1 < nearRight.size(); i += 2)
    left += std::fabs(nearRight[i]), right += std::fabs(nearRight[i + 1]);
  EXPECT_GT(right, left * 2) << "a source on the right (+x) should be louder in the right ear";
  // Turned to face back (-z), the listener has the source on its left.
  Object& ears = *w->Find("Ears");
  ears.transform.SetEulerAngles({0, 180, 0});
  auto turned = Listen(0.2f);
  left = right = 0;
  for (size_t i = 0; i + 1 < turned.size(); i += 2) left += std::fabs(turned[i]), right += std::fabs(turned[i + 1]);
  EXPECT_GT(left, right * 2);
  ears.transform.SetEulerAngles({0, 0, 0});
  // Ten times as far as before, with the listener facing forward again.
  s.Owner().transform.SetPosition({30, 0, 0});
  EXPECT_LT(Rms(Listen(0.2f)), Rms(nearRight) * 0.3f);
}

TEST_F(AudioMix, LoudScalesDoNotClip) {
  auto& s = Source({}, 0, SineClip(), false);
  s.volume = 3;
  // With the source's own clip, five copies of the same sine add up, each raised in volume, far
  // beyond full scale.
  for (int i = 0; i < 4; ++i) s.PlayOneShot(SineClip(), 3);
  auto mix = Listen(0.5f);
  // The limiter aims at full scale exactly; float rounding may land one step above it.
  EXPECT_LE(Peak(mix), 1.0f + 1e-6f) << std::setprecision(9) << Peak(mix);
  EXPECT_GT(Rms(mix), 0.3f) << "the limiter should keep it loud, not silence it";
}

TEST_F(AudioMix, PausingTheApplicationSilencesAndResumes) {
  // The three Listen calls mix 0.13, 0.33 and 0.13 s, about 0.6 s in all, so a 2 s clip cannot end
  // by itself.
  auto& s = Source({}, 0, SineClip(2), false);
  // It has no clip of its own, so the silence below also proves that one-shots are held.
  auto& shot = Source({}, 0, nullptr, false);
  shot.PlayOneShot(SineClip(2));
  EXPECT_GT(Rms(Listen()), 0.05f);
  float before = s.Time();

  w->SetPaused(true);
  EXPECT_LT(Peak(Listen(0.3f)), 1e-6f);
  EXPECT_NEAR(s.Time(), before, 0.01f) << "a paused source keeps its place";

  w->SetPaused(false);
  EXPECT_GT(Rms(Listen()), 0.05f);
  EXPECT_GT(s.Time(), before);
}

TEST_F(AudioMix, ListenerPauseSparesSourcesThatIgnoreIt) {
  auto& music = Source({}, 0, SineClip());
  auto& fx = Source({}, 0, SineClip(1, 880));
  fx.ignoreListenerPause = true;
  AudioListener::SetPaused(w.world(), true);
  Listen();
  // fx ignores the pause and would be heard; it is stopped so that the next mix holds only the
  // music.
  fx.Stop();
  EXPECT_LT(Peak(Listen()), 1e-6f) << "music should hold while the listener is paused";
  fx.Play();
  EXPECT_GT(Rms(Listen()), 0.05f);
  AudioListener::SetPaused(w.world(), false);
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioMix, BusyMixerGivesWayByPriority) {
  std::vector<AudioSource*> background;
  for (int i = 0; i < AudioSystem::kVoices; ++i) {
    auto& s = Source({}, 0, SineClip(0.5f));
    s.priority = 200;
    background.push_back(&s);
  }
  // The background takes every voice in this frame, before the two contenders exist.
  w.Frames(1);
  auto& unimportant = Source({}, 0, SineClip(0.5f));
  unimportant.priority = 250;
  auto& important = Source({}, 0, SineClip(0.5f));
  // Lower numbers matter more: 0 may take a voice from a 200, while 250 may not.
  important.priority = 0;
  w.Frames(1);
  EXPECT_FALSE(unimportant.IsPlaying()) << "a less important sound must not steal a voice";
  EXPECT_TRUE(important.IsPlaying());
  EXPECT_FALSE(background.front()->IsPlaying()) << "the oldest of the least important gives way";
  EXPECT_EQ(audio().ActiveVoices(), AudioSystem::kVoices);
}

TEST_F(AudioMix, DisablingStopsAndEnablingPlaysOnAwakeAgain) {
  auto& s = Source({}, 0, SineClip());
  w.Frames(1);
  ASSERT_TRUE(s.IsPlaying());
  s.SetEnabled(false);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_LT(Peak(Listen()), 1e-6f);
  s.SetEnabled(true);
  EXPECT_TRUE(s.IsPlaying());
}

TEST(AudioSilent, KeepsTimeWithoutADevice) {
  TestWorld w;
  w->Get<AudioSystem>().Open(AudioOutput::Silent);
  auto& s = w->CreateObject("Source").AddComponent<AudioSource>();
  s.clip = SineClip(0.5f);
  w.Advance(0.3f);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.Time(), 0.3f, 0.03f);
  w->SetPaused(true);
  // About 0.2 s of the clip is left, so it would end in this half second if the pause did not hold
  // it.
  w.Advance(0.5f);
  EXPECT_TRUE(s.IsPlaying()) << "a paused application holds its sounds";
  w->SetPaused(false);
  w.Advance(0.3f);
  EXPECT_FALSE(s.IsPlaying());
}

}  // namespace
}  // namespace ember::test
