/*
 * Runs the local services and reads back the JSON lines they write, one per report, with service,
 * event, time and parameters. The first test sends one report of each kind and checks the lines by
 * position, so the order of the calls is part of the test. The others drive EventLog directly to
 * see it rotate at its size limit, and check that the analytics dependency check answers after a
 * delay, with success or failure.
 */
#include "sdk/local/event_log.h"

#include <gtest/gtest.h>

#include "support/local_services.h"

namespace ember::sdk {
namespace {

TEST(LocalReports, EveryServiceWritesTypedJsonLines) {
  test::LocalServices s;
  Services& services = s.services();
  services.Crashes()->SetCollectionEnabled(true);
  services.Analytics()->SetConsent({true, true, false, true});
  // The values cover each parameter type; 2.0 is there because a careless writer would print it as
  // 2 and turn it into an integer.
  services.Analytics()->LogEvent(
      "ad_impression", {{"value", 0.012}, {"currency", std::string("USD")}, {"count", int64_t{3}}, {"whole", 2.0}});
  services.Analytics()->LogEvent("GamePlay_Started");
  services.Attribution()->LogAdRevenue({"network", "mediation", "USD", 0.004, {{"ad_type", "BANNER"}}});
  services.Attribution()->LogEvent("SESSION", {{"SESSION", "Session_1_Minutes"}});
  services.Secondary()->NewEvent("LEVEL_ANALYSIS", {{"LEVEL", "3"}, {"STATUS", "Started"}});
  services.Secondary()->AdRevenue(SecondaryAnalytics::AdKind::Reward, "provider", "adapter", 0.02);
  // The test world fails on errors it was not told about, so the error is announced before it is
  // logged.
  s.world.ExpectError("the torch went out");
  Log::Error("the torch went out");
  services.Crashes()->SetCollectionEnabled(false);
  Log::Warning("not an error, so not a report");

  const auto lines = s.EventLines();
  // Ten lines: both switches of crash collection, the consent, two analytics events, two
  // attribution reports, two secondary ones and the logged error. A call added above shifts the
  // indexes below.
  ASSERT_EQ(lines.size(), 10u);
  // Checks the fields common to all lines, then returns the parameters for closer checks.
  auto at = [&](size_t i, const char* service, const char* event) {
    EXPECT_EQ(lines[i]["service"], service) << i;
    EXPECT_EQ(lines[i]["event"], event) << i;
    EXPECT_TRUE(lines[i]["time"].is_number()) << i;
    return lines[i]["parameters"];
  };
  EXPECT_EQ(at(0, "crash", "collection")["enabled"], true);
  const auto consent = at(1, "analytics", "consent");
  EXPECT_TRUE(consent["ad_storage"].is_boolean());
  // This was the one false value given to SetConsent, so a mix-up in the order of the switches
  // would show here.
  EXPECT_EQ(consent["ad_user_data"], false);
  const auto impression = at(2, "analytics", "ad_impression");
  EXPECT_TRUE(impression["value"].is_number_float());
  EXPECT_DOUBLE_EQ(impression["value"].get<double>(), 0.012);
  EXPECT_TRUE(impression["count"].is_number_integer());
  EXPECT_TRUE(impression["whole"].is_number_float()) << "a double stays a double, even when whole";
  EXPECT_TRUE(impression["currency"].is_string());
  // Parameters keep the order they were given in (the parsed copy sorts them).
  EXPECT_NE(test::ReadFile(s.folder / "analytics.jsonl")
                .find(R"("parameters":{"value":0.012,"currency":"USD","count":3,"whole":2.0})"),
            std::string::npos);
  EXPECT_TRUE(at(3, "analytics", "GamePlay_Started").empty());
  const auto revenue = at(4, "attribution", "ad_revenue");
  EXPECT_DOUBLE_EQ(revenue["revenue"].get<double>(), 0.004);
  EXPECT_EQ(revenue["ad_type"], "BANNER");
  EXPECT_EQ(at(5, "attribution", "SESSION")["SESSION"], "Session_1_Minutes");
  EXPECT_EQ(at(6, "secondary", "LEVEL_ANALYSIS")["STATUS"], "Started");
  EXPECT_EQ(at(7, "secondary", "ad_revenue")["type"], "reward");
  EXPECT_NE(at(8, "crash", "error")["message"].get<std::string>().find("the torch went out"), std::string::npos);
  EXPECT_EQ(at(9, "crash", "collection")["enabled"], false);
}

TEST(LocalReports, TheLogStaysWithinItsLimitAndKeepsTheNewest) {
  test::TempFolder folder;
  const uint64_t limit = 4096;
  EventLog log(EventLogPath(folder.Path().string()), limit);
  // Even at 50 bytes a line this comes to 25,000 bytes, several times the limit, so the log has to
  // rotate more than once.
  for (int i = 0; i < 500; ++i) log.Write(i, "analytics", "tick", {{"n", int64_t{i}}});
  const auto live = std::filesystem::file_size(folder / "analytics.jsonl");
  const auto rotated = std::filesystem::file_size(folder / "analytics.1.jsonl");
  EXPECT_LE(live, limit);
  EXPECT_LE(rotated, limit);
  EXPECT_GT(live + rotated, limit) << "rotation keeps more than the live file";
  const std::string text = test::ReadFile(folder / "analytics.jsonl");
  EXPECT_NE(text.find("\"n\":499}"), std::string::npos);
  // The file ends with a whole line, not one cut off at the limit.
  EXPECT_EQ(text.back(), '\n');

  // A run that starts over a full file rotates before its first line.
  EventLog next(EventLogPath(folder.Path().string()), live + 10);
  next.Write(500, "analytics", "tick", {{"n", int64_t{500}}});
  EXPECT_LE(std::filesystem::file_size(folder / "analytics.jsonl"), live + 10);
  EXPECT_NE(test::ReadFile(folder / "analytics.1.jsonl").find("\"n\":499}"), std::string::npos);
}

TEST(LocalReports, MainAnalyticsDependencyCheckAnswersLater) {
  for (bool fail : {false, true}) {
    test::LocalServices s(fail ? R"({"analytics": {"failStartUp": true}})" : "{}");
    // Stays empty until the callback runs, which keeps "no answer yet" apart from an answer of
    // false.
    std::optional<bool> available;
    s.services().Analytics()->CheckDependencies([&available](bool ok) { available = ok; });
    s.world.Frames(1);
    EXPECT_FALSE(available);
    s.world.Advance(0.5f);
    EXPECT_EQ(available, !fail);
  }
}

}  // namespace
}  // namespace ember::sdk
