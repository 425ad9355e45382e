/*
 * Declares the mediation service's test ads, which hold a plain pointer to the service and do
 * their waiting through its Post.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "sdk/local/local_mediation.h"

namespace ember::sdk {

/// A test interstitial of the local mediation service.
class LocalMediationInterstitial : public MediationInterstitial {
 public:
  LocalMediationInterstitial(LocalMediation& service, std::string adUnitId);

  void Load() override;
  bool IsReady() const override { return ready_; }
  void Show(const std::string& placement = {}) override;

 private:
  MediationAdInfo Info() const;
  // Attaches token_ to each letter, so callbacks may capture this.
  void Post(double delay, std::function<void()> call) { service_->Post(delay, std::move(call), token_); }

  LocalMediation* service_;
  // Expires with the service; it is tested before service_ is used in Load and Show.
  std::weak_ptr<void> serviceAlive_;
  // Only its lifetime matters; the number inside is never read.
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
  std::string adUnitId_;
  bool loading_ = false;
  // Set by a successful load and used up by the next Show.
  bool ready_ = false;
};

/// A test banner of the local mediation service, in the banner strip.
class LocalMediationBanner : public MediationBanner {
 public:
  LocalMediationBanner(LocalMediation& service, MediationBannerOptions options);
  ~LocalMediationBanner() override;

  void Load() override;
  void Show() override;
  void Hide() override;
  bool Visible() const override;
  Object* Art() const { return art_.Get(); }

 private:
  MediationAdInfo Info() const;
  void Displayed();

  LocalMediation* service_;
  std::weak_ptr<void> serviceAlive_;
  std::shared_ptr<int> token_ = std::make_shared<int>(0);
  MediationBannerOptions options_;
  Ref<Object> art_;
  bool loading_ = false;
  // What the caller wants, which may differ from Visible() while there is no art or after a failed
  // display.
  bool shown_ = false;
};

}  // namespace ember::sdk
