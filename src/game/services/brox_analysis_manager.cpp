/*
 * Sends ad events and revenue to the analytics, attribution and ByteBrew services. Start applies
 * the consent and checks the analytics service; until that check succeeds sendAnalytics stays
 * unset here, and events and revenue are dropped, not queued. Mobile ads revenue arrives in micros
 * and is carried in Prefs per ad name until it is worth an impression event, while mediation
 * revenue is reported at once. Both feed CheckTheRevenue, which keeps one running sum across them.
 */
#include "game/services/brox_analysis_manager.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "game/services/ad_constants.h"
#include "game/services/brox_byte_brew_analytics_manager.h"
#include "game/services/consent_answer.h"
#include "sdk/ad_services.h"
#include "sdk/services.h"

using namespace ember;
using sdk::Parameter;

namespace {

// How the revenue reports name the two ad services.
constexpr const char* kMobileAdsNetwork = "mobile_ads";
constexpr const char* kMobileAdsMaker = "MobileAds";
constexpr const char* kMobileAdsShortName = "mobileads";
constexpr const char* kMediationName = "mediation";

// Null means the type has no event, and AdAnalysis then sends nothing.
const char* BannerEvent(AdController::BannerAdTypes type) {
  using T = AdController::BannerAdTypes;
  switch (type) {
    case T::BANNER:
      return "ad_banner";
    case T::ADAPTIVE:
      return "ad_adaptive_banner";
    case T::Mrec:
      return "ad_mrec";
    case T::BANNER_ADMOB:
      return "ad_admob_banner";
    case T::MREC_ADMOB:
      return "ad_admob_mrec";
    case T::ADAPTIVE_ADMOB:
      return "ad_admob_adaptive_banner";
    default:
      return nullptr;
  }
}

const char* FullScreenEvent(AdController::AdType type) {
  static const char* names[] = {
      "ad_static",       "ad_interstitial",        "ad_rewarded",           "ad_interstitial_rewarded",
      "ad_app_open",     "ad_second_interstitial", "ad_admob_interstitial", "ad_admob_interstitial_rewarded",
      "ad_admob_static", "ad_admob_rewarded"};
  const int i = static_cast<int>(type);
  // The bound must follow the length of the table; a type beyond it gives null and goes
  // unreported.
  return i >= 0 && i < 10 ? names[i] : nullptr;
}

std::string Lower(std::string text) {
  // The cast to unsigned char matters: tolower is undefined for negative values, which bytes above
  // 127 can be in a plain char.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

/// Text that reads back as the same number, without a locale.
std::string Invariant(double value) { return fmt::format("{}", value); }

/// A sum of amounts of seven significant digits, as a decimal: rounding to
/// twelve digits drops the binary error, so ten impressions of 0.001 carry to
/// exactly 0.01 and are reported, not left a hair short of it.
double AsDecimal(double value) {
  return BroxAnalysisManager::ParseNumber(fmt::format("{:.12g}", value)).value_or(value);
}

}  // namespace

// Logs and still returns null when no manager exists, so callers must test the result.
BroxAnalysisManager* BroxAnalysisManager::instance() {
  if (!Instance)
    Log::Error("BroxAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
  return Instance.Get();
}

// Accepts leading spaces but needs the rest to be a number to the end: " 1.5" gives 1.5, while
// "1.5x", "1.5 " and an empty text give nothing. The decimal sign is a point whatever the locale,
// matching what Invariant writes.
std::optional<double> BroxAnalysisManager::ParseNumber(const std::string& text) {
  double value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(*begin))) ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  // from_chars also reads "inf" and "nan", so non-finite results are refused here before they can
  // enter a stored sum.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Drops the fraction toward zero, 2.9 to 2 and -2.9 to -2. The limits are tested before the cast,
// since converting a double outside the range of int is undefined; 3e9 gives 2147483647.
int BroxAnalysisManager::TruncatedNumber(double value) {
  const double t = std::trunc(value);
  if (t >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (t <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

// Words are matched without regard to case, then numbers are tried: "ON" and "2" are true, "0.0"
// is false, and "maybe" gives no value, which leaves the default to the caller.
std::optional<bool> BroxAnalysisManager::ParseBool(const std::string& text) {
  const std::string t = Lower(text);
  if (t == "true" || t == "yes" || t == "on") return true;
  if (t == "false" || t == "no" || t == "off") return false;
  if (std::optional<double> number = ParseNumber(t)) return *number != 0;
  return std::nullopt;
}

sdk::AnalyticsService* BroxAnalysisManager::Analytics() const { return GetWorld().Get<sdk::Services>().Analytics(); }

void BroxAnalysisManager::Awake() {
  if (Instance && Instance.Get() != this) {
    // The first manager stays; a duplicate destroys its owner and returns before it can replace
    // Instance.
    GetWorld().Destroy(Owner());
    return;
  }
  Instance = Ref<BroxAnalysisManager>(this);
}

void BroxAnalysisManager::Start() { firebaseAnalysis(); }

void BroxAnalysisManager::OnApplicationPause(bool paused) {
  // The pause is forwarded only where the mediation already exists.
  if (sdk::AdServices* ads = GetWorld().FindSystem<sdk::AdServices>(); ads && ads->HasMediation())
    ads->Mediation().SetPaused(paused);
}

// Runs again every 10 seconds while the service is unavailable, and applies the current consent
// anew on each attempt.
void BroxAnalysisManager::firebaseAnalysis() {
  sdk::AnalyticsService* analytics = Analytics();
  if (!analytics) {
    // Listeners are told even without an analytics service, so whatever waits for this step can go
    // on.
    OnFirebaseInitialized.Invoke();
    return;
  }
  // The storage the player agreed to, not more: refused until they answer.
  analytics->SetConsent(AnalyticsConsent(GetWorld()));
  Log::Info("Checking Dependencies");
  // The answer may come after this component is gone, so the callback holds a Ref and not this.
  Ref<BroxAnalysisManager> self(this);
  analytics->CheckDependencies([self](bool available) {
    if (!self) return;
    try {
      if (sdk::CrashReporter* crashes = self->GetWorld().Get<sdk::Services>().Crashes())
        crashes->SetCollectionEnabled(true);
      if (!available) {
        Log::Warning("The main analytics service is not available here; trying again in 10 s");
        self->Invoke(&BroxAnalysisManager::firebaseAnalysis, 10);
      } else {
        self->sendAnalytics = true;
        AdConstants::DebugGreen("The main analytics service is ready");
      }
    } catch (const std::exception&) {
    }
    // Raised after the check whether it succeeded or not, and again after a retry, so listeners
    // must not take it as proof that events are being sent.
    self->OnFirebaseInitialized.Invoke();
  });
}

void BroxAnalysisManager::AdAnalysis(AdController::BannerAdTypes type) {
  if (const char* name = BannerEvent(type)) AdAnalysis(std::string(name));
}

void BroxAnalysisManager::AdAnalysis(AdController::AdType type) {
  if (const char* name = FullScreenEvent(type)) AdAnalysis(std::string(name));
}

void BroxAnalysisManager::AdAnalysis(const std::string& eventName) {
  if (!sendAnalytics) return;
  try {
    if (sdk::AnalyticsService* analytics = Analytics()) analytics->LogEvent(eventName);
  } catch (const std::exception& error) {
    Log::Error("analytics: {}", error.what());
  }
}

// The two tests exclude one event each: ad_impression sends the first, new_ad_impression the
// second, and any other setting sends both.
void BroxAnalysisManager::SendImpression(const std::vector<Parameter>& parameters) {
  sdk::AnalyticsService* analytics = Analytics();
  if (!analytics) return;
  if (impressionType != PaidAdEvent::new_ad_impression) analytics->LogEvent("ad_impression", parameters);
  if (impressionType != PaidAdEvent::ad_impression) analytics->LogEvent("new_ad_impression", parameters);
}

void BroxAnalysisManager::PaidAdAnalytics(const std::string& adName, const sdk::ResponseInfo& info,
                                          const sdk::AdValue& value) {
  if (!sendAnalytics) return;
  try {
    // Single precision, then as a decimal of seven significant digits.
    const float single = static_cast<float>(value.valueMicros) / 1000000.0f;
    const double revenue = *ParseNumber(fmt::format("{:.7g}", single));
    // Adds this payment to the carry stored under the same ad name, so small amounts of different
    // formats are not mixed.
    const double total = AsDecimal(getAdValue(adName) + revenue);
    sdk::Services& services = GetWorld().Get<sdk::Services>();
    // Attribution gets the single payment and not the carried total, which would count earlier
    // payments twice.
    if (sdk::AttributionService* attribution = services.Attribution())
      attribution->LogAdRevenue({info.adapterClassName,
                                 kMobileAdsNetwork,
                                 value.currencyCode,
                                 revenue,
                                 {{"ad_unit", info.adSourceInstanceName}, {"ad_type", adName}}});
    // Three payments of 0.004 bring the carry to 0.004, then 0.008, then 0.012. The third sends
    // one impression worth 0.012, and the carry returns to 0.
    if (total >= 0.01) {
      SendImpression({{"value", total},
                      {"currency", value.currencyCode},
                      {"precision", std::string(sdk::PrecisionName(value.precision))},
                      {"network", info.adapterClassName}});
      // Adds the whole carried total, which is why smaller payments are not passed on before this
      // point.
      CheckTheRevenue(total);
      setAdValue(adName, "0");
    } else {
      setAdValue(adName, Invariant(total));
    }
    if (BroxByteBrewAnalyticsManager::instance) {
      const std::string lower = Lower(adName);
      // "reward" is tested before "inter", so a name holding both, such as a rewarded
      // interstitial, counts as rewarded. Names with neither, like BANNER_ADMOB, are not sent
      // here.
      if (lower.find("reward") != std::string::npos)
        BroxByteBrewAnalyticsManager::instance->RewardPaidAdImpression(kMobileAdsMaker, kMobileAdsShortName, revenue);
      else if (lower.find("inter") != std::string::npos)
        BroxByteBrewAnalyticsManager::instance->InterstitialPaidAdImpression(kMobileAdsMaker, kMobileAdsShortName,
                                                                             revenue);
    }
  } catch (const std::exception& error) {
    Log::Info("revenue report: {}", error.what());
  }
}

void BroxAnalysisManager::PaidAdAnalytics(const sdk::ImpressionData& impression) {
  if (!sendAnalytics) return;
  try {
    // Revenue is optional: a missing value ends the report, while a present zero is reported like
    // any other amount.
    if (!impression.revenue) {
      Log::Info("revenue report: an impression without revenue");
      return;
    }
    const double revenue = *impression.revenue;
    // No carry here: the impression is sent with its own revenue, however small.
    SendImpression({{"ad_platform", std::string(kMediationName)},
                    {"ad_source", impression.adNetwork},
                    {"ad_unit_name", impression.instanceName},
                    {"ad_format", impression.adFormat},
                    {"currency", std::string("USD")},
                    {"value", revenue}});
    CheckTheRevenue(revenue);
    if (sdk::AttributionService* attribution = GetWorld().Get<sdk::Services>().Attribution())
      attribution->LogAdRevenue({impression.adNetwork,
                                 kMediationName,
                                 "USD",
                                 revenue,
                                 {{"ad_unit", impression.instanceName}, {"ad_type", impression.adFormat}}});
    // The format is judged by the ad unit name, so an impression without one skips this service
    // only.
    if (BroxByteBrewAnalyticsManager::instance && !impression.adUnitName.empty()) {
      const std::string lower = Lower(impression.adUnitName);
      if (lower.find("reward") != std::string::npos)
        BroxByteBrewAnalyticsManager::instance->RewardPaidAdImpression(kMediationName, impression.adNetwork, revenue);
      else if (lower.find("inter") != std::string::npos)
        BroxByteBrewAnalyticsManager::instance->InterstitialPaidAdImpression(kMediationName, impression.adNetwork,
                                                                             revenue);
    }
  } catch (const std::exception& error) {
    Log::Info("revenue report: {}", error.what());
  }
}

// Adds to a sum kept in Prefs, so it continues across sessions. With a threshold of 0.10, a sum of
// 0.09 plus 0.03 sends one event worth 0.12 and restarts from 0; the excess is in the event and is
// not carried over. While the experiment is off the sum just keeps growing.
void BroxAnalysisManager::CheckTheRevenue(double revenue) {
  Prefs& prefs = GetWorld().Get<Prefs>();
  // Text that does not read as a number counts as 0, so a damaged entry restarts the sum.
  const double sum = ParseNumber(prefs.GetString("revenue_add", "0")).value_or(0) + revenue;
  prefs.SetString("revenue_add", Invariant(sum));
  prefs.Save();
  if (enableRoasExperiment && sum >= roasThreshold) {
    if (sdk::AnalyticsService* analytics = Analytics()) analytics->LogEvent("c_ad_impression_10", {{"value", sum}});
    prefs.SetString("revenue_add", "0");
    prefs.Save();
  }
}

double BroxAnalysisManager::getAdValue(const std::string& adName) const {
  // A carry that does not read as a number counts as none.
  return ParseNumber(GetWorld().Get<Prefs>().GetString("tROAS" + adName, "0")).value_or(0);
}

// The key must match the one in getAdValue. The value is text in the form ParseNumber reads back.
void BroxAnalysisManager::setAdValue(const std::string& adName, const std::string& value) {
  GetWorld().Get<Prefs>().SetString("tROAS" + adName, value);
}
