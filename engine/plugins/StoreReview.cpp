/*
 * Plays the store's side of the review flow: a request or launch is counted under the State mutex
 * and gets a ReviewOperation that carries the configured outcome. Answer either completes that
 * operation at once or queues it until CompletePending. State and each operation have their own
 * mutex, and the shown paths never hold both at once.
 */
#include "engine/plugins/StoreReview.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The outcome is fixed when the call is made; changing the configured error later doesn't alter an
// operation already waiting.
struct PendingAnswer {
    std::shared_ptr<ReviewOperation> op;
    ReviewErrorCode error;
    std::shared_ptr<ReviewInfo> info;
};

struct State {
    std::mutex mutex;
    ReviewErrorCode requestError = ReviewErrorCode::None;
    ReviewErrorCode launchError = ReviewErrorCode::None;
    bool atOnce = true;
    int requests = 0;
    int launches = 0;
    int nextInfo = 1;
    std::vector<PendingAnswer> pending;
};

State& S() {
    static State s;
    return s;
}

// Expects `lock` to hold the State mutex. On the queued path it stays held and the caller's
// unique_lock releases it; otherwise it is released before the operation completes.
std::shared_ptr<ReviewOperation> Answer(State& s, std::unique_lock<std::mutex>& lock,
                                        ReviewErrorCode error, std::shared_ptr<ReviewInfo> info) {
    auto op = std::make_shared<ReviewOperation>();
    if (!s.atOnce) {
        s.pending.push_back({op, error, std::move(info)});
        return op;
    }
    lock.unlock();
    op->Complete(error, std::move(info));
    return op;
}

}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::None:
            return "None";
        case ReviewErrorCode::StoreNotFound:
            return "StoreNotFound";
        case ReviewErrorCode::RequestFailed:
            return "RequestFailed";
        case ReviewErrorCode::LaunchFailed:
            return "LaunchFailed";
    }
    // Reached only by a value cast from outside the enumerators; the switch covers all four.
    return "Unknown";
}

bool ReviewOperation::isDone() const {
    std::lock_guard lock(mutex_);
    return done_;
}

ReviewErrorCode ReviewOperation::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

std::shared_ptr<ReviewInfo> ReviewOperation::result() const {
    std::lock_guard lock(mutex_);
    return info_;
}

void ReviewOperation::Complete(ReviewErrorCode error, std::shared_ptr<ReviewInfo> info) {
    std::lock_guard lock(mutex_);
    done_ = true;
    error_ = error;
    // A failure drops the info, so result() is non-null only after success. A successful launch
    // also leaves it null, because LaunchReviewFlow passes none.
    info_ = error == ReviewErrorCode::None ? std::move(info) : nullptr;
}

std::shared_ptr<ReviewOperation> StoreReview::RequestReviewFlow() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    ++s.requests;
    Log::Get("StoreReview").info("review flow requested");
    // The id is used up even when the request is set to fail: after one failed request the next
    // info has id 2.
    auto info = std::make_shared<ReviewInfo>(ReviewInfo{s.nextInfo++});
    return Answer(s, lock, s.requestError, std::move(info));
}

std::shared_ptr<ReviewOperation> StoreReview::LaunchReviewFlow(
    const std::shared_ptr<ReviewInfo>& info) {
    State& s = S();
    std::unique_lock lock(s.mutex);
    ++s.launches;
    Log::Get("StoreReview").info("review flow launched");
    // Null info gives LaunchFailed whatever launch error is configured, and the attempt still
    // counts as a launch.
    return Answer(s, lock, info ? s.launchError : ReviewErrorCode::LaunchFailed, nullptr);
}

void StoreReview::SetRequestError(ReviewErrorCode error) {
    std::lock_guard lock(S().mutex);
    S().requestError = error;
}

void StoreReview::SetLaunchError(ReviewErrorCode error) {
    std::lock_guard lock(S().mutex);
    S().launchError = error;
}

void StoreReview::SetAnswerAtOnce(bool atOnce) {
    std::lock_guard lock(S().mutex);
    S().atOnce = atOnce;
}

void StoreReview::CompletePending() {
    std::vector<PendingAnswer> due;
    {
        std::lock_guard lock(S().mutex);
        // Taking the whole queue under the lock lets the operations complete outside it; requests
        // queued meanwhile wait for the next call.
        due.swap(S().pending);
    }
    for (auto& p : due) p.op->Complete(p.error, std::move(p.info));
}

int StoreReview::requestCount() {
    std::lock_guard lock(S().mutex);
    return S().requests;
}

int StoreReview::launchCount() {
    std::lock_guard lock(S().mutex);
    return S().launches;
}

void StoreReview::ResetForTests() {
    std::lock_guard lock(S().mutex);
    State& s = S();
    s.requestError = s.launchError = ReviewErrorCode::None;
    s.atOnce = true;
    s.requests = s.launches = 0;
    s.nextInfo = 1;
    // Dropped operations are never completed: a caller still holding one keeps seeing isDone()
    // false.
    s.pending.clear();
}

}  // namespace engine
