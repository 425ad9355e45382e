/*
 * Pins the order in which components wake, enable, start and are destroyed. Recorder writes each
 * callback into a journal owned by the test, which compares it with the expected sequence.
 * Building, activating a parent, destroying and copying a template are each followed through that
 * journal.
 */
#include "support/test_world.h"

namespace ember {
namespace {

/// Records every callback it receives, in order.
struct Recorder : Component {
  // Must be set before the first callback, since Note uses it unchecked.
  std::vector<std::string>* journal = nullptr;
  std::string label = "r";
  int setByBuilder = 0;
  // Keeps the value setByBuilder had when Awake ran; -1 means Awake has not run.
  int seenInAwake = -1;
  void Note(const std::string& what) { journal->push_back(label + ":" + what); }
  void Awake() override {
    seenInAwake = setByBuilder;
    Note("awake");
  }
  void OnEnable() override { Note("enable"); }
  void OnDisable() override { Note("disable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDestroy() override { Note("destroy"); }
};

TEST(Lifecycle, WakesAfterTheBuilderAndStartsInOrder) {
  std::vector<std::string> journal;  // outlives the world, which still calls back as it ends
  test::TestWorld t;
  t->BeginBuild();
  Object& a = t->CreateObject("A");
  auto& late = a.AddComponent<Recorder>();
  late.journal = &journal;
  late.label = "late";
  late.startOrder = 5;
  auto& early = t->CreateObject("B").AddComponent<Recorder>();
  early.journal = &journal;
  early.label = "early";
  early.startOrder = -1;
  early.setByBuilder = 42;
  EXPECT_TRUE(journal.empty());
  t->EndBuild();
  EXPECT_EQ(early.seenInAwake, 42);
  t.Frames(1);
  // Objects wake in the order they were created, each enabled right after its Awake. Start goes by
  // startOrder instead, so early (-1) comes before late (5).
  const std::vector<std::string> want = {"late:awake",  "late:enable", "early:awake", "early:enable",
                                         "early:start", "late:start",  "late:update", "early:update"};
  ASSERT_EQ(journal.size(), want.size());
  // Only the first six entries are compared; the order of the two updates is left open.
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(journal[i], want[i]);
}

TEST(Lifecycle, InactiveParentKeepsChildAsleepAndDestroyIsDeferred) {
  std::vector<std::string> journal;  // outlives the world, which still calls back as it ends
  test::TestWorld t;
  t->BeginBuild();
  Object& parent = t->CreateObject("Parent");
  parent.SetActive(false);
  Object& child = t->CreateObject("Child", &parent);
  child.AddComponent<Recorder>().journal = &journal;
  t->EndBuild();
  // Frames alone must not wake a child whose parent is inactive.
  t.Frames(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable"}));
  Ref<Object> ref = child;
  t->Destroy(parent);
  EXPECT_TRUE(ref);  // destruction waits for the end of the frame
  t.Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(journal.back(), "r:destroy");
  EXPECT_THROW(ref->Name(), EmptyRefError);
}

TEST(Lifecycle, TemplateCopyIsNamedAndAwakeOnReturn) {
  std::vector<std::string> journal;  // outlives the world, which still calls back as it ends
  test::TestWorld t;
  t->templates.Add("Rabbit", [&](Object& root) { root.AddComponent<Recorder>().journal = &journal; });
  Object& copy = t->Instantiate("Rabbit");
  EXPECT_EQ(copy.Name(), "Rabbit (Clone)");
  // Instantiate returns after Awake and OnEnable, with no frame in between.
  EXPECT_EQ(journal, (std::vector<std::string>{"r:awake", "r:enable"}));
  t.ExpectError("no template named 'Fox'");
  try {
    t->Instantiate("Fox");
  } catch (const ResourceError& e) {
    // Instantiate throws without the test relying on any log of its own; logging the message here
    // is what meets the expected error.
    Log::Error("{}", e.what());
  }
}

}  // namespace
}  // namespace ember
