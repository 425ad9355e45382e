// The main remote configuration of the analysis manager: fetch, activate, and
// the copy of the fetched values into the named entries.
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/services/ad_constants.h"
#include "game/services/ad_controller.h"
#include "game/services/brox_analysis_manager.h"
#include "sdk/services.h"

using namespace ember;
using Entry = BroxAnalysisManager::FirebaseRemoteData;

// Entry point for the first attempt and for the timed retry; it turns the exception for a missing
// service into a log line.
void BroxAnalysisManager::FetchFireBase() {
  try {
    FetchDataAsync();
  } catch (const std::exception& error) {
    Log::Info("remote configuration: {}", error.what());
  }
}

void BroxAnalysisManager::FetchDataAsync() {
  sdk::RemoteConfig* remote = GetWorld().Get<sdk::Services>().Remote();
  if (!remote) throw std::runtime_error("no remote configuration service");
  // The answer may arrive after this component is destroyed, so the callback holds a Ref and drops
  // the result if it is gone.
  Ref<BroxAnalysisManager> self(this);
  remote->Fetch(0, [self](sdk::TaskOutcome outcome) {
    if (self) self->FetchComplete(outcome);
  });
}

// The task's outcome is only logged; what happens next depends on the last fetch status that the
// service reports. Success activates and copies, failure notifies and retries, and pending does
// nothing more.
void BroxAnalysisManager::FetchComplete(sdk::TaskOutcome outcome) {
  try {
    if (outcome == sdk::TaskOutcome::Cancelled)
      Log::Info("Fetch canceled.");
    else if (outcome == sdk::TaskOutcome::Failed)
      Log::Info("Fetch encountered an error.");
    else
      Log::Info("Fetch completed successfully!");
    sdk::RemoteConfig& remote = *GetWorld().Get<sdk::Services>().Remote();
    const sdk::FetchInfo info = remote.Info();
    switch (info.lastStatus) {
      case sdk::FetchStatus::Success: {
        // The values are copied once their activation has finished, so the
        // entries never hold a mix of the old and the new.
        Ref<BroxAnalysisManager> self(this);
        // The copy runs whatever flag the activation passes. The fetch time is captured by value
        // because info is a local that may be gone by then.
        remote.Activate([self, fetchTime = info.fetchTime](bool) {
          Log::Info("Remote data loaded and ready (last fetch time {}).", fetchTime);
          if (!self) return;
          self->OnRemoteDataFetched();
          // Raised after the copy, so listeners read the updated entries.
          self->OnRemoteConfigInitialized.Invoke();
        });
        break;
      }
      case sdk::FetchStatus::Failure:
        Log::Info("<color=red>The remote values could not be fetched; the local values stay in force</color>");
        // Listeners waiting for the configuration are released on failure too and go on with the
        // local values. As each retry ends here or in success, they can be called more than once.
        OnRemoteConfigInitialized.Invoke();
        if (info.reason == sdk::FetchFailureReason::Throttled)
          Log::Info("Fetch throttled until {}", info.throttledUntil);
        else
          Log::Info("Fetch failed for unknown reason");
        // Tries again ten seconds later, throttled or not, and keeps doing so for as long as
        // fetches fail.
        Invoke(&BroxAnalysisManager::FetchFireBase, 10);
        break;
      case sdk::FetchStatus::Pending:
        Log::Info("Latest Fetch call still pending.");
        break;
    }
  } catch (const std::exception& error) {
    Log::Info("remote configuration: {}", error.what());
  }
}

// Matches each remote key against every entry, then hands the whole set to the ad controller.
// Exceptions stop here, so the caller still raises OnRemoteConfigInitialized.
void BroxAnalysisManager::OnRemoteDataFetched() {
  try {
    const auto values = GetWorld().Get<sdk::Services>().Remote()->AllValues();
    for (const auto& [key, value] : values) {
      for (Entry& entry : remote_Data) {
        // The entry's name must contain the key, not the reverse: key "ads" updates an entry named
        // "my_ads", but key "my_ads_2" does not. There is no break after a match, so one key can
        // update several entries, and an entry matched by several keys keeps the last usable
        // value.
        if (entry.name.find(key) == std::string::npos) continue;
        // A value that does not read as its entry's type leaves the entry's value as it was.
        switch (entry.type) {
          case Entry::DataType::NUMBER:
            if (std::optional<double> number = ParseNumber(value.AsString()))
              entry.DefaultValue_Number = TruncatedNumber(*number);
            break;
          case Entry::DataType::STRING:
            entry.DefaultValue_String = value.AsString();
            break;
          case Entry::DataType::BOOLEAN:
            if (std::optional<bool> flag = ParseBool(value.AsString())) entry.DefaultValue_Boolean = *flag;
            break;
          case Entry::DataType::JSON:
            entry.DefaultValue_Json = value.AsString();
            break;
        }
        // Fires once per matching key, even when the text did not parse and the entry kept its old
        // value.
        entry.onFetched.Invoke(entry);
      }
    }
    if (AdController::instance) AdController::instance->OnFirebaseCompleteFetching(values);
    AdConstants::DebugGreen("The remote values were fetched");
  } catch (const std::exception& error) {
    Log::Info("remote configuration: {}", error.what());
    Log::Info("<color=red>The local values stay in force: {}</color>", error.what());
  }
}

// Logs the entry's JSON text and applies nothing itself.
void BroxAnalysisManager::OnFetchAdsSettings(const Entry& entry) {
  AdConstants::DebugGreen("Android Ads Settings Fetched Sucessfully Data: " + entry.DefaultValue_Json);
}

void BroxAnalysisManager::OnFetchLowEndDevicesSettings(const Entry& entry) {
  AdConstants::DebugGreen("Low End Devices Ads Settings Fetched Sucessfully Data: " + entry.DefaultValue_Json);
}
