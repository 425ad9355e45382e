/*
 * Asks the platform for a review flow and launches it when the request is granted. One routine
 * runs both steps in order, turning each callback into a condition it waits on.
 */
#include "game/services/inapp_review_manager.h"

#include <memory>

#include "engine/core/world.h"
#include "sdk/services.h"

using namespace ember;

void InappReviewManager::showRateMenu() { StartRoutine(requireRate()); }

Routine InappReviewManager::requireRate() {
  co_await RealSeconds(0.1);
  sdk::ReviewService* review = GetWorld().Get<sdk::Services>().Review();
  if (!review) co_return;
  // The callbacks share ownership of the result, so one that arrives after the routine has gone
  // still writes to live memory. The optional stays empty until an answer comes, which separates
  // "no answer yet" from "refused".
  auto request = std::make_shared<std::optional<sdk::ReviewService::Request>>();
  review->RequestReviewFlow([request](const sdk::ReviewService::Request& answer) { *request = answer; });
  WaitUntil answered([request] { return request->has_value(); });
  co_await answered;
  if (!(*request)->Granted()) co_return;
  auto launched = std::make_shared<bool>(false);
  review->LaunchReviewFlow((*request)->flow, [launched] { *launched = true; });
  WaitUntil finished([launched] { return *launched; });
  co_await finished;
}
