/*
 * Runs the review as one coroutine with two waits, each polling its operation until it reports
 * done. The launch is built from the result of the request, so a failed request ends the routine
 * before anything is launched. Failures end up in the log and are not passed to the caller.
 */
#include "foundation/GoogleReviewManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/plugins/StoreReview.h"

// Returns nothing about the outcome: the routine carries on across later frames.
void GoogleReviewManager::AskRatings() {
    StartCoroutine(ReviewRoutine());
}

engine::Routine GoogleReviewManager::ReviewRoutine() {
    using engine::ReviewErrorCode;
    engine::Debug::LogError("Google Rate >>> StartAskRatings");
    // Both wait conditions copy their operation handle, so polling does not refer back to this
    // local.
    auto request = engine::StoreReview::RequestReviewFlow();
    // Awaited by name: GCC 12 mishandles temporaries holding captures inside co_await.
    engine::WaitInstruction requested = engine::WaitUntil([request] { return request->isDone(); });
    co_await requested;
    if (request->error() != ReviewErrorCode::None) {
        engine::Debug::LogError(std::string("Google Rate Error >>> requestFlowOperation: ") +
                                engine::ReviewErrorCodeName(request->error()));
        co_return;
    }
    engine::Debug::LogError("Google Rate >>> GetPlayReviewInfo");
    auto launch = engine::StoreReview::LaunchReviewFlow(request->result());
    engine::WaitInstruction launched = engine::WaitUntil([launch] { return launch->isDone(); });
    co_await launched;
    if (launch->error() != ReviewErrorCode::None)
        engine::Debug::LogError(std::string("Google Rate Error >>> launchFlowOperation: ") +
                                engine::ReviewErrorCodeName(launch->error()));
    else
        engine::Debug::LogError("Google Rate >>> GetLaunchFlowOperation");
}
