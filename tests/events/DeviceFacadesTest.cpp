// The backend's and the event system's device facades: one set of answers, two bridges, two
// advertising ids.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "EventSystemHostTest.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/AndroidJavaException.h"
#include "engine/plugins/SimulatedDevice.h"
#include "services/backend/BackendJavaClasses.h"
#include "services/backend/DeviceCommonInfoAndroid.h"
#include "services/backend/DeviceCommonInfoOrvaneEditor.h"
#include "services/backend/QorDeviceCommonInfoFetcher.h"
#include "services/events/QorEventDeviceCommonInfoOrvaneEditor.h"

namespace {

using QorEventSystem::QorEventDeviceCommonInfoFetcher;

// Starts each test with the advertising id and both shared bindings reset. The backend's fetcher
// hands out its binding as an interface, hence the cast to reach ResetForTests; a static_cast is
// not checked at run time, so it holds only while the Android binding is the one in use there.
class DeviceFacadesTest : public EventSystemHostTest {
protected:
    void SetUp() override {
        EventSystemHostTest::SetUp();
        RegisterBackendJavaClasses();
        engine::AdvertisingIdentifier::ResetForTests();
        QorEventDeviceCommonInfoFetcher::commonInfo().ResetForTests();
        static_cast<DeviceCommonInfoAndroid&>(QorDeviceCommonInfoFetcher::commonInfo())
            .ResetForTests();
    }
};

TEST_F(DeviceFacadesTest, BothEditorBindingsGiveTheSameFixedAnswers) {
    DeviceCommonInfoOrvaneEditor backend;
    QorEventSystem::QorEventDeviceCommonInfoOrvaneEditor events;
    using Op = std::function<std::optional<std::string>(IDeviceCommonInfo&)>;
    // Each op wraps a pointer to an interface method, so one row can question both bindings. The
    // optional keeps two answers apart: Carrier gives no value at all, while MCCMNC gives an empty
    // string.
    struct Case {
        const char* name;
        Op op;
        std::optional<std::string> want;
    } cases[] = {
        {"CountryCode", &IDeviceCommonInfo::CountryCode, "US"},
        {"DeviceId", &IDeviceCommonInfo::DeviceId, "0123456789abcdef"},
        {"OriginalDeviceId", &IDeviceCommonInfo::OriginalDeviceId, "0123456789abcdef"},
        {"AdvertiseId", &IDeviceCommonInfo::AdvertiseId, "00000000-0000-4000-8000-000000000000"},
        {"LocalizedModel", &IDeviceCommonInfo::LocalizedModel, "iPhone"},
        {"DeviceModel", &IDeviceCommonInfo::DeviceModel, "Black001中文"},
        {"OSTypeVersion", &IDeviceCommonInfo::OSTypeVersion, "11.2"},
        {"Platform", &IDeviceCommonInfo::Platform, "Android"},
        {"NewtworkConfig", &IDeviceCommonInfo::NewtworkConfig, "Without_NetHelper"},
        {"Carrier", &IDeviceCommonInfo::Carrier, std::nullopt},
        {"LocalLanguageCode", &IDeviceCommonInfo::LocalLanguageCode, "US"},
        {"IsVPN", &IDeviceCommonInfo::IsVPN, "false"},
        {"MCCMNC", &IDeviceCommonInfo::MCCMNC, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.op(backend), c.want) << c.name;
        EXPECT_EQ(c.op(events), c.want) << c.name;
    }
    // The time zone is a number, so it does not fit the table of strings.
    EXPECT_EQ(backend.TimeZone(), 8);
    EXPECT_EQ(events.TimeZone(), 8);
    // The casts give both pointers one type, without which the braced list could not be deduced.
    for (IDeviceCommonInfo* b :
         {static_cast<IDeviceCommonInfo*>(&backend), static_cast<IDeviceCommonInfo*>(&events)}) {
        std::optional<bool> fetched;
        b->StartFetch([&](bool ok) { fetched = ok; });
        // Nothing drains the main thread first, so the editor bindings must call back before
        // StartFetch returns. If the callback never ran, the optional would still be empty and
        // would not equal true.
        EXPECT_EQ(fetched, true);
    }
}

TEST_F(DeviceFacadesTest, AFetchThroughOneFacadeLeavesTheOthersAdvertisingIdEmpty) {
    const std::string id = "5d1c0c2e-7a0b-4f3e-9c11-2b6f3a8e9d40";
    // Both facades read the advertising id from this one source. What the test separates is the
    // copy each keeps after its own fetch.
    engine::AdvertisingIdentifier::SetId(id);
    std::optional<bool> fetched;
    QorDeviceCommonInfoFetcher::StartFetch([&](bool ok) { fetched = ok; });
    // Through the fetchers the result is awaited on the main thread's queue, so it is drained
    // before the flag is read.
    engine::MainThread::Drain();
    EXPECT_EQ(fetched, true);
    EXPECT_EQ(QorDeviceCommonInfoFetcher::AdvertiseId(), id);
    EXPECT_EQ(QorEventDeviceCommonInfoFetcher::AdvertiseId(), "");
    EXPECT_EQ(QorEventDeviceCommonInfoFetcher::OriginalAdvertiseId(), "");

    // Drops the id the backend kept from the first fetch; otherwise the last check would find it
    // and say nothing about the second one.
    static_cast<DeviceCommonInfoAndroid&>(QorDeviceCommonInfoFetcher::commonInfo()).ResetForTests();
    fetched.reset();
    QorEventDeviceCommonInfoFetcher::StartFetch([&](bool ok) { fetched = ok; });
    engine::MainThread::Drain();
    EXPECT_EQ(fetched, true);
    EXPECT_EQ(QorEventDeviceCommonInfoFetcher::OriginalAdvertiseId(), id);
    EXPECT_EQ(QorDeviceCommonInfoFetcher::AdvertiseId(), "");
}

// The two bindings differ in what a failing bridge does: the backend's answers empty (its
// callers, the sign-in and the user cache, go on), the event system's raises to its caller.
TEST_F(DeviceFacadesTest, AMissingBridgeAnswersEmptyForTheBackendAndRaisesForTheEvents) {
    // New bindings, not the fetchers' shared ones, so neither has made a bridge call before its
    // class is removed.
    DeviceCommonInfoAndroid backend;
    QorEventSystem::QorEventQorEventDeviceCommonInfoAndroid events;
    engine::JavaBridge::UnregisterClass(DeviceCommonInfoAndroid::androidDeviceInfoBridgeClassName);
    engine::JavaBridge::UnregisterClass(
        QorEventSystem::QorEventQorEventDeviceCommonInfoAndroid::androidDeviceInfoBridgeClassName);
    std::vector<std::string> errors;
    // The hook holds a reference to the local vector, so it has to be removed before the test
    // ends. It is cleared ahead of the throwing calls, which keeps the count to the backend's
    // errors.
    engine::Log::SetCaptureHook([&](const engine::LogRecord& r) {
        if (r.level >= engine::LogLevel::Error) errors.push_back(r.message);
    });
    EXPECT_EQ(backend.CountryCode(), "");
    // A numeric answer has no empty form, so a failed call gives 0, the same value as a real zero
    // offset.
    EXPECT_EQ(backend.TimeZone(), 0);
    EXPECT_EQ(backend.Platform(), "Android");  // not a bridge call
    engine::Log::SetCaptureHook({});
    // One error each for the country code and the time zone; the platform name adds none.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_THROW(events.CountryCode(), engine::AndroidJavaException);
    EXPECT_THROW(events.TimeZone(), engine::AndroidJavaException);
    EXPECT_EQ(events.Platform(), "Android");

    // Once the app's bridge is there, the next call makes the object.
    RegisterBackendJavaClasses();
    // The same two objects are asked again, so an earlier failure must not be remembered. The
    // differing ids show that each binding reaches its own bridge: the backend's answers with the
    // simulated device's id, the event system's with the one registered here.
    QorEventSystem::RegisterEventJavaClasses("dev-5");
    EXPECT_EQ(backend.DeviceId(), engine::SimulatedDevice::Get().deviceId);
    EXPECT_EQ(events.DeviceId(), "dev-5");
}

// Writes through each facade in turn and reads through the other. The second value differs from
// the first, so a stale answer cannot pass.
TEST_F(DeviceFacadesTest, BothFacadesKeepOneTestGroup) {
    QorEventDeviceCommonInfoFetcher::SetUmengChannelString("group_3");
    EXPECT_EQ(QorDeviceCommonInfoFetcher::UmengChannelString(), "group_3");
    QorDeviceCommonInfoFetcher::SetUmengChannelString("group_1");
    EXPECT_EQ(QorEventDeviceCommonInfoFetcher::UmengChannelString(), "group_1");
}

}  // namespace
