/*
 * Binds lambdas and component methods to one event, then destroys a bound component to show that
 * the event reports the missing target and carries on.
 */
#include "engine/core/event.h"

#include "support/test_world.h"

namespace ember {
namespace {

struct Hub : Component {
  int nights = 0;
  int lastHour = -1;
  void NightEnters() { ++nights; }
  void AtHour(int hour) { lastHour = hour; }
};

TEST(Event, BindingsRunInOrderAndAGoneTargetIsLoggedNotFatal) {
  test::TestWorld t;
  t->BeginBuild();
  Hub& first = t->CreateObject("First").AddComponent<Hub>();
  Hub& second = t->CreateObject("Second").AddComponent<Hub>();
  t->EndBuild();
  Event<> night;
  std::vector<int> order;
  night.AddListener([&] { order.push_back(1); });
  // The binding holds a Ref, which reads empty once its target is gone; the label is what the
  // error is logged under.
  night.AddListener(Bind(Ref<Hub>(first), &Hub::NightEnters), "First.NightEnters");
  night.AddListener(BindWith(Ref<Hub>(second), &Hub::AtHour, 14));
  night.AddListener([&] { order.push_back(2); });
  night.Invoke();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(first.nights, 1);
  EXPECT_EQ(second.lastHour, 14);

  t->Destroy(first.Owner());
  // Destroy takes effect at the end of a frame.
  t.Frames(1);
  t.ExpectError("First.NightEnters: empty Ref");
  night.Invoke();
  EXPECT_EQ(order.size(), 4u);  // the listeners after the broken one still ran
}

}  // namespace
}  // namespace ember
