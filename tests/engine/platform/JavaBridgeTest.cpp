/*
 * Exercises the bridge between C++ and Java with classes that are themselves defined in C++. SetUp
 * registers them by Java name; the tests then reach them through AndroidJavaClass and
 * AndroidJavaObject, which look up methods by name and convert arguments and results. Direct calls
 * return their result or raise an exception to the caller, while callbacks to a proxy run on a
 * separate Java thread. A test must therefore call WaitForJavaThread before it looks at what a
 * callback wrote.
 */
#include "engine/platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/AndroidJavaClass.h"
#include "engine/platform/AndroidJavaObject.h"
#include "engine/platform/AndroidJavaProxy.h"

namespace engine {
namespace {

constexpr const char* kDeviceInfo = "com.bridge.pelko.nativebridge.DeviceInfoBridge";
constexpr const char* kSdk = "com.example.mediation.Sdk";

// What a stand-in of an SDK on the Android side records and keeps.
struct SdkState {
    // Guards the call list in Record, which handlers may enter from more than one thread.
    std::mutex mutex;
    std::vector<std::string> calls;
    std::shared_ptr<AndroidJavaProxy> listener;
};

// Handlers registered here capture the fixture, so they must not run after it is gone; TearDown
// resets the bridge while the members still exist.
class JavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaBridge::ResetForTests();
        JavaClassDef device;
        device.name = kDeviceInfo;
        device.methods["CountryCode"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
            return "US";
        };
        // Stored as a Java int; the tests read it as wider number types and, wrongly, as a
        // boolean.
        device.methods["TimeZone"] = [](JavaInstance&, const JavaArgs&) -> JavaValue { return 8; };
        // Gives a Java null, which reads as empty text or as a null object depending on the type
        // the caller asks for.
        device.methods["Carrier"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
            return nullptr;
        };
        JavaBridge::RegisterClass(device);

        // The SDK singleton, its settings object and a configuration handed to listeners.
        JavaClassDef settings;
        settings.name = "com.example.mediation.Settings";
        settings.methods["setUserGroup"] = [this](JavaInstance&, const JavaArgs& a) -> JavaValue {
            Record("setUserGroup " + JavaArg<std::string>(a, 0));
            return nullptr;
        };
        settings.methods["setTestMode"] = [this](JavaInstance&, const JavaArgs& a) -> JavaValue {
            Record(std::string("setTestMode ") + (JavaArg<bool>(a, 0) ? "true" : "false"));
            return nullptr;
        };
        JavaBridge::RegisterClass(settings);

        JavaClassDef state;
        state.name = "com.example.mediation.ConsentState";
        // The constructor argument is kept in the instance's untyped state. The any_cast in "name"
        // needs exactly std::string, so both places must change together.
        state.constructor = [](JavaInstance& self, const JavaArgs& a) {
            self.state = JavaArg<std::string>(a, 0);
        };
        state.methods["name"] = [](JavaInstance& self, const JavaArgs&) -> JavaValue {
            return std::any_cast<std::string>(self.state);
        };
        JavaBridge::RegisterClass(state);

        JavaClassDef sdk;
        sdk.name = kSdk;
        // Records the class of the activity it was handed, which shows that an object passed as an
        // argument arrives intact. Without argument 0, JavaArg raises, and a test below relies on
        // that.
        sdk.staticMethods["getInstance"] = [this](const JavaArgs& a) -> JavaValue {
            auto activity = JavaArg<std::shared_ptr<JavaInstance>>(a, 0);
            Record("getInstance " + (activity ? activity->className() : std::string("null")));
            return std::make_shared<JavaInstance>(kSdk);
        };
        // Makes a new settings object for each call. That is enough because its methods record
        // into the fixture and keep nothing in the instance.
        sdk.methods["getSettings"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
            return std::make_shared<JavaInstance>("com.example.mediation.Settings");
        };
        // Takes the ad unit list as argument 0 and the listener as argument 1, and hands the
        // listener a ConsentState whose name is "APPLIES".
        sdk.methods["initializeSdk"] = [this](JavaInstance&, const JavaArgs& a) -> JavaValue {
            Record("initializeSdk " + JavaArg<std::string>(a, 0));
            auto listener = JavaArg<std::shared_ptr<AndroidJavaProxy>>(a, 1);
            // The SDK answers later, from its own thread.
            JavaBridge::InvokeProxy(listener, "onSdkInitialized",
                                    {JavaBridge::NewObject("com.example.mediation.ConsentState",
                                                           {std::string("APPLIES")})});
            return nullptr;
        };
        JavaBridge::RegisterClass(sdk);
    }
    void TearDown() override { JavaBridge::ResetForTests(); }

    // Takes the text by value and moves it into the list, so the lock is held only for the push.
    void Record(std::string call) {
        std::lock_guard lock(sdkState.mutex);
        sdkState.calls.push_back(std::move(call));
    }

    SdkState sdkState;
    LogCapture log;
};

// Counts and stores what the callback delivers. Only the counter is atomic; the text and the
// thread id are plain fields, to be read once the Java thread has been waited for.
class InitListener : public AndroidJavaProxy {
public:
    InitListener() : AndroidJavaProxy("com.example.mediation.Sdk$SdkInitializationListener") {
        On("onSdkInitialized", [this](const JavaArgs& args) -> JavaValue {
            // Wraps the raw instance so that its methods can be called. A wrong argument type
            // raises here, before any field changes, so a failed callback leaves the count alone.
            AndroidJavaObject config(JavaArg<std::shared_ptr<JavaInstance>>(args, 0));
            consent = config.Call<std::string>("name");
            thread = std::this_thread::get_id();
            ++calls;
            return nullptr;
        });
    }
    std::string consent;
    std::thread::id thread;
    std::atomic<int> calls{0};
};

TEST_F(JavaBridgeTest, ObjectsByJavaNameAnswerTheirMethods) {
    AndroidJavaObject bridge(kDeviceInfo);
    EXPECT_EQ(bridge.className(), kDeviceInfo);
    EXPECT_EQ(bridge.Call<std::string>("CountryCode"), "US");
    EXPECT_EQ(bridge.Call<int>("TimeZone"), 8);
    EXPECT_EQ(bridge.Call<std::int64_t>("TimeZone"), 8) << "int widens to long";
    EXPECT_EQ(bridge.Call<double>("TimeZone"), 8.0);
    EXPECT_EQ(bridge.Call<std::string>("Carrier"), "") << "Java null text";
    EXPECT_TRUE(bridge.Call<AndroidJavaObject>("Carrier").isNull());
}

// Each case pairs a call with a piece of the expected message: unknown classes, unknown methods,
// wrong result types, a null object, a constructor that takes no such argument, and a missing
// argument.
TEST_F(JavaBridgeTest, FailingCallsRaiseToTheCaller) {
    AndroidJavaObject bridge(kDeviceInfo);
    struct Case {
        std::function<void()> call;
        std::string error;
    };
    const std::vector<Case> cases = {
        {[] { AndroidJavaObject("com.missing.Class"); }, "ClassNotFoundException"},
        {[] { AndroidJavaClass("com.missing.Class"); }, "ClassNotFoundException"},
        {[&] { bridge.Call<std::string>("NoSuchThing"); }, "NoSuchMethodError"},
        {[&] { bridge.Call<int>("CountryCode"); }, "ClassCastException"},
        {[&] { bridge.Call<bool>("TimeZone"); }, "ClassCastException"},
        {[] { AndroidJavaObject().Call("anything"); }, "NullPointerException"},
        {[] { AndroidJavaObject(kDeviceInfo, 1); }, "NoSuchMethodError"},
        {[] { AndroidJavaClass(kSdk).CallStatic<AndroidJavaObject>("getInstance"); },
         "argument 0 missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        // Only AndroidJavaException is caught, so an error of another type escapes and fails the
        // test.
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const AndroidJavaException& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST_F(JavaBridgeTest, StaticCallsAndChainedObjectsReachTheJavaSide) {
    // The current activity is available straight after a reset; SetUp does not register the player
    // class itself.
    AndroidJavaClass player(JavaBridge::kPlayerClass);
    auto activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    ASSERT_FALSE(activity.isNull());

    AndroidJavaClass sdkClass(kSdk);
    AndroidJavaObject sdk = sdkClass.CallStatic<AndroidJavaObject>("getInstance", activity);
    sdk.Call<AndroidJavaObject>("getSettings").Call("setUserGroup", "B");
    sdk.Call<AndroidJavaObject>("getSettings").Call("setTestMode", true);
    // The full list is compared, so an extra, missing or reordered call fails as well.
    EXPECT_EQ(sdkState.calls, (std::vector<std::string>{"getInstance android.app.Activity",
                                                        "setUserGroup B", "setTestMode true"}));
}

TEST_F(JavaBridgeTest, ProxyCallbacksArriveOnTheJavaThreadInOrder) {
    AndroidJavaObject sdk = AndroidJavaClass(kSdk).CallStatic<AndroidJavaObject>(
        "getInstance",
        AndroidJavaClass(JavaBridge::kPlayerClass).GetStatic<AndroidJavaObject>("currentActivity"));
    // Held by shared_ptr because the SDK side receives the same proxy and calls it later.
    auto listener = std::make_shared<InitListener>();
    sdk.Call("initializeSdk", "RewardedAdUnitId,InterstitialAdUnitId", listener);
    // Blocks until the queued callback has run; without it the checks below would race with the
    // Java thread.
    JavaBridge::WaitForJavaThread();

    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->consent, "APPLIES");
    // Proves that the callback did not simply run inside initializeSdk on the calling thread.
    EXPECT_NE(listener->thread, std::this_thread::get_id());

    std::vector<int> order;
    std::mutex m;
    // The tasks take the index by value, since it changes while they wait, but the list and the
    // mutex by reference. The wait below therefore has to come before these locals go out of
    // scope.
    for (int i = 0; i < 5; ++i)
        JavaBridge::RunOnJavaThread([&, i] {
            std::lock_guard lock(m);
            order.push_back(i);
        });
    JavaBridge::WaitForJavaThread();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(JavaBridgeTest, AFailingProxyIsLoggedAndTheJavaThreadGoesOn) {
    auto listener = std::make_shared<InitListener>();
    // Three callbacks in a row: one with no handler, one whose argument cannot be converted, and
    // one that is valid. Neither failure may stop the third.
    JavaBridge::InvokeProxy(listener, "onUnknownCallback", {});
    JavaBridge::InvokeProxy(listener, "onSdkInitialized", {42});  // not an object
    JavaBridge::InvokeProxy(
        listener, "onSdkInitialized",
        {JavaBridge::NewObject("com.example.mediation.ConsentState", {std::string("UNKNOWN")})});
    JavaBridge::WaitForJavaThread();
    EXPECT_TRUE(log.Contains("onUnknownCallback", LogLevel::Error));
    EXPECT_TRUE(log.Contains("ClassCastException", LogLevel::Error));
    // Only the valid callback gets as far as the counter.
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->consent, "UNKNOWN");
}

}  // namespace
}  // namespace engine
