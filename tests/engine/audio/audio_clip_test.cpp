/*
 * Checks what an audio clip keeps of the samples it is given: the rounding to 16 bits, the
 * clipping at full scale, the interleaving of channels and the refusal of values that are not
 * finite.
 */
#include "engine/audio/audio_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/registry.h"

namespace ember::test {
namespace {

TEST(AudioClip, KeepsSamplesWithinAStepOfSixteenBitsAndClipsTheLoudOnes) {
  struct Case {
    float in, out;
  };
  // One step is about 0.00003, so 1e-5 is less than half a step and rounds to 0. Values beyond
  // full scale, 1.7 and -3, are held at 1 and -1.
  const Case cases[] = {{0, 0}, {0.5f, 0.5f}, {-0.25f, -0.25f}, {1e-5f, 0}, {1, 1}, {-1, -1}, {1.7f, 1}, {-3, -1}};
  std::vector<float> samples;
  for (const Case& c : cases) samples.push_back(c.in);
  const AudioClip clip("levels", samples, 44100, 2);
  // A frame holds one sample per channel: eight samples in two channels make four frames.
  EXPECT_EQ(clip.Frames(), samples.size() / 2);
  const std::vector<float> kept = clip.Samples();
  ASSERT_EQ(kept.size(), samples.size());
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_NEAR(kept[i], cases[i].out, 1.0f / 32767) << "sample " << i;
  // Two channels given apart come out interleaved, left first.
  const AudioClip stereo("apart", {0.5f, 0.25f}, {-0.5f, -0.25f}, 44100);
  EXPECT_EQ(stereo.Channels(), 2);
  EXPECT_EQ(stereo.Frames(), 2u);
  const std::vector<float> both = stereo.Samples();
  ASSERT_EQ(both.size(), 4u);
  EXPECT_NEAR(both[0], 0.5f, 1e-4f);
  EXPECT_NEAR(both[1], -0.5f, 1e-4f);
  EXPECT_NEAR(both[2], 0.25f, 1e-4f);
  EXPECT_NEAR(both[3], -0.25f, 1e-4f);
}

TEST(AudioClip, ASampleThatIsNotANumberFailsByName) {
  for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    try {
      // Infinity must throw too, and not be clipped to 1 as 1.7 is. The next line runs only if the
      // constructor accepted the value.
      AudioClip("Broken", {0.1f, bad}, 44100);
      ADD_FAILURE() << "a clip of " << bad << " was made";
    } catch (const ResourceError& error) {
      EXPECT_NE(std::string(error.what()).find("Broken"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace ember::test
