/*
 * Plays a short cutscene on a timeline and checks what it switches, turns and reports at given
 * times. The builder leaves the timeline's object inactive, and activating it starts the play.
 * Marker and stop callbacks write into the cutscene record, which the tests compare after
 * advancing time. Steps are exact binary fractions, so recorded times can be compared for
 * equality.
 */
#include "engine/animation/timeline.h"
#include "support/test_world.h"

namespace ember {
namespace {

constexpr float kFrame = 0.0625f;  // exact in binary

struct Cutscene {
  Object* root = nullptr;
  Object* monster = nullptr;
  Object* door = nullptr;
  Timeline* timeline = nullptr;
  std::vector<std::pair<std::string, float>> marks;  // name and timeline time
  int stopped = 0;
};

// The callbacks keep references to the record and the timeline, so both must stay in place while
// the world runs. Markers are added out of time order on purpose of the check: they must fire by
// time. The monster starts inactive, the state it has to return to.
void Build(test::TestWorld& t, Cutscene& c, Timeline::WrapMode wrap) {
  auto open = std::make_shared<AnimationClip>("open");
  open->Rotation("Hinge", 0, glm::vec3(0)).Rotation("Hinge", 1, glm::vec3(0, 90, 0));
  t->BeginBuild();
  c.monster = &t->CreateObject("Monster");
  c.monster->SetActive(false);
  c.door = &t->CreateObject("Door");
  t->CreateObject("Hinge", c.door);
  c.root = &t->CreateObject("StartScene");
  c.root->SetActive(false);
  Timeline& tl = c.root->AddComponent<Timeline>();
  tl.wrapMode = wrap;
  tl.duration = 3;
  auto mark = [&c, &tl](std::string name) { return [&c, &tl, name] { c.marks.emplace_back(name, tl.Time()); }; };
  tl.Activation(c.monster, 1, 2).Animation(c.door, open, 1);
  tl.Marker(1.5f, mark("b")).Marker(0.5f, mark("a")).Marker(3, mark("end"));
  tl.onStopped.AddListener([&c] { ++c.stopped; });
  c.timeline = &tl;
  t->EndBuild();
}

TEST(Timeline, PlaysOnActivationWithActivationsAnimationsAndMarkersAtTheirTimes) {
  test::TestWorld t;
  Cutscene c;
  Build(t, c, Timeline::WrapMode::None);
  t.Advance(1, kFrame);
  EXPECT_FALSE(c.timeline->IsPlaying());
  c.root->SetActive(true);
  EXPECT_TRUE(c.timeline->IsPlaying());
  t.Advance(0.75f, kFrame);
  EXPECT_FALSE(c.monster->ActiveSelf());
  t.Advance(0.5f, kFrame);  // 1.25 s in
  EXPECT_TRUE(c.monster->ActiveSelf());
  c.timeline->Pause();
  t.Advance(2, kFrame);
  EXPECT_FLOAT_EQ(c.timeline->Time(), 1.25f);
  EXPECT_EQ(c.timeline->GetState(), Timeline::State::Paused);
  c.timeline->Resume();
  t.Advance(0.5f, kFrame);  // 1.75 s in
  // The door's clip starts at 1 s, so it is 0.75 s in, and 0.75 of 90 degrees is 67.5.
  EXPECT_NEAR(c.door->FindChild("Hinge")->transform.LocalEulerAngles().y, 67.5f, 1e-2f);
  t.Advance(0.5f, kFrame);
  EXPECT_FALSE(c.monster->ActiveSelf());  // its span ended at 2 s
  t.Advance(1.5f, kFrame);
  // A marker fires in the step that starts at its time and sees the time at that step's end, so
  // 0.5 reads 0.5625. The last reads 3 because time stops at the duration.
  const std::vector<std::pair<std::string, float>> want = {{"a", 0.5625f}, {"b", 1.5625f}, {"end", 3}};
  EXPECT_EQ(c.marks, want);
  EXPECT_EQ(c.stopped, 1);
  EXPECT_EQ(c.timeline->GetState(), Timeline::State::Stopped);
  EXPECT_FALSE(c.monster->ActiveSelf());  // reverted to how it was before the play
}

TEST(Timeline, HoldKeepsTheLastFrameAndLoopFiresMarkersEachPass) {
  struct Case {
    Timeline::WrapMode wrap;
    size_t marks;
    bool playing;
  };
  // In 5 s a held timeline passes its three markers once. A looping one passes three in the first
  // 3 s, then a and b again in the next 2 s, which makes five.
  for (const Case& k : {Case{Timeline::WrapMode::Hold, 3, true}, Case{Timeline::WrapMode::Loop, 5, true}}) {
    test::TestWorld t;
    Cutscene c;
    Build(t, c, k.wrap);
    c.root->SetActive(true);
    t.Advance(5, kFrame);
    EXPECT_EQ(c.marks.size(), k.marks);
    EXPECT_EQ(c.timeline->IsPlaying(), k.playing);
    EXPECT_EQ(c.stopped, 0);
    c.root->SetActive(false);  // deactivated: stops without raising onStopped
    EXPECT_EQ(c.timeline->GetState(), Timeline::State::Stopped);
    EXPECT_EQ(c.stopped, 0);
  }
}

}  // namespace
}  // namespace ember
