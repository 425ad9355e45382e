#include "content/sound/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "content/sound/synth.h"
#include "support/test_world.h"

namespace ember::test {
namespace {

/// The loudest 50 ms of a clip, as RMS over all channels.
float LoudestWindow(const AudioClip& clip) {
  const auto& s = clip.Samples();
  const size_t window = static_cast<size_t>(clip.SampleRate() / 20 * clip.Channels());
  double best = 0, sum = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    sum += double(s[i]) * s[i];
    if (i >= window) sum -= double(s[i - window]) * s[i - window];
    best = std::max(best, sum);
  }
  return static_cast<float>(std::sqrt(best / static_cast<double>(window)));
}

/// How the jump from the last sample back to the first compares with the clip's own
/// steps: above 1 the seam is a step the clip never takes anywhere else (a click).
float SeamJump(const std::vector<float>& s, int channels) {
  float worst = 0;
  for (int c = 0; c < channels; ++c) {
    std::vector<float> steps;
    const size_t frames = s.size() / static_cast<size_t>(channels);
    for (size_t i = 1; i < frames; ++i) steps.push_back(std::fabs(s[i * channels + c] - s[(i - 1) * channels + c]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 999 / 1000), steps.end());
    const float usual = steps[steps.size() * 999 / 1000];
    const float seam = std::fabs(s[c] - s[(frames - 1) * channels + c]);
    worst = std::max(worst, seam / std::max(usual, 1e-6f));
  }
  return worst;
}

/// How far the worst single sample stands off the line through its neighbours,
/// against the clip's own 99.9th percentile of that: a step or a spike that the
/// sound never makes elsewhere is heard as a click.
float WorstKink(const std::vector<float>& s, int channels) {
  float worst = 0;
  const size_t frames = s.size() / static_cast<size_t>(channels);
  for (int c = 0; c < channels; ++c) {
    std::vector<float> kinks;
    float largest = 0;
    for (size_t i = 1; i + 1 < frames; ++i) {
      const float kink = std::fabs(2 * s[i * channels + c] - s[(i - 1) * channels + c] - s[(i + 1) * channels + c]) / 2;
      kinks.push_back(kink);
      largest = std::max(largest, kink);
    }
    std::nth_element(kinks.begin(), kinks.begin() + static_cast<long>(kinks.size() * 999 / 1000), kinks.end());
    worst = std::max(worst, largest / std::max(kinks[kinks.size() * 999 / 1000], 1e-6f));
  }
  return worst;
}

/// Seconds before a clip first makes a sound.
float LeadIn(const AudioClip& clip) {
  const auto& s = clip.Samples();
  const auto heard = std::find_if(s.begin(), s.end(), [](float v) { return std::fabs(v) >= 0.01f; });
  return static_cast<float>(std::distance(s.begin(), heard) / clip.Channels()) / static_cast<float>(clip.SampleRate());
}

struct Heard {
  std::shared_ptr<AudioClip> clip;
  bool bed;      // a stereo bed or music, looped by the mixer
  bool repeats;  // plays over and over: the bed, or a looped sound in the world
};

/// Every sound the game makes.
std::vector<Heard> EverySound(double* catalogueSeconds) {
  std::vector<Heard> all;
  const auto start = std::chrono::steady_clock::now();
  for (const SoundRecipe& recipe : SoundCatalogue()) {
    std::shared_ptr<AudioClip> clip = recipe.make();
    EXPECT_TRUE(clip) << recipe.name;
    if (!clip) continue;
    EXPECT_EQ(clip->Name(), recipe.name);
    all.push_back({clip, recipe.loops, recipe.loops || recipe.name.ends_with("Loop")});
  }
  *catalogueSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return all;
}

TEST(SoundCatalogue, EverySoundIsHeardWithoutClippingOrClicks) {
  double catalogueSeconds = 0;
  for (const Heard& sound : EverySound(&catalogueSeconds)) {
    const AudioClip& clip = *sound.clip;
    SCOPED_TRACE(clip.Name());
    const std::vector<float>& s = clip.Samples();
    EXPECT_GT(clip.Length(), 0.04f);
    float peak = 0;
    bool finite = true;
    for (float v : s) peak = std::max(peak, std::fabs(v)), finite = finite && std::isfinite(v);
    EXPECT_TRUE(finite);
    EXPECT_LE(peak, 0.99f) << "clips leave a little room";
    EXPECT_GT(LoudestWindow(clip), 0.05f) << "too quiet to hear";
    EXPECT_LE(WorstKink(s, clip.Channels()), 8.0f) << "a click inside the sound";
    if (sound.repeats) {
      EXPECT_LE(SeamJump(s, clip.Channels()), 1.0f) << "click at the seam";
    } else {
      // From silence and back to it: a sound cut off mid-wave clicks.
      EXPECT_LE(std::fabs(s.front()), 0.02f) << "click at the start";
      EXPECT_LE(std::fabs(s.back()), 0.02f) << "click at the end";
      EXPECT_LE(LeadIn(clip), 0.1f) << "heard late after its cue";
    }
    if (sound.bed) {
      EXPECT_EQ(clip.Channels(), 2);
      EXPECT_GE(clip.Length(), 8.0f) << "a short loop is heard as a loop";
    } else {
      EXPECT_EQ(clip.Channels(), 1) << "one-off sounds are mono so they can sit in the world";
    }
  }
  RecordProperty("catalogue_seconds", std::to_string(catalogueSeconds));
  std::printf("whole sound catalogue generated in %.2f s\n", catalogueSeconds);
}

TEST(SoundCatalogue, AModeHasItsOwnSoundsAndKeepsNoOtherModes) {
  const struct {
    const char* mode;
    std::vector<const char*> has, lacks;
  } cases[] = {
      {"forest", {"Click", "MusicDay", "MusicNight", "WindLoop", "VoiceChildHelp"}, {"VoiceComeIn0", "ZombieDeath"}},
      {"checkpoint", {"Click", "MusicDay", "VoiceComeIn0", "VoiceScanHelp", "ZombieDeath"}, {"WindLoop", "MusicNight"}},
      {"garage", {"Click", "MusicMenu", "EngineStart"}, {"WindLoop", "VoiceFollowMe", "VoiceChildHelp"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    TestWorld w;
    RegisterSounds(w->resources, SoundModeOf(c.mode));
    for (const char* name : c.has) EXPECT_TRUE(w->resources.Has<AudioClip>(name)) << name;
    for (const char* name : c.lacks) EXPECT_FALSE(w->resources.Has<AudioClip>(name)) << name;
  }

  // The forest's wind, once its world has gone and a checkpoint game bakes
  // instead, is not kept for a forest that may never come back.
  std::weak_ptr<AudioClip> wind;
  {
    BakeSounds(kForestSounds);
    TestWorld forest;
    RegisterSounds(forest->resources, kForestSounds);
    wind = forest->resources.Get<AudioClip>("WindLoop");
    BakeSounds(kCheckpointSounds);
    EXPECT_FALSE(wind.expired()) << "a world that still plays a clip keeps it";
  }
  EXPECT_TRUE(wind.expired());
}

TEST(SoundCatalogue, ClickChecksCatchAStepAndAPause) {
  // A low hum that starts late and abruptly, as a tone gated on at full level.
  std::vector<float> gated(44100, 0.0f);
  for (size_t i = 11025; i < gated.size(); ++i) gated[i] = 0.4f * std::sin(0.03f * static_cast<float>(i - 11025) + 1);
  EXPECT_GT(WorstKink(gated, 1), 8.0f);
  EXPECT_GT(LeadIn(AudioClip("late", gated, 44100)), 0.1f);
  // The same hum faded in from the start passes.
  std::vector<float> faded(44100);
  for (size_t i = 0; i < faded.size(); ++i)
    faded[i] = 0.4f * std::min(1.0f, static_cast<float>(i) / 2000) * std::sin(0.03f * static_cast<float>(i));
  EXPECT_LE(WorstKink(faded, 1), 8.0f);
  EXPECT_LE(LeadIn(AudioClip("prompt", faded, 44100)), 0.1f);
}

TEST(SoundCatalogue, SeamCheckCatchesAHardCut) {
  // A wind-like bed cut to length without blending: the check above must fail it.
  sound::Noise noise(1);
  sound::Biquad low(sound::Biquad::Kind::LowPass, 400, 0.7f);
  std::vector<float> cut(44100 * 2 * 2);
  for (size_t i = 0; i < cut.size(); i += 2) cut[i] = cut[i + 1] = low.Process(noise.White());
  EXPECT_GT(SeamJump(cut, 2), 1.0f);

  sound::Stereo blended(44100 * 3);
  sound::Biquad low2(sound::Biquad::Kind::LowPass, 400, 0.7f);
  for (size_t i = 0; i < blended.Frames(); ++i) blended.left[i] = blended.right[i] = low2.Process(noise.White());
  sound::CrossfadeLoop(blended, 44100 * 2, 44100);
  EXPECT_LE(SeamJump(blended.Interleaved(), 2), 1.0f);
}

TEST(SoundCatalogue, RegistersEveryClipByNameAndMakesItOnce) {
  TestWorld w;
  RegisterSounds(w->resources);
  auto click = w->resources.Get<AudioClip>("Click");
  EXPECT_EQ(click, w->resources.Get<AudioClip>("Click"));
  // A later world, as after a return to the menu, gets the clip already made,
  // while the baker goes through the rest.
  BakeSounds();
  TestWorld later;
  RegisterSounds(later->resources);
  EXPECT_EQ(click, later->resources.Get<AudioClip>("Click"));
  EXPECT_EQ(later->resources.Get<AudioClip>("GunShot"), w->resources.Get<AudioClip>("GunShot"));
  for (const char* name : {"MusicMenu", "MusicDay", "MusicNight", "WindLoop", "FireLoop", "GunShot", "OwlHoot"})
    EXPECT_TRUE(w->resources.Has<AudioClip>(name)) << name;
  EXPECT_THROW(w->resources.Get<AudioClip>("NoSuchSound"), ResourceError);
}

}  // namespace
}  // namespace ember::test
