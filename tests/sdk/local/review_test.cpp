/*
 * Asks for an in-app review with and without a network and checks that the request, and then the
 * launch, answer through callbacks some time later and not within the call.
 */
#include "sdk/review_service.h"

#include <gtest/gtest.h>

#include "support/local_services.h"

namespace ember::sdk {
namespace {

TEST(LocalReview, RequestIsGrantedLaterAndRefusedOffline) {
  for (bool offline : {false, true}) {
    SCOPED_TRACE(offline);
    test::LocalServices s(offline ? R"({"noNetwork": true})" : "{}");
    ReviewService& review = *s.services().Review();
    std::optional<ReviewService::Request> answer;
    review.RequestReviewFlow([&answer](const ReviewService::Request& r) { answer = r; });
    s.world.Frames(1);
    EXPECT_FALSE(answer);
    s.world.Advance(0.5f);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->Granted(), !offline);
    // Launching needs the flow that came with a granted request, so the refused pass ends here.
    if (offline) continue;
    bool launched = false;
    review.LaunchReviewFlow(answer->flow, [&launched] { launched = true; });
    EXPECT_FALSE(launched);
    s.world.Advance(0.5f);
    EXPECT_TRUE(launched);
  }
}

}  // namespace
}  // namespace ember::sdk
