#pragma once
#include "engine/core/world.h"
#include "sdk/deliveries.h"
#include "sdk/local/services_config.h"
#include "sdk/review_service.h"

namespace ember::sdk {

/// The in-app review on this machine: the request is granted a little later
/// (refused with no network); the launch shows no form, as a store that has
/// already asked recently does, and only logs that it would.
class LocalReview : public ReviewService {
 public:
  LocalReview(World& world, const ServicesConfig& config);
  ~LocalReview() override;
  void RequestReviewFlow(std::function<void(const Request&)> done) override;
  void LaunchReviewFlow(const Flow& flow, std::function<void()> done) override;

 private:
  World& world_;
  Deliveries& answers_;
  bool offline_;
  int granted_ = 0;
};

}  // namespace ember::sdk
