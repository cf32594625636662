/*
 * Runs the game's launch without a display, against a temporary store and a local HTTP server, and
 * checks what the player's install looks like afterwards. The fixture points the backend domains
 * at that server and collects events through a sink it registers. A test first sets up routes,
 * stored switches or an attribution answer, then calls Launch, which steps frames and web requests
 * until the lobby hook fires. Events, stored settings and global state are checked next. To play a
 * second run on the same store, Relaunch has to come between two calls of Launch.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "../assets/PackageFixture.h"
#include "services/ads/AdsPlayController.h"
#include "services/ads/AdsSettings.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/IEventLogger.h"
#include "services/analytics/MonetizationAppsFlyerManager.h"
#include "services/backend/BackendJavaClasses.h"
#include "services/backend/Client.h"
#include "services/backend/NetworkConst.h"
#include "services/backend/NetworkExtensions.h"
#include "services/backend/NetworkManager.h"
#include "services/backend/QorAPIBaseHelper.h"
#include "services/backend/QorBackendSettings.h"
#include "services/backend/QorConfigCache.h"
#include "services/backend/QorUserInfoCache.h"
#include "debug/QorClientDebug.h"
#include "engine/platform/Resources.h"
#include "engine/platform/WebRequest.h"
#include "engine/plugins/AdNetwork.h"
#include "engine/plugins/AdNetworkMediationSdk.h"
#include "engine/plugins/AttributionSdk.h"
#include "engine/plugins/DebugConsole.h"
#include "services/events/AnalyticsHooks.h"
#include "services/events/EventJavaClasses.h"
#include "foundation/FoundationTypes.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/ui/ViewController.h"
#include "state/Env.h"
#include "startup/GameLauncher.h"
#include "startup/GameSetup.h"
#include "state/Global.h"
#include "startup/QorAppLaunchControl.h"
#include "state/ReleaseModeTool.h"
#include "startup/SplashView.h"
#include "support/LocalServer.h"

namespace {

// Used both in the backend settings and in the server's handlers. A handler recomputes the access
// key from the received body and this salt, so the two sides must agree or the sign-in gets a 403.
constexpr const char* kSalt = "t3s";
// The catalogue's file name comes from this: ServeCatalogue answers for /cdn/Config/2.3.4.json.
constexpr const char* kVersion = "2.3.4";

// Records every event the fan-out sends, with its parameters.
struct RecordingSink : IEventLogger {
    // Static because the sink is registered by type alone, which leaves the fixture no instance to
    // hand its vectors to. While the pointers are null, events are dropped.
    static inline std::vector<std::string>* names = nullptr;
    static inline std::vector<std::pair<std::string, EventParams>>* detailed = nullptr;
    // This form keeps the name but stores empty parameters, so Param gives "" for an event logged
    // through it.
    void LogEvent(const std::string& n, const std::optional<std::string>&,
                  const std::optional<std::string>&) override {
        if (names) names->push_back(n);
        if (detailed) detailed->emplace_back(n, EventParams{});
    }
    // The parameters are copied because the pointer belongs to the caller; null is stored as an
    // empty set.
    void LogEvent(const std::string& n, const EventParams* p) override {
        if (names) names->push_back(n);
        if (detailed) detailed->emplace_back(n, p ? *p : EventParams{});
    }
    // Both calEvent forms are left out of the record, so Has and Count do not see them.
    void calEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&, int) override {}
    void calEvent(const std::string&, const EventParams*, int) override {}
};

// The whole launch, headless, on a temporary store and app content, against a local server that
// plays the backend (signed sign-in) and the content location (catalogue).
class LaunchNetTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        ResetAll();
        engine::Application::SetVersion(kVersion);
        engine::Resources::SetRoots({LQ_CONTENT_DIR});
        // A function-local static is initialised once, so the types are registered a single time
        // per process however many tests run SetUp.
        static const bool registered = [] {
            RegisterFoundationTypes();
            RegisterStartupTypes();
            RegisterBackendJavaClasses();
            QorEventSystem::RegisterEventJavaClasses();
            engine::RegisterMediationSdkJavaClasses();
            return true;
        }();
        (void)registered;
        NetworkConst::RequestTimeout = std::chrono::milliseconds(2000);
        NetworkConst::ConnectionTimeout = std::chrono::milliseconds(2000);
        QorBackendSettings::Values values;
        values.request_salt = kSalt;
        // Production and development get different path prefixes, so the route a test serves also
        // decides which build can sign in. ServeSignIn answers under /prod alone.
        values.qor_domain_production = server.url("/prod");
        values.qor_domain_development = server.url("/dev");
        QorBackendSettings::SetForTests(values);
        InstallAnalyticsHooks();
        RecordingSink::names = &events;
        RecordingSink::detailed = &detailed;
        // A counter rather than a flag, so that Launch can tell a lobby opened twice from one
        // opened once.
        SplashView::loadLobbyHook = [this] { ++lobbyOpened; };
        // One package in the app's content; the first test expects its file in the store, with the
        // text "alpha", after a launch.
        AppPackage("mainshell", "1.0.0", {{"mainshell/a.txt", "alpha"}});
        // The built-in catalogue doubles as the remote one, which gives the tests a valid body to
        // serve.
        catalogue = ReadFile(std::string(LQ_CONTENT_DIR) + "/LocalData/Data.json");
    }
    void TearDown() override {
        // The pointers lead into this fixture's vectors, which are destroyed soon after TearDown.
        // Clearing them before ResetAll also keeps anything logged during the reset out of the
        // record.
        RecordingSink::names = nullptr;
        RecordingSink::detailed = nullptr;
        // The hook captures this, so it must not outlive the fixture.
        SplashView::loadLobbyHook = nullptr;
        // Done here and not in ResetAll, because ResetAll also runs inside Relaunch and in SetUp.
        engine::AttributionSdk::ResetForTests();
        ResetAll();
        engine::Resources::SetRoots({});
        PackageTest::TearDown();
    }

    // Shared by SetUp, TearDown and Relaunch. Objects and routines go first, so none of them is
    // still running while the singletons they may use are reset. The stored settings are not
    // cleared here, and Relaunch depends on that.
    static void ResetAll() {
        engine::Lifecycle::DestroyAll();
        engine::Routines::StopEverything();
        NetworkManager::ResetForTests();
        QorAPIBaseHelper::ResetForTests();
        Client::ResetForTests();
        QorUserInfoCache::Instance().ResetForTests();
        QorConfigCache::Instance().ResetForTests();
        OrvaneMainThreadDispatcher::ResetForTests();
        AdsPlayController::ResetForTests();
        AdsSettings::ResetForTests();
        engine::AdNetwork::ResetForTests();
        ViewController::ResetForTests();
        GameSetup::ResetForTests();
        Global::ResetForTests();
        Env::ResetForTests();
        ReleaseModeTool::ResetForTests();
        // The release launch expects the trigger to be off, so a debug launch before it must not
        // leave it on.
        engine::DebugConsole::SetTriggerEnabled(false);
    }

    // Reads the bytes unchanged. A file that cannot be opened gives an empty string and no error.
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The backend's sign-in, answered with a switch record whose content location is ours.
    void ServeSignIn(int status = 200) {
        // The pieces join into one JSON object: user U1 of type "g", then a switch record holding
        // just the content location, then the time.
        const std::string answer = R"({"user":{"user_id":"U1","ut":"g"},"remote_config":)"
                                   R"({"switchers_config":{"cdn":")" +
                                   server.url("/cdn/") + R"("}},"utc_time":1})";
        // The last path segment stands where a known user's id would be; once U1 has signed in, a
        // later sign-in goes to /prod/v2/user/U1. The answer and status are captured by value
        // because the handler runs after this method has returned.
        server.Post("/prod/v2/user/no_user_id",
                    [answer, status](const httplib::Request& req, httplib::Response& res) {
                        // A wrongly signed request gets 403 whatever status the test asked for, so
                        // a signing error shows up as a failed sign-in.
                        res.status = req.get_param_value("accesskey") ==
                                             NetworkExtensions::MD5EncrptWithSand(req.body, kSalt)
                                         ? status
                                         : 403;
                        res.set_content(answer, "application/json");
                    });
    }
    void ServeCatalogue(int status, std::string body) {
        server.Get(std::string("/cdn/Config/") + kVersion + ".json",
                   [status, body](const httplib::Request&, httplib::Response& res) {
                       res.status = status;
                       res.set_content(body, "application/json");
                   });
    }
    // A stored switch record pointing at the local content location, as a launch without a
    // sign-in answer finds it.
    void StoreSwitches(const std::string& cdn) {
        // The other fields keep their defaults. "REMOTECONFIG" is the key under which a successful
        // sign-in leaves its record too.
        QorSwitcherConfig config;
        config.cdn = cdn;
        OrvaneSetting::SetString("REMOTECONFIG", config.ToJson());
    }

    // One launch, as the game runs it, until the lobby opens (frames bounded, not timed).
    bool Launch() {
        engine::GameObject::Create("GameLauncher")->AddComponent<GameLauncher>();
        EventLogger::Instance()->AddEventLogger<RecordingSink>();
        // Each round runs one frame and then polls the web requests, since answers come from a
        // real server on another thread. The limit of 3000 turns a launch that hangs into a failed
        // test.
        for (int i = 0; i < 3000 && !lobbyOpened; ++i) {
            Frames(1);
            engine::WebRequest::Poll(2);
        }
        Frames(5);  // the delayed lane drains
        // Compared with 1 so that a second opening, even during the five frames above, counts as a
        // failure.
        return lobbyOpened == 1;
    }
    // The next run of the same install: a new process keeps only the store.
    void Relaunch() {
        // Saved before anything is reset, since the store is what the next run starts from.
        engine::PlayerPrefs::Save();
        ResetAll();
        // Static state that ResetAll does not name but that a new process would start without.
        engine::MessageBus::Clear();
        AssetConfigHandle::Clear();
        GamePlayManager::ClearAllGame();
        InstallAnalyticsHooks();
        // Launch loops only while this is zero; without the reset the next launch would step no
        // frames in its loop. Emptying the vectors makes Has and Count speak of the new run alone.
        lobbyOpened = 0;
        events.clear();
        detailed.clear();
    }
    bool Has(const std::string& name) const {
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    int Count(const std::string& name) const {
        return int(std::count(events.begin(), events.end(), name));
    }
    size_t IndexOf(const std::string& name) const {
        // An absent name gives events.size(), which is larger than any real index: with three
        // events recorded, it is 3. Order checks therefore go with a count check on the names
        // compared.
        return size_t(std::find(events.begin(), events.end(), name) - events.begin());
    }
    // The value of `key` in the first event called `name`; "" when absent.
    std::string Param(const std::string& name, const std::string& key) const {
        // An event of that name without the key is passed over and the search goes on to the next
        // one. A key present with a null value also gives "".
        for (const auto& [n, params] : detailed)
            if (n == name)
                for (const auto& [k, v] : params.items())
                    if (k == key) return v.value_or("");
        return "";
    }

    // Listens from construction on, so its port is known when SetUp builds the domain addresses.
    lqtest::LocalServer server;
    std::vector<std::string> events;
    // Filled together with events, so the same index in both means the same event.
    std::vector<std::pair<std::string, EventParams>> detailed;
    int lobbyOpened = 0;
    std::string catalogue;
};

}  // namespace

TEST_F(LaunchNetTest, FirstAndSecondLaunchReachTheLobbyWithTheRemoteCatalogue) {
    ServeSignIn();
    ServeCatalogue(200, catalogue);
    // Must exist before the launch whose messages it is to hold.
    engine::LogCapture log;
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(Global::IsFirstLaunch);
    EXPECT_EQ(Read(store_ / "mainshell/a.txt"), "alpha");
    EXPECT_EQ(Global::RemoteConfig().cdn, server.url("/cdn/"));
    // Searches the stored JSON text for the plain address, which relies on its slashes being
    // written unescaped.
    EXPECT_NE(OrvaneSetting::GetString("REMOTECONFIG", "").find(server.url("/cdn/")),
              std::string::npos);
    // The message says that reading the remote configuration failed; the fallback tests look for
    // the same text.
    EXPECT_FALSE(log.Contains("读取远程配置失败"));
    EXPECT_TRUE(OrvaneMainThreadDispatcher::Instance()->DelayLaunch);
    EXPECT_FALSE(ViewController::GetView<SplashView>("SplashView"));
    EXPECT_TRUE(Has("IDFAResult"));
    EXPECT_EQ(OrvaneSetting::GetInt("HadRequestedIDFA", 0), 1);
    EXPECT_EQ(EventLogger::Instance()->EventLoggers.size(), 4u);  // ours and the launcher's three
    EXPECT_FALSE(Has("SecondLaunch"));
    EXPECT_FALSE(Has("AppLaunchLoginFailed"));
    // A release build: the options are read (their console entries exist), the console and
    // the backend overlay are not reachable.
    const auto options = engine::DebugConsole::OptionNames();
    EXPECT_NE(std::find(options.begin(), options.end(), "SkipAdBoolean"), options.end());
    EXPECT_TRUE(AdsSettings::skipAdSource);
    EXPECT_FALSE(engine::DebugConsole::TriggerEnabled());
    EXPECT_FALSE(engine::DebugConsole::IsInitialized());
    EXPECT_EQ(engine::GameObject::Find("QorClientDebug"), nullptr);
    // Kept from the first run to show below that the second run leaves it as it was. The key is
    // spelled this way in the store.
    const std::string firstLaunchTime = OrvaneSetting::GetString("FistLaunchTime", "");
    EXPECT_FALSE(firstLaunchTime.empty());

    Relaunch();
    ASSERT_TRUE(Launch());
    EXPECT_FALSE(Global::IsFirstLaunch);
    EXPECT_TRUE(Global::IsSecondLaunch);
    EXPECT_TRUE(Has("SecondLaunch"));
    EXPECT_FALSE(Has("IDFAResult"));
    EXPECT_EQ(OrvaneSetting::GetString("FistLaunchTime", ""), firstLaunchTime);
}

TEST_F(LaunchNetTest, WithoutAServerTheLaunchGoesOnWithTheBuiltInCatalogue) {
    // Starting a server and stopping it yields a port of this machine on which it no longer
    // answers, so requests fail without any outside host. The port number is kept after Stop, so
    // url still works below.
    lqtest::LocalServer down;
    const std::string cdn = down.url("/cdn/");
    down.Stop();
    // With no sign-in answer to supply a content location, the launch has to take it from the
    // store.
    StoreSwitches(cdn);
    // Replaces all the values SetUp installed, so the fixture's own server plays no part in this
    // launch.
    QorBackendSettings::Values values;
    values.request_salt = kSalt;
    values.qor_domain_production = down.url("/prod");
    QorBackendSettings::SetForTests(values);
    engine::LogCapture log;
    const bool launched = Launch();
    // Printed before the assertion because a failed ASSERT leaves the test at once, and the
    // captured records go with it.
    if (!launched)
        for (const auto& r : log.Records())
            std::printf("%s: %s\n", r.source.c_str(), r.message.c_str());
    ASSERT_TRUE(launched);
    EXPECT_TRUE(Has("AppLaunchLoginFailed"));
    EXPECT_TRUE(log.Contains("读取远程配置失败"));
    EXPECT_EQ(Global::RemoteConfig().cdn, cdn);  // the stored copy
}

TEST_F(LaunchNetTest, AnUnusableCatalogueOrSignInAnswerFallsBack) {
    struct Case {
        // The 404 carries a valid catalogue, so that case turns on the status alone; the other two
        // have status 200 and a body that does not parse.
        const char* name;
        int status;
        std::string body;
    } cases[] = {{"not found", 404, catalogue}, {"not JSON", 200, "{\"broken"}, {"empty", 200, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServeSignIn();
        ServeCatalogue(c.status, c.body);
        // One capture per round, so a message from an earlier case cannot satisfy this one's
        // check.
        engine::LogCapture log;
        ASSERT_TRUE(Launch());
        EXPECT_TRUE(log.Contains("读取远程配置失败"));
        Relaunch();
    }
    // A sign-in answer without a switch record ends the sign-in as failed, not never.
    server.Post(
        "/prod/v2/user/no_user_id", [](const httplib::Request& req, httplib::Response& res) {
            // A rightly signed request gets 200 here, so what sets this answer apart is the body
            // without "remote_config".
            res.status = req.get_param_value("accesskey") ==
                                 NetworkExtensions::MD5EncrptWithSand(req.body, kSalt)
                             ? 200
                             : 403;
            res.set_content(R"({"user":{"user_id":"U1"},"utc_time":1})", "application/json");
        });
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(Has("AppLaunchLoginFailed"));
}

TEST_F(LaunchNetTest, MissingOrCorruptAssetListsDoNotHoldTheSplash) {
    ServeSignIn();
    ServeCatalogue(200, catalogue);
    // Damages both sides: the app's content loses its list, and the store gets a version file that
    // is not readable as JSON.
    std::filesystem::remove(app_ / "assetList.txt");
    Write(store_ / "assetVersion.txt", "\x7f{{corrupt");
    ASSERT_TRUE(Launch());
    Relaunch();
    // The second run starts from the store the first one left, now with the app's version file
    // gone as well. A launch stuck on the splash would run into Launch's frame limit and return
    // false.
    std::filesystem::remove(app_ / "assetVersion.txt");
    ASSERT_TRUE(Launch());
}

TEST_F(LaunchNetTest, AChangedAttributionCategorySignsInAgainAndReportsTheUserType) {
    ServeSignIn();
    ServeCatalogue(200, catalogue);
    ASSERT_TRUE(Launch());
    // The first sign-in named the user U1, so the repeated one asks for this path. Its answer
    // changes "ut" from "g" to "m", which is the change the event below reports.
    server.Post("/prod/v2/user/U1", [](const httplib::Request& req, httplib::Response& res) {
        res.status = req.get_param_value("accesskey") ==
                             NetworkExtensions::MD5EncrptWithSand(req.body, kSalt)
                         ? 200
                         : 403;
        res.set_content(R"({"user":{"user_id":"U1","ut":"m"},"remote_config":)"
                        R"({"switchers_config":{"IsPlaySound":true}},"utc_time":2})",
                        "application/json");
    });
    std::vector<std::string> launchEvents;
    auto* helper = QorOrvaneLaunch::Qor3LaunchEventHelper::Instance();
    helper->EventLogger = [&](const std::string& n, const std::string& k, const std::string& v) {
        // Joins name, key and value with spaces, so one string comparison covers all three.
        launchEvents.push_back(n + " " + k + " " + v);
    };
    bool relogged = false;
    QorOrvaneLaunch::QorAppLaunchControl::Instance()->ReLoginSuccessOnChannelChanged.Subscribe(
        [&] { relogged = true; });
    auto* attribution = MonetizationAppsFlyer::MonetizationAppsFlyerManager::Instance();
    // Taken after the launch's own requests. A category raised as unchanged (false) must leave
    // this count alone; raising true starts the new sign-in.
    const size_t before = server.receivedCount();
    attribution->UserCategoryChanged.Raise(false);
    Frames(5);
    EXPECT_EQ(server.receivedCount(), before);
    attribution->UserCategoryChanged.Raise(true);
    // The answer is handled as frames and polls run, so the test has to keep stepping them, for at
    // most 500 rounds.
    for (int i = 0; i < 500 && !relogged; ++i) {
        Frames(1);
        engine::WebRequest::Poll(2);
    }
    ASSERT_TRUE(relogged);
    EXPECT_EQ(launchEvents, std::vector<std::string>{"appsflyer user_mode_change g->m"});
    // The launch's first record did not set this switch, so it shows that the second answer's
    // record is in force.
    EXPECT_TRUE(Global::RemoteConfig().IsPlaySound);
}

TEST_F(LaunchNetTest, WithoutAnAttributionAnswerTheWatchdogEntersAndTheEntryEventsSaySo) {
    // Set before Launch, so that the launch meets an SDK without a conversion answer.
    engine::AttributionSdk::SetConversionAnswer(std::nullopt, 0.0);
    ServeSignIn();
    ServeCatalogue(200, catalogue);
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(Global::IsFirstLaunch);
    EXPECT_EQ(Count("FirstLaunchUserState"), 1);
    EXPECT_EQ(Param("FirstLaunchUserState", "hasAFStatus"), "False");
    EXPECT_EQ(Count("AFStatusNotReady"), 1);
    EXPECT_LT(IndexOf("FirstLaunchUserState"), IndexOf("AFStatusNotReady"));
    EXPECT_FALSE(Has("FirstLaunchAsAdUser"));
    EXPECT_FALSE(Has("ReceiveAFCallback"));
    // The event's name is "Match" followed by the matched key, so testing the prefix covers every
    // key.
    for (const std::string& e : events) EXPECT_FALSE(e.starts_with("Match")) << e;
    // The sign-in answered before the entry; its event waited in the delayed lane and reports the
    // seconds at which the lane ran it, not those of the answer.
    ASSERT_EQ(Count("ReceiveAppConfig"), 1);
    EXPECT_EQ(Param("ReceiveAppConfig", "status"), "success");
    // A missing parameter comes back as "", on which stoi throws, and the test then fails instead
    // of comparing a made-up number.
    const int waited = std::stoi(Param("FirstLaunchUserState", "waitTime"));
    EXPECT_GE(waited, 1);  // the watchdog enters no earlier than its first second
    EXPECT_GE(std::stoi(Param("ReceiveAppConfig", "time")), waited);
    EXPECT_GT(IndexOf("ReceiveAppConfig"), IndexOf("AFStatusNotReady"));
}

TEST_F(LaunchNetTest, AMatchingMediaSourceAppliesItsOverridesAndLogsMatchWithTheKey) {
    // The values relate to the key "tiktok#spring" in parts: ignoring case, "tiktok" occurs in the
    // media source and "spring" in the campaign. The other key, "facebook", occurs in neither.
    engine::AttributionSdk::SetConversionAnswer(
        R"({"af_status":"Non-organic","media_source":"TikTok_Ads","campaign":"Spring Sale",)"
        R"("campaign_id":"c-7","af_siteid":"s-1","is_first_launch":true})",
        0.0);
    // IsPlaySound stands only inside the override here, not in the record around it, so finding it
    // true after the launch shows that the override was applied.
    const std::string answer =
        R"({"user":{"user_id":"U1","ut":"g"},"remote_config":{"switchers_config":{"cdn":")" +
        server.url("/cdn/") +
        R"(","mediaConfig":{"tiktok#spring":{"IsPlaySound":true},"facebook":{}}}},"utc_time":1})";
    server.Post("/prod/v2/user/no_user_id",
                [answer](const httplib::Request& req, httplib::Response& res) {
                    res.status = req.get_param_value("accesskey") ==
                                         NetworkExtensions::MD5EncrptWithSand(req.body, kSalt)
                                     ? 200
                                     : 403;
                    res.set_content(answer, "application/json");
                });
    ServeCatalogue(200, catalogue);
    ASSERT_TRUE(Launch());
    EXPECT_EQ(Count("Matchtiktok#spring"), 1);
    EXPECT_TRUE(Global::RemoteConfig().IsPlaySound);
    EXPECT_EQ(Count("FirstLaunchAsAdUser"), 1);
    EXPECT_FALSE(Has("AFStatusNotReady"));
    ASSERT_EQ(Count("ReceiveAFCallback"), 1);
    EXPECT_EQ(Param("ReceiveAFCallback", "media_source"), "TikTok_Ads");
    EXPECT_EQ(Param("ReceiveAFCallback", "campaign_id"), "c-7");
    // "Match" waits in the delayed lane, behind the entry events logged at once.
    EXPECT_GT(IndexOf("Matchtiktok#spring"), IndexOf("FirstLaunchUserState"));
}

TEST_F(LaunchNetTest, ADebugBuildOpensTheConsoleAndTheOverlayToTesters) {
    // Works on a copy, which must be put back before Launch for the launch to see debug mode.
    QorGameSetup::GameSetupConfig config = GameSetup::appConfig();
    config.InDebugMode = true;
    GameSetup::SetConfigForTests(config);
    // Supplies the content location that the unanswered development sign-in cannot.
    StoreSwitches(server.url("/cdn/"));
    ServeCatalogue(200, catalogue);
    ASSERT_TRUE(Launch());  // the development sign-in is not served: the launch goes on
    EXPECT_TRUE(Env::TestMode);
    EXPECT_TRUE(engine::DebugConsole::IsInitialized());
    EXPECT_TRUE(engine::DebugConsole::TriggerEnabled());
    const auto buttons = engine::DebugConsole::ButtonNames();
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "Show Fps"), buttons.end());
    EXPECT_NE(std::find(buttons.begin(), buttons.end(), "EFFECT_CLICK"), buttons.end());
    ASSERT_TRUE(engine::DebugConsole::Trigger());
    EXPECT_TRUE(engine::DebugConsole::IsOpen());
    engine::DebugConsole::Close();
    auto* overlay = engine::GameObject::Find("QorClientDebug");
    // Asserted, not just expected, because the next line dereferences it.
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->GetComponent<QorClientDebug>()->enable);
    // ResetAll only switches the trigger off, while the release launch also expects a console that
    // is not initialised.
    engine::DebugConsole::ResetForTests();
}
