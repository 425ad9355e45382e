/*
 * Follows remote values from the fetch to their use, for the remote config service and for
 * secondary analytics. In remote config a fetch only brings values in, and Activate puts them in
 * force; secondary analytics must first finish starting and then be asked to load. All answers
 * come through callbacks while the world is advanced, so the tests look once right after the call,
 * expecting nothing, and again later. The JSON given to LocalServices picks the values and the
 * failures.
 */
#include "sdk/remote_config.h"

#include <gtest/gtest.h>

#include "support/local_services.h"

namespace ember::sdk {
namespace {

// Outcomes and times grow together, so the same index in both belongs to one answer.
struct FetchLog {
  std::vector<TaskOutcome> outcomes;
  std::vector<double> times;  // real seconds of each answer
};

// The callback keeps references to the log and the world, so both must outlive the answer. It
// notes unscaled time, which still runs when the game's time scale is 0.
void FetchInto(test::LocalServices& s, FetchLog& log) {
  World& w = s.world.world();
  s.services().Remote()->Fetch(0, [&log, &w](TaskOutcome outcome) {
    log.outcomes.push_back(outcome);
    log.times.push_back(w.time.unscaledTime);
  });
}

TEST(LocalRemoteConfig, FetchAnswersLaterThenActivatedValuesArriveTyped) {
  test::LocalServices s(R"({"remoteConfig": {"values": {"DayDuration": 120, "Ratio": -12.9, "IsNightAd": true,
                                                         "Name": "pine", "Off": "false"}}})");
  RemoteConfig& remote = *s.services().Remote();
  FetchLog log;
  FetchInto(s, log);
  s.world.Frames(1);
  EXPECT_TRUE(log.outcomes.empty()) << "answers never come in the frame they were asked";
  EXPECT_EQ(remote.Info().lastStatus, FetchStatus::Pending);
  EXPECT_TRUE(remote.AllValues().empty());
  s.world.Advance(1);
  ASSERT_EQ(log.outcomes, std::vector{TaskOutcome::Completed});
  EXPECT_GT(log.times[0], 0.5);
  EXPECT_EQ(remote.Info().lastStatus, FetchStatus::Success);
  EXPECT_TRUE(remote.AllValues().empty()) << "fetched values wait for Activate";

  // -1 means that the callback has not run; afterwards it holds 0 or 1, for whether anything
  // changed.
  int changed = -1;
  remote.Activate([&changed](bool c) { changed = c; });
  auto values = remote.AllValues();  // in force at once; the continuation follows
  EXPECT_EQ(values.size(), 5u);
  EXPECT_DOUBLE_EQ(values["DayDuration"].AsDouble(), 120);
  // The cast cuts towards zero, so -12.9 gives -12, where rounding down would give -13.
  EXPECT_EQ(static_cast<int>(values["Ratio"].AsDouble()), -12);
  EXPECT_TRUE(values["IsNightAd"].AsBool());
  // This one was given as the string "false" and still reads as a false boolean.
  EXPECT_FALSE(values["Off"].AsBool());
  EXPECT_EQ(values["Name"].AsString(), "pine");
  // Text that is no number reads as 0 and does not fail.
  EXPECT_DOUBLE_EQ(values["Name"].AsDouble(), 0);
  EXPECT_EQ(changed, -1);
  s.world.Advance(0.5f);
  EXPECT_EQ(changed, 1);
  remote.Activate([&changed](bool c) { changed = c; });
  s.world.Advance(0.5f);
  EXPECT_EQ(changed, 0) << "the same values again change nothing";
}

TEST(LocalRemoteConfig, FailedAndThrottledFetchesLeaveNothingInForce) {
  struct Case {
    const char* json;
    FetchFailureReason reason;
    double throttleSeconds;
  };
  const Case cases[] = {
      {R"({"remoteConfig": {"fetch": "failure", "values": {"A": 1}}})", FetchFailureReason::Error, 0},
      {R"({"noNetwork": true, "remoteConfig": {"values": {"A": 1}}})", FetchFailureReason::Error, 0},
      {R"({"remoteConfig": {"fetch": "throttled", "throttleSeconds": 45, "values": {"A": 1}}})",
       FetchFailureReason::Throttled, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    test::LocalServices s(c.json);
    RemoteConfig& remote = *s.services().Remote();
    FetchLog log;
    FetchInto(s, log);
    s.world.Advance(1);
    ASSERT_EQ(log.outcomes, std::vector{TaskOutcome::Failed});
    const FetchInfo info = remote.Info();
    EXPECT_EQ(info.lastStatus, FetchStatus::Failure);
    EXPECT_EQ(info.reason, c.reason);
    const double now = s.world->Clock().Now();
    // The throttle end is a point in time on the world's clock, not a duration. The answer came
    // somewhere within the second just advanced, hence the tolerance of 1: with 45 s it lies
    // between now + 44 and now + 46. A plain failure leaves it at 0.
    if (c.throttleSeconds > 0)
      EXPECT_NEAR(info.throttledUntil, now + c.throttleSeconds, 1.0);
    else
      EXPECT_EQ(info.throttledUntil, 0);
    // Activating after a failed fetch must not let the configured value "A" slip through.
    remote.Activate([](bool) {});
    EXPECT_TRUE(remote.AllValues().empty());
    FetchInto(s, log);  // a retry fails the same way, again later
    s.world.Advance(1);
    EXPECT_EQ(log.outcomes.size(), 2u);
  }
}

TEST(LocalRemoteConfig, AnswersComeWhileGameTimeIsStopped) {
  test::LocalServices s(R"({"remoteConfig": {"values": {"A": 1}}})");
  s.world->time.timeScale = 0;
  FetchLog log;
  FetchInto(s, log);
  s.world.Advance(1);
  EXPECT_EQ(log.outcomes, std::vector{TaskOutcome::Completed});
}

TEST(LocalSecondaryAnalytics, StartsLaterAndServesRemoteValuesByKeyWithADefault) {
  test::LocalServices s(R"({"secondAnalytics": {"remote": {"values": {"delay": 25}}}})");
  SecondaryAnalytics& second = *s.services().Secondary();
  int updates = 0;
  second.onRemoteValuesUpdated.AddListener([&updates] { ++updates; });
  second.Initialize();
  s.world.Frames(2);
  EXPECT_FALSE(second.Initialized());
  // Before the values are loaded even the default is withheld: the result is empty, not "10". The
  // default is served only once values have arrived and the key is missing, as the last check
  // shows.
  EXPECT_EQ(second.RemoteValue("delay", "10"), std::nullopt);
  s.world.Advance(1);
  ASSERT_TRUE(second.Initialized());
  second.LoadRemoteValues();
  EXPECT_EQ(second.RemoteValue("delay", "10"), std::nullopt) << "values arrive later";
  s.world.Advance(1);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(second.RemoteValue("delay", "10"), "25");
  EXPECT_EQ(second.RemoteValue("missing", "10"), "10");
}

TEST(LocalSecondaryAnalytics, FailedStartUpNeverEnds) {
  test::LocalServices s(R"({"secondAnalytics": {"failStartUp": true}})");
  s.services().Secondary()->Initialize();
  // Five seconds, against the one second that is enough for a normal start above.
  s.world.Advance(5, 0.1f);
  EXPECT_FALSE(s.services().Secondary()->Initialized());
}

}  // namespace
}  // namespace ember::sdk
