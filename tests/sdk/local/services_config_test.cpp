/*
 * Feeds JSON text to the parser of the local services' switches, directly or through a
 * services.json in a temporary folder, and checks the resulting settings and what gets logged.
 * Absent settings are normal and quiet, an unknown field costs a warning, and a fault in the file
 * costs one error and discards all of it. TestWorld collects the log, so it is created before the
 * parsing starts.
 */
#include "sdk/local/services_config.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "support/test_world.h"

namespace ember::sdk {
namespace {

TEST(ServicesConfig, ReadsEverySwitchAndRemoteValue) {
  test::TestWorld w;  // fails the test on any unexpected error
  // Each switch is set to the opposite of its default, which is why consentRequired alone is
  // false: a field the parser skipped would keep its default and fail the check.
  ServicesConfig c = ParseServicesConfig(R"({
    "noNetwork": true,
    "ads": {"noFill": true, "failDisplay": true, "failStartUp": true, "consentRequired": false},
    "store": {"failStartUp": true, "failPurchase": true},
    "analytics": {"failStartUp": true},
    "remoteConfig": {"fetch": "throttled", "throttleSeconds": 30,
                     "values": {"DayDuration": 120, "IsNightAd": false, "Ratio": 12.9, "Name": "pine",
                                "AdsSettings": {"a": [1, 2]}}},
    "secondAnalytics": {"failStartUp": true, "remote": {"fetch": "failure", "values": {"delay": 25}}}
  })");
  EXPECT_TRUE(c.noNetwork);
  EXPECT_TRUE(c.ads.noFill && c.ads.failDisplay && c.ads.failStartUp);
  EXPECT_FALSE(c.ads.consentRequired);
  EXPECT_TRUE(c.store.failStartUp && c.store.failPurchase && c.analytics.failStartUp);
  EXPECT_EQ(c.remoteConfig.fetch, FetchOutcome::Throttled);
  EXPECT_FLOAT_EQ(c.remoteConfig.throttleSeconds, 30);
  // Values are kept as text whatever their JSON type: 120 becomes "120", a string loses its
  // quotes, and a nested object is written back as compact JSON.
  std::map<std::string, std::string> expected{{"DayDuration", "120"},
                                              {"IsNightAd", "false"},
                                              {"Ratio", "12.9"},
                                              {"Name", "pine"},
                                              {"AdsSettings", R"({"a":[1,2]})"}};
  EXPECT_EQ(c.remoteConfig.values, expected);
  EXPECT_TRUE(c.secondAnalytics.failStartUp);
  EXPECT_EQ(c.secondAnalytics.remote.fetch, FetchOutcome::Failure);
  EXPECT_EQ(c.secondAnalytics.remote.values.at("delay"), "25");
}

TEST(ServicesConfig, MissingFileAndEmptyObjectGiveWorkingServices) {
  test::TestWorld w;
  test::TempFolder folder;
  // The temporary folder is empty, so the first entry goes through the missing-file path, and the
  // second parses an object without fields. Both must end in the same defaults.
  for (const ServicesConfig& c :
       {LoadServicesConfig(ServicesConfigPath(folder.Path().string())), ParseServicesConfig("{}")}) {
    EXPECT_FALSE(c.noNetwork || c.ads.noFill || c.ads.failDisplay || c.ads.failStartUp || c.store.failPurchase);
    EXPECT_TRUE(c.ads.consentRequired);
    EXPECT_EQ(c.remoteConfig.fetch, FetchOutcome::Success);
    EXPECT_TRUE(c.remoteConfig.values.empty());
  }
  EXPECT_TRUE(w.Errors().empty());
}

/// Each faulty file gives exactly one error line naming the place, and the
/// defaults serve (the switches set before the fault are dropped too).
TEST(ServicesConfig, MalformedFileLogsOneLineWithThePlaceAndDefaultsServe) {
  struct Case {
    const char* text;
    const char* place;
  };
  const Case cases[] = {
      {"{\n  \"noNetwork\": true,\n  \"ads\": {\"noFill\": tru}\n}", "line 3, column 24"},
      {"{\"noNetwork\": true,}", "line 1, column 20"},
      {"{\n\"noNetwork\": true\n", "line 3, column 1"},
      {"{\"noNetwork\": true, \"ads\": {\"noFill\": 1}}", "ads.noFill should be true or false"},
      {"{\"noNetwork\": true, \"remoteConfig\": {\"fetch\": \"later\"}}", "remoteConfig.fetch should be"},
      {"[1, 2]", "the file should be an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    test::TestWorld w;
    w.ExpectError(c.place);
    test::TempFolder folder;
    test::WriteFile(folder / "services.json", c.text);
    ServicesConfig config = LoadServicesConfig(ServicesConfigPath(folder.Path().string()));
    EXPECT_FALSE(config.noNetwork);
    EXPECT_FALSE(config.ads.noFill);
    // The count matters as much as the text: a fault must not set off a string of follow-up
    // errors.
    ASSERT_EQ(w.Errors().size(), 1u);
    EXPECT_NE(w.Errors()[0].find("services.json"), std::string::npos);
    EXPECT_NE(w.Errors()[0].find(c.place), std::string::npos) << w.Errors()[0];
  }
}

TEST(ServicesConfig, UnknownFieldWarnsAndTheRestApplies) {
  test::TestWorld w;
  // Field names are matched by exact case, so "nofill" does not reach noFill.
  ServicesConfig c = ParseServicesConfig(R"({"ads": {"nofill": true, "failDisplay": true}})");
  EXPECT_FALSE(c.ads.noFill);
  EXPECT_TRUE(c.ads.failDisplay);
  // No error was announced to the test world, so this has to be a warning for the test to pass.
  EXPECT_TRUE(w.Logged("unknown field ads.nofill"));
}

}  // namespace
}  // namespace ember::sdk
