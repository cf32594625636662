/*
 * Calls four foundation wrappers over platform services (tracking consent, store review, toast and
 * native share) and judges them by what they log, the callbacks they run and the counters kept by
 * the engine plugins. The review flow moves forward with host frames, so those tests step frames
 * between asking and checking. The other wrappers answer inside the call. Handlers, plugin
 * settings and the captured log all carry over from one call to the next, so the order of the
 * steps within a test matters.
 */
#include <gtest/gtest.h>

#include "FoundationHostFixture.h"
#include "engine/core/Log.h"
#include "engine/plugins/StoreReview.h"
#include "engine/plugins/TrackingConsent.h"
#include "foundation/AppTrackingHelper.h"
#include "foundation/GoogleReviewManager.h"
#include "foundation/OrvaneToast.h"
#include "foundation/WyxNativeShare.h"

namespace {

class PlatformBridgeTest : public FoundationHostTest {
protected:
    void SetUp() override {
        FoundationHostTest::SetUp();
        AppTrackingHelper::ResetForTests();
        engine::StoreReview::ResetForTests();
        engine::TrackingConsent::ResetForTests();
    }
    void TearDown() override {
        // Request handlers are held statically and the ones added here capture a test's locals by
        // reference, so they must be dropped before a later request could run them.
        AppTrackingHelper::ResetForTests();
        engine::StoreReview::ResetForTests();
        FoundationHostTest::TearDown();
    }
    // Capturing starts when the fixture is built, before SetUp, and entries pile up until Clear. A
    // test that checks for an absent message must clear what an earlier step logged.
    engine::LogCapture log;
};

TEST_F(PlatformBridgeTest, AppTrackingHelperAnswersAtOnceAndKeepsItsHandlers) {
    // The second pass shows that asking for the status does not change the answers.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(AppTrackingHelper::TrackingStatus(), AppTrackingStatus::unknown);
        EXPECT_TRUE(AppTrackingHelper::CanGetIDFA());
        EXPECT_FALSE(AppTrackingHelper::Valid());
        EXPECT_FALSE(AppTrackingHelper::NeedExlicitRequest());
    }
    std::vector<std::string> ran;
    AppTrackingHelper::Instance()->RequestAppTracking([&] { ran.push_back("A"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"A"}));
    AppTrackingHelper::Instance()->RequestAppTracking([&] { ran.push_back("B"); });
    // A handler given to a request stays registered. The first request ran A, the second runs A
    // again and then the new B, which gives A, A, B.
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "A", "B"}));
    EXPECT_TRUE(log.Contains("[IDFA] RequestAppTracking", engine::LogLevel::Info));
    EXPECT_EQ(engine::TrackingConsent::requestCount(), 2);

    const int token = AppTrackingHelper::AddRequestStatusCallback([&] { ran.push_back("C"); });
    AppTrackingHelper::RemoveRequestStatusCallback(token);
    ran.clear();
    // A null handler adds nothing, but the request still runs those kept. C was removed through
    // its token before it ever ran, so A and B remain, in the order they were added.
    AppTrackingHelper::Instance()->RequestAppTracking(nullptr);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
}

TEST_F(PlatformBridgeTest, AReviewThatFailsToOpenIsNotLaunched) {
    engine::StoreReview::SetRequestError(engine::ReviewErrorCode::StoreNotFound);
    // Holding the answer back leaves the request pending until CompletePending, so the waiting
    // state can be looked at.
    engine::StoreReview::SetAnswerAtOnce(false);
    GoogleReviewManager::Instance()->AskRatings();
    // Ordinary progress is logged at Error level too. Only the "Google Rate Error" prefix tells a
    // failure from a normal step.
    EXPECT_TRUE(log.Contains("Google Rate >>> StartAskRatings", engine::LogLevel::Error));
    Frames(2);
    EXPECT_FALSE(log.Contains("requestFlowOperation")) << "waits for the store's answer";
    engine::StoreReview::CompletePending();
    Frames(2);
    EXPECT_TRUE(log.Contains("Google Rate Error >>> requestFlowOperation: StoreNotFound",
                             engine::LogLevel::Error));
    EXPECT_FALSE(log.Contains("GetPlayReviewInfo"));
    EXPECT_EQ(engine::StoreReview::launchCount(), 0);
}

TEST_F(PlatformBridgeTest, AReviewThatOpensIsLaunched) {
    GoogleReviewManager::Instance()->AskRatings();
    Frames(3);
    EXPECT_TRUE(log.Contains("Google Rate >>> GetPlayReviewInfo", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Google Rate >>> GetLaunchFlowOperation", engine::LogLevel::Error));
    EXPECT_EQ(engine::StoreReview::launchCount(), 1);

    // The first run logged GetLaunchFlowOperation, which would make the last check of this test
    // fail if it stayed in the capture.
    log.Clear();
    engine::StoreReview::SetLaunchError(engine::ReviewErrorCode::LaunchFailed);
    GoogleReviewManager::Instance()->AskRatings();
    Frames(3);
    EXPECT_TRUE(log.Contains("Google Rate Error >>> launchFlowOperation: LaunchFailed",
                             engine::LogLevel::Error));
    EXPECT_FALSE(log.Contains("GetLaunchFlowOperation"));
}

TEST_F(PlatformBridgeTest, OrvaneToastSaysOnceThatThisPlatformHasNone) {
    OrvaneToast& toast = OrvaneToast::Instance();
    EXPECT_EQ(&OrvaneToast::Instance(), &toast);
    // The first access may have come from another test of this program: at most once.
    EXPECT_LE(log.Count(engine::LogLevel::Error), 1u);
    // Creating the instance may have logged, so the capture is emptied to make the final check
    // cover just the three calls below.
    log.Clear();
    toast.ShowToast("hello", 2.0);
    toast.ShowToastActivity(OrvaneToastPosition::Top);
    toast.HideToastActivity();
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(PlatformBridgeTest, WyxNativeShareMakesOneObjectAndOnlyNotesTheShare) {
    // Objects may exist before the share object does, so the test compares against this count and
    // not a fixed number.
    const size_t before = engine::GameObject::All().size();
    WyxNativeShare* share = WyxNativeShare::Instance();
    ASSERT_TRUE(share);
    EXPECT_EQ(WyxNativeShare::Instance(), share);
    EXPECT_EQ(engine::GameObject::All().size(), before + 1);
    EXPECT_EQ(share->gameObject()->name, "WyxNativeShare");

    int calls = 0;
    // This counts only when the text is exactly "ok", so a count of 1 proves both the call and the
    // string passed along.
    share->onShareSuccess = [&](const std::string& r) { calls += r == "ok"; };
    share->NativeShare("look", nullptr);
    EXPECT_TRUE(log.Contains("NativeShare", engine::LogLevel::Info));
    // Asking for a share reports no result by itself. The success handler runs when
    // OnNativeShareSuccess is called.
    EXPECT_EQ(calls, 0);
    share->OnNativeShareSuccess("ok");
    share->OnNativeShareCancel("no");  // no cancel callback set: nothing
    EXPECT_EQ(calls, 1);

    // One placed in the scene is found before any is made.
    engine::Object::DestroyImmediate(share->gameObject());
    // The old object was destroyed immediately, not at the end of a frame, so the next Instance
    // call has to search and finds this one.
    auto* placed = engine::GameObject::Create("Placed")->AddComponent<WyxNativeShare>();
    EXPECT_EQ(WyxNativeShare::Instance(), placed);
}

}  // namespace
