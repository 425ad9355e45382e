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

TEST(SoundCatalogue, EveryClipIsAudibleUnclippedAndLoopsWithoutASeam) {
  double totalSeconds = 0;
  for (const SoundRecipe& recipe : SoundCatalogue()) {
    SCOPED_TRACE(recipe.name);
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<AudioClip> clip = recipe.make();
    totalSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), recipe.name);
    EXPECT_GT(clip->Length(), 0.04f);
    float peak = 0;
    bool finite = true;
    for (float s : clip->Samples()) peak = std::max(peak, std::fabs(s)), finite = finite && std::isfinite(s);
    EXPECT_TRUE(finite);
    EXPECT_LE(peak, 0.99f) << "clips leave a little room";
    EXPECT_GT(LoudestWindow(*clip), 0.05f) << "too quiet to hear";
    if (recipe.loops) {
      EXPECT_EQ(clip->Channels(), 2);
      EXPECT_GE(clip->Length(), 8.0f) << "a short loop is heard as a loop";
      EXPECT_LE(SeamJump(clip->Samples(), clip->Channels()), 1.0f) << "click at the seam";
    } else {
      EXPECT_EQ(clip->Channels(), 1) << "one-off sounds are mono so they can sit in the world";
    }
  }
  RecordProperty("catalogue_seconds", std::to_string(totalSeconds));
  std::printf("whole sound catalogue generated in %.2f s\n", totalSeconds);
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
