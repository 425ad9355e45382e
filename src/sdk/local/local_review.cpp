/*
 * Grants numbered review tokens and logs launches, posting both answers to the shared deliveries
 * under this object's key, which the destructor cancels.
 */
#include "sdk/local/local_review.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "sdk/services.h"

namespace ember::sdk {

LocalReview::LocalReview(World& world, const ServicesConfig& config)
    : world_(world), answers_(world.Get<Services>().Answers()), offline_(config.noNetwork) {}

LocalReview::~LocalReview() { answers_.Cancel(this); }

void LocalReview::RequestReviewFlow(std::function<void(const Request&)> done) {
  Request answer;
  // Offline, the error is set and no number is used up; otherwise the first token is "review-1".
  if (offline_)
    answer.error = "no network";
  else
    answer.flow.token = fmt::format("review-{}", ++granted_);
  answers_.Post(this, [done = std::move(done), answer] { done(answer); });
}

void LocalReview::LaunchReviewFlow(const Flow& flow, std::function<void()> done) {
  Log::Info("review: the store's review form would open here ({})", flow.token);
  answers_.Post(this, std::move(done));
}

}  // namespace ember::sdk
