#pragma once
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember::sdk {

/// A test ad covering the screen: it stops the game's time while shown
/// (restored when it goes), and its canvas over everything takes every touch.
/// The rewarded kind counts down in real time and grants only when the count
/// runs out; closing it before then forfeits the reward.
class FullScreenAdView : public Component {
 public:
  enum class Kind { Interstitial, Rewarded, AppOpen };
  static constexpr float kRewardSeconds = 5;

  Kind kind = Kind::Interstitial;
  bool pauseGame = true;
  std::function<void()> onEarned;
  std::function<void(bool earned)> onClosed;

  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  /// The close button; also for tests. Ends the ad once.
  void Close();
  bool Earned() const { return earned_; }
  bool Closed() const { return closed_; }
  float SecondsLeft() const { return secondsLeft_; }

  // Set by the builder.
  Ref<Text> countdown;
  Ref<Image> ring;
  Ref<Text> closeLabel;

 private:
  void Restore();
  FullScreenAdView* OtherPausing() const;

  float secondsLeft_ = kRewardSeconds;
  float savedTimeScale_ = 1;
  bool paused_ = false;
  bool earned_ = false;
  bool closed_ = false;
};

/// Builds the ad on its own top canvas; the component starts when it wakes.
FullScreenAdView& BuildFullScreenAd(World& world, FullScreenAdView::Kind kind, const std::string& source);

}  // namespace ember::sdk
