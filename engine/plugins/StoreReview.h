#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace engine {

// Outcome codes of the store's in-app review service; `None` is success.
enum class ReviewErrorCode { None, StoreNotFound, RequestFailed, LaunchFailed };

// The code's name as logs show it ("None", "RequestFailed", ...).
const char* ReviewErrorCodeName(ReviewErrorCode code);

// The store's review information handed from a request to a launch.
struct ReviewInfo {
    int id = 0;
};

// An asynchronous review operation: done once the store answered.
class ReviewOperation {
public:
    bool isDone() const;
    ReviewErrorCode error() const;
    // The review information of a successful request (null otherwise).
    std::shared_ptr<ReviewInfo> result() const;

    // The store's answer (the stand-in, tests).
    void Complete(ReviewErrorCode error, std::shared_ptr<ReviewInfo> info = nullptr);

private:
    mutable std::mutex mutex_;
    bool done_ = false;
    ReviewErrorCode error_ = ReviewErrorCode::None;
    std::shared_ptr<ReviewInfo> info_;
};

// Stand-in for the store-review plug-in. No store exists here: requests answer at once with the
// configured outcome (success unless a test sets an error) and launches only count. Everything
// asked is recorded. Safe from any thread.
class StoreReview {
public:
    // Asks the store for a review flow.
    static std::shared_ptr<ReviewOperation> RequestReviewFlow();
    // Shows the review flow described by `info` (null info fails).
    static std::shared_ptr<ReviewOperation> LaunchReviewFlow(
        const std::shared_ptr<ReviewInfo>& info);

    // Outcome of the next requests and launches (tests).
    static void SetRequestError(ReviewErrorCode error);
    static void SetLaunchError(ReviewErrorCode error);
    // When false, operations stay pending until `CompletePending` (tests of waiting callers).
    static void SetAnswerAtOnce(bool atOnce);
    static void CompletePending();

    static int requestCount();
    static int launchCount();

    static void ResetForTests();
};

}  // namespace engine
