#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "sdk/local/local_mobile_ads.h"

namespace ember::sdk {

/// Made-up revenue of one test impression, in millionths of a dollar.
inline constexpr int64_t kBannerMicros = 450;
inline constexpr int64_t kMediumRectangleMicros = 1200;
inline constexpr int64_t kInterstitialMicros = 4200;
inline constexpr int64_t kRewardedMicros = 11800;
inline constexpr int64_t kAppOpenMicros = 2600;

/// A test banner or medium rectangle of the local mobile ads service.
class LocalBannerView : public BannerView {
 public:
  LocalBannerView(LocalMobileAds& service, std::string adUnitId, AdSize size, AdPosition position);
  ~LocalBannerView() override;

  void Load(const AdRequest& request) override;
  void Show() override;
  void Hide() override;
  bool Visible() const override;
  AdSize Size() const override { return size_; }
  ResponseInfo GetResponseInfo() const override { return response_; }
  Object* Art() const { return art_.Get(); }

 private:
  void Loaded();
  void ShowArt(bool shown);

  LocalMobileAds* service_;
  std::weak_ptr<void> serviceAlive_;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);  // letters to this view die with it
  std::string adUnitId_;
  AdSize size_;
  AdPosition position_;
  ResponseInfo response_;
  Ref<Object> art_;
  bool loading_ = false;
  bool hidden_ = false;
};

/// Makes the full-screen test ad of the given kind, loaded.
std::unique_ptr<InterstitialAd> MakeLocalInterstitial(LocalMobileAds& service);
std::unique_ptr<RewardedAd> MakeLocalRewarded(LocalMobileAds& service);
std::unique_ptr<AppOpenAd> MakeLocalAppOpen(LocalMobileAds& service);

}  // namespace ember::sdk
