/*
 * Declares a session timer whose milestones are a fixed table, each with its own on/off switch and
 * static event. Start launches the count, which consults the switches and reports through
 * SendAnalytics.
 */
#pragma once
#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

/// Counts real seconds from its own start and reports the session's
/// milestones, from one to forty minutes, to analytics and attribution.
class BroxSessionAnalyticsManager : public ember::Component {
 public:
  enum class SessionThreshold {
    Session_1_Minutes,
    Session_2_Minutes,
    Session_3_Minutes,
    Session_4_Minutes,
    Session_5_Minutes,
    Session_10_Minutes,
    Session_15_Minutes,
    Session_20_Minutes,
    Session_25_Minutes,
    Session_30_Minutes,
    Session_35_Minutes,
    Session_40_Minutes,
  };
  struct Milestone {
    int minutes;
    SessionThreshold threshold;
    const char* name;
  };
  // A new row also needs a switch, an event and a place in both lookup arrays, at the same index.
  static const std::array<Milestone, 12> kMilestones;

  // All are off by default, so nothing is reported until one is turned on.
  bool for1minutes = false, for2minutes = false, for3minutes = false, for4minutes = false, for5minutes = false,
       for10minutes = false, for15minutes = false, for20minutes = false, for25minutes = false, for30minutes = false,
       for35minutes = false, for40minutes = false;
  // The last milestone reported, not the minutes elapsed: with only 5 on, it stays 0 until then.
  int currentMinutes = 0;

  static inline ember::Ref<BroxSessionAnalyticsManager> Instance;
  static inline ember::Event<> on1minuteMethod, on2minuteMethod, on3minuteMethod, on4minuteMethod, on5minuteMethod,
      on10minuteMethod, on15minuteMethod, on20minuteMethod, on25minuteMethod, on30minuteMethod, on35minuteMethod,
      on40minuteMethod;

  void Awake() override { Instance = ember::Ref<BroxSessionAnalyticsManager>(this); }
  void Start() override;
  void SendAnalytics(const std::string& name);

 private:
  // The index must be below the table's size; it is not checked.
  bool Switch(size_t milestone) const;
  static ember::Event<>& MilestoneEvent(size_t milestone);
  ember::Routine Count();
};
