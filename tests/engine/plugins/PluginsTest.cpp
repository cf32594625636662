/*
 * Exercises the plugins for notifications, sharing, links, store review, consent, toasts and
 * vibration through the records they keep, with no device involved. The plugins hold static state,
 * so the fixture resets it and points the persistent data path at a new temporary folder before
 * each test. Tests then call a plugin and read back its lists, counters, files or captured log
 * lines. The last test reaches vibration by way of the Java bridge and expects the same records as
 * direct calls would leave.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/AndroidJavaClass.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/TempFolder.h"
#include "engine/plugins/LocalNotifications.h"
#include "engine/plugins/NativeToast.h"
#include "engine/plugins/PluginJavaClasses.h"
#include "engine/plugins/ShareSheet.h"
#include "engine/plugins/StoreReview.h"
#include "engine/plugins/TrackingConsent.h"
#include "engine/plugins/UrlOpener.h"
#include "engine/plugins/Vibration.h"

namespace engine {
namespace {

// The data path is set before the resets. TearDown runs before the members are destroyed, so the
// path is dropped while its folder still exists.
class PluginsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(data.path().string());
        LocalNotifications::ResetForTests();
        ShareSheet::ResetForTests();
        UrlOpener::ResetForTests();
        StoreReview::ResetForTests();
        Vibration::ResetForTests();
        NativeToast::ResetForTests();
    }
    void TearDown() override { Application::ResetForTests(); }

    TempFolder data;
    LogCapture log;
};

// Builds a notification whose channel is left at its default, which a test below reads back as
// "default".
LocalNotification Note(int id, std::int64_t delayMs, std::string text = "hi") {
    LocalNotification n;
    n.id = id;
    n.delayMs = delayMs;
    n.title = "Lacquerly";
    n.text = std::move(text);
    return n;
}

TEST_F(PluginsTest, NotificationsAreKeptInTheDataFolderAndCancelledById) {
    LocalNotifications::Send(Note(100, 86'400'000, "come back 💅"));
    LocalNotifications::Send(Note(101, 2 * 86'400'000));
    // Sends id 100 a second time. The old entry goes and the new one joins at the end, so the list
    // reads 101, 100 and not 100, 101.
    LocalNotifications::Send(Note(100, 3 * 86'400'000, "replaced"));
    ASSERT_TRUE(std::filesystem::exists(data / "LocalNotifications.json"));

    auto list = LocalNotifications::List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 101);
    EXPECT_EQ(list[1].id, 100) << "a second send of an id replaces the first";
    EXPECT_EQ(list[1].text, "replaced");
    // The due time is the send time plus the delay: three days are 259,200,000 ms, which still
    // fits the int the product is computed in.
    EXPECT_EQ(list[1].dueAtMs - list[1].sentAtMs, 3 * 86'400'000);
    EXPECT_EQ(list[1].channel, "default");

    LocalNotifications::Cancel(101);
    // No notification has id 999, yet the call is recorded like any other. The replaced 100 is not
    // in the cancelled list, so replacing does not count as cancelling.
    LocalNotifications::Cancel(999);
    EXPECT_EQ(LocalNotifications::cancelledIds(), (std::vector<int>{101, 999}));
    ASSERT_EQ(LocalNotifications::List().size(), 1u);

    // Shown ones (due already) go with ClearShown; pending ones stay.
    LocalNotifications::Send(Note(102, 0));
    // With a delay of 0 notification 102 is due as soon as it is sent, while 100 is three days
    // away, so just 102 is removed.
    LocalNotifications::ClearShown();
    list = LocalNotifications::List();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, 100);
    EXPECT_EQ(list[0].text, "replaced") << "read back from the file, emoji intact";
}

TEST_F(PluginsTest, ADamagedScheduleFileIsSetAsideNotFatal) {
    // JSON cut off in the middle of an entry, as an interrupted write could leave it. The file
    // must be moved to a .bad name, and a later Send must start a new schedule.
    TempFolder::WriteFile(data / "LocalNotifications.json", "{\"notifications\": [ {\"id\": ");
    EXPECT_TRUE(LocalNotifications::List().empty());
    EXPECT_TRUE(log.Contains("damaged", LogLevel::Error));
    EXPECT_TRUE(std::filesystem::exists(data / "LocalNotifications.json.bad"));
    LocalNotifications::Send(Note(7, 1000));
    EXPECT_EQ(LocalNotifications::List().size(), 1u);
}

TEST_F(PluginsTest, ShareCopiesTheFileIntoSharedUnderItsOwnName) {
    TempFolder elsewhere;
    TempFolder::WriteFile(elsewhere / "art/Screenshot1.png", "png-bytes");
    // The path takes a detour through "..", but the copy is named by its last part alone, so
    // neither "art" nor the dots appear under Shared.
    auto copy = ShareSheet::ShareFile("my nails", elsewhere / "art/../art/Screenshot1.png");
    EXPECT_EQ(copy, data / "Shared/Screenshot1.png");
    EXPECT_EQ(TempFolder::ReadFile(copy), "png-bytes");
    ASSERT_EQ(ShareSheet::shares().size(), 1u);
    EXPECT_EQ(ShareSheet::shares()[0].text, "my nails");
    EXPECT_TRUE(log.Contains("Screenshot1.png", LogLevel::Info));

    // Failed shares return an empty path and add no record, which is why the count below is still
    // 1.
    EXPECT_TRUE(ShareSheet::ShareFile("x", elsewhere / "missing.png").empty());
    EXPECT_TRUE(ShareSheet::ShareFile("x", elsewhere.path()).empty()) << "a folder is no file";
    EXPECT_EQ(ShareSheet::shares().size(), 1u);
}

TEST_F(PluginsTest, OnlyHttpAndHttpsAddressesOpen) {
    std::vector<std::string> systemOpened;
    UrlOpener::SetSystemOpener([&](const std::string& u) { systemOpened.push_back(u); });
    // The accepted rows show that the scheme may be in capitals and that a user name and port are
    // allowed. The refused ones cover other schemes, an empty host, and a space or newline
    // anywhere, including leading spaces, which are not trimmed away.
    const struct {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://play.example.com/store?id=1", true},
        {"HTTP://example.com", true},
        {"http://user@example.com:8080/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https:///etc/passwd", false},
        {"http://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n; rm -rf ~", false},
        {"  https://example.com", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(UrlOpener::OpenURL(c.url), c.ok) << c.url;
        if (c.ok) expected.push_back(c.url);
    }
    EXPECT_EQ(UrlOpener::opened(), expected);
    EXPECT_EQ(systemOpened, expected);
    EXPECT_TRUE(log.Contains("refused to open", LogLevel::Error));
}

TEST_F(PluginsTest, StoreReviewAnswersAsConfiguredAndCounts) {
    auto ok = StoreReview::RequestReviewFlow();
    ASSERT_TRUE(ok->isDone());
    EXPECT_EQ(ok->error(), ReviewErrorCode::None);
    ASSERT_TRUE(ok->result());
    EXPECT_EQ(StoreReview::LaunchReviewFlow(ok->result())->error(), ReviewErrorCode::None);
    // A null review info gives an error operation rather than a null one, and it still counts as a
    // launch in the total below.
    EXPECT_EQ(StoreReview::LaunchReviewFlow(nullptr)->error(), ReviewErrorCode::LaunchFailed);

    StoreReview::SetRequestError(ReviewErrorCode::StoreNotFound);
    // With immediate answers off, the operation stays open until CompletePending, so both the
    // waiting and the finished state can be seen.
    StoreReview::SetAnswerAtOnce(false);
    auto failed = StoreReview::RequestReviewFlow();
    EXPECT_FALSE(failed->isDone());
    StoreReview::CompletePending();
    EXPECT_TRUE(failed->isDone());
    EXPECT_EQ(failed->error(), ReviewErrorCode::StoreNotFound);
    EXPECT_FALSE(failed->result());
    EXPECT_STREQ(ReviewErrorCodeName(failed->error()), "StoreNotFound");
    EXPECT_EQ(StoreReview::requestCount(), 2);
    EXPECT_EQ(StoreReview::launchCount(), 2);
}

TEST_F(PluginsTest, ConsentToastAndVibrationRecord) {
    int answered = -1;
    // The callback must run before Request returns, because the result is read on the next line.
    TrackingConsent::Request([&](int s) { answered = s; });
    EXPECT_EQ(answered, TrackingConsent::kUnknown);
    EXPECT_TRUE(TrackingConsent::CanReadAdvertisingId());

    NativeToast::ShowToast("saved", 2.0, 1);
    NativeToast::ShowActivity(1);
    EXPECT_TRUE(NativeToast::activityVisible());
    NativeToast::HideActivity();
    EXPECT_FALSE(NativeToast::activityVisible());
    // The activity indicator is tracked apart from the toasts, so showing it adds no entry here.
    ASSERT_EQ(NativeToast::toasts().size(), 1u);
    EXPECT_EQ(NativeToast::toasts()[0].message, "saved");

    Vibration::Vibrate(40, 255);
    Vibration::VibratePeek();
    auto r = Vibration::records();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].durationMs, 40);
    EXPECT_EQ(r[0].amplitude, 255);
    EXPECT_EQ(r[1].pattern, "peek");
}

TEST_F(PluginsTest, VibrationThroughTheJavaBridgeRecordsIntoTheSameStandIn) {
    // The fixture does not reset the bridge, so this test clears it at both ends. The plugin
    // classes have to be registered before the first lookup by name.
    JavaBridge::ResetForTests();
    RegisterPluginJavaClasses();
    AndroidJavaClass player(JavaBridge::kPlayerClass);
    auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    auto vibrator = activity.Call<AndroidJavaObject>("getSystemService", "vibrator");
    AndroidJavaClass effect("android.os.VibrationEffect");
    AndroidJavaClass composition("android.os.VibrationEffect$Composition");

    vibrator.Call("vibrate",
                  effect.CallStatic<AndroidJavaObject>("createOneShot", std::int64_t(15),
                                                       effect.GetStatic<int>("DEFAULT_AMPLITUDE")));
    vibrator.Call("vibrate", effect.CallStatic<AndroidJavaObject>(
                                 "createPredefined", effect.GetStatic<int>("EFFECT_TICK")));
    auto c = effect.CallStatic<AndroidJavaObject>("startComposition");
    // The returned objects are dropped, so the three clicks must gather in c itself before compose
    // is called.
    for (int i = 0; i < 3; ++i)
        c.Call<AndroidJavaObject>("addPrimitive", composition.GetStatic<int>("PRIMITIVE_CLICK"));
    vibrator.Call("vibrate", c.Call<AndroidJavaObject>("compose"));

    auto r = Vibration::records();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0].kind, "oneShot");
    EXPECT_EQ(r[0].durationMs, 15);
    // Android's DEFAULT_AMPLITUDE is -1 and is recorded as given, not turned into a real strength.
    // Likewise EFFECT_TICK arrives as 2 and PRIMITIVE_CLICK as 1.
    EXPECT_EQ(r[0].amplitude, -1);
    EXPECT_EQ(r[1].effect, 2);
    EXPECT_EQ(r[2].primitives, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(AndroidJavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT"),
              kSimulatedSdkLevel);
    JavaBridge::ResetForTests();
}

}  // namespace
}  // namespace engine
