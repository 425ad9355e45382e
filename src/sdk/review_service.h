#pragma once
#include <functional>
#include <memory>
#include <string>

namespace ember::sdk {

/// The store's in-app review: first a request for a review flow, then its
/// launch. The store alone decides whether a form is shown, so neither answer
/// says whether the player reviewed. Answers come later, on the main thread.
class ReviewService {
 public:
  /// A granted flow; pass it back to Launch.
  struct Flow {
    std::string token;
  };
  struct Request {
    std::string error;  // empty when granted
    Flow flow;
    bool Granted() const { return error.empty(); }
  };

  virtual ~ReviewService() = default;
  virtual void RequestReviewFlow(std::function<void(const Request&)> done) = 0;
  virtual void LaunchReviewFlow(const Flow& flow, std::function<void()> done) = 0;
};

}  // namespace ember::sdk
