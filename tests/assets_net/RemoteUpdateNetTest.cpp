#include <gtest/gtest.h>

#include <atomic>

#include "../assets/PackageFixture.h"
#include "services/analytics/EventLogger.h"
#include "services/analytics/IEventLogger.h"
#include "services/assets/SimpleAssetUpdater.h"
#include "services/backend/QorConfigCache.h"
#include "engine/platform/WebRequest.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/ThreadManager.h"
#include "state/Env.h"
#include "state/Global.h"
#include "support/LocalServer.h"

namespace {

struct EventNames : IEventLogger {
    static inline std::vector<std::string>* names = nullptr;
    void LogEvent(const std::string& n, const std::optional<std::string>&,
                  const std::optional<std::string>&) override {
        if (names) names->push_back(n);
    }
    void LogEvent(const std::string& n, const EventParams*) override {
        if (names) names->push_back(n);
    }
    void calEvent(const std::string&, const std::optional<std::string>&,
                  const std::optional<std::string>&, int) override {}
    void calEvent(const std::string&, const EventParams*, int) override {}
};

// The content location on a local server: its version list, file list and files.
class RemoteUpdateNetTest : public PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        Global::ResetForTests();
        QorConfigCache::Instance().ResetForTests();
        QorSwitcherConfig config;
        config.cdn = server->url("/cdn/");
        Global::SetRemoteConfig(config);
        EventNames::names = &events;
        EventLogger::Instance()->AddEventLogger<EventNames>();
        for (const char* name : {"UPDATE_FAIL", "CHECK_HOTSEVEREND"})
            engine::MessageBus::Subscribe(
                name,
                std::function<void()>([this, n = std::string(name)] { messages.push_back(n); }));
    }
    void TearDown() override {
        EventNames::names = nullptr;
        Global::ResetForTests();
        PackageTest::TearDown();
    }

    // Serves `files` (name, content; a null content answers 404) under the package `game` at
    // `version`; `listed` overrides what the list says a file holds.
    void Offer(const std::string& game, const std::string& version,
               const std::vector<std::pair<std::string, std::optional<std::string>>>& files,
               const std::map<std::string, std::string>& listed = {}) {
        std::string list = "{\"assetNodes\":[{\"gameName\":\"" + game + "\",\"assetFiles\":[";
        for (size_t i = 0; i < files.size(); ++i) {
            const auto& [name, content] = files[i];
            const std::string says = listed.count(name) ? listed.at(name) : content.value_or("");
            list += (i ? "," : "") + std::string("{\"fileName\":\"") + name + "\",\"md5\":\"" +
                    Digest(says) + "\",\"size\":" + std::to_string(says.size()) + "}";
            server->Get("/cdn/" + name, [content](const httplib::Request&, httplib::Response& res) {
                if (!content) {
                    res.status = 404;
                    return;
                }
                res.set_content(*content, "application/octet-stream");
            });
        }
        list += "]}]}";
        server->Get("/cdn/assetList.txt", [list](const httplib::Request&, httplib::Response& res) {
            res.set_content(list, "text/plain");
        });
        const std::string versions = "{\"assetGameVersions\":[{\"gameName\":\"" + game +
                                     "\",\"version\":\"" + version + "\"}]}";
        server->Get("/cdn/assetVersion.txt",
                    [versions](const httplib::Request&, httplib::Response& res) {
                        res.set_content(versions, "text/plain");
                    });
    }

    bool Step(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            if (done()) return true;
            Frames(1);
            engine::WebRequest::Poll(1);
        }
        return done();
    }

    // The main package installed from the app content, then updated from the server->
    void InstallThenUpdate() {
        Install();
        AssetUpdateManager::Instance()->GetUpdater("mainshell")->Update();
    }
    void Install() {
        AppPackage("mainshell", "1.0.0",
                   {{"mainshell/a.txt", "alpha"}, {"mainshell/b.txt", "beta"}});
        RunPass();
        ASSERT_TRUE(completed);
        // The remote lists first, as the hot-update entry reads them.
        bool listsRead = false;
        engine::Routines::Start(
            ThreadManager::Instance(),
            AssetUpdateManager::Instance()->GetHotUpdateInfo([&listsRead] { listsRead = true; }));
        ASSERT_TRUE(Step([&] { return listsRead; }));
        messages.clear();
    }

    std::unique_ptr<lqtest::LocalServer> server = std::make_unique<lqtest::LocalServer>();
    std::vector<std::string> events;
};

}  // namespace

TEST_F(RemoteUpdateNetTest, ChangedFilesAreDownloadedCheckedAndRecorded) {
    Offer(
        "mainshell", "1.1.0",
        {{"mainshell/a.txt", "alpha"}, {"mainshell/b.txt", "beta 2"}, {"mainshell/c.txt", "new"}});
    InstallThenUpdate();
    ASSERT_TRUE(Step([&] { return !messages.empty() && messages.back() == "UPDATE_COMPLETE"; }));
    EXPECT_EQ(Read(store_ / "mainshell/b.txt"), "beta 2");
    EXPECT_EQ(Read(store_ / "mainshell/c.txt"), "new");
    EXPECT_EQ(AssetConfigHandle::GetLocalVersionInfo("mainshell")->version, "1.1.0");
    EXPECT_EQ(AssetConfigHandle::GetLocalFileList("mainshell")->assetFiles.size(), 3u);
    // Only the two differing files were fetched.
    size_t fetched = 0;
    for (const auto& r : server->received()) fetched += r.path.rfind("/cdn/mainshell/", 0) == 0;
    EXPECT_EQ(fetched, 2u);
}

TEST_F(RemoteUpdateNetTest, AFileThatNeverArrivesRightFailsTheUpdateAndKeepsTheInstall) {
    struct Case {
        const char* name;
        std::optional<std::string> served;
        std::map<std::string, std::string> listed;
    } cases[] = {{"not found", std::nullopt, {}},
                 {"wrong bytes", std::string("tampered"), {{"mainshell/b.txt", "beta 2"}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server = std::make_unique<lqtest::LocalServer>();
        QorSwitcherConfig config;
        config.cdn = server->url("/cdn/");
        Global::SetRemoteConfig(config);
        std::filesystem::remove_all(store_);
        events.clear();
        Offer("mainshell", "1.1.0", {{"mainshell/a.txt", "alpha"}, {"mainshell/b.txt", c.served}},
              c.listed);
        InstallThenUpdate();
        ASSERT_TRUE(Step([&] {
            return std::find(messages.begin(), messages.end(), "UPDATE_FAIL") != messages.end();
        }));
        EXPECT_EQ(Read(store_ / "mainshell/b.txt"), "beta");
        EXPECT_EQ(AssetConfigHandle::GetLocalVersionInfo("mainshell")->version, "1.0.0");
        EXPECT_EQ(std::count(events.begin(), events.end(), "DownloadAssetFailed"), 1);
        EXPECT_EQ(AssetUpdateManager::Instance()->GetUpdater("mainshell")->RetryPassesLeft(), 0);
    }
}

TEST_F(RemoteUpdateNetTest, RemoteNamesOutsideTheStoreAreNeverFetched) {
    Write(root_ / "outside.txt", "original");
    Offer("mainshell", "1.1.0", {{"mainshell/a.txt", "alpha"}, {"../outside.txt", "evil"}});
    InstallThenUpdate();
    ASSERT_TRUE(Step([&] { return !messages.empty() && messages.back() == "UPDATE_COMPLETE"; }));
    EXPECT_EQ(Read(root_ / "outside.txt"), "original");
    for (const auto& r : server->received()) EXPECT_EQ(r.path.find(".."), std::string::npos);
}

TEST_F(RemoteUpdateNetTest, SingleFilePackagesDownloadInTurnAndReportOnce) {
    Offer("gloop", "2.0", {{"gloop.orvane3d", std::string(300, 'g')}});
    std::vector<UpdateInfo::UpdateState> states;
    engine::MessageBus::Subscribe<UpdateInfo>("UpdateDownloadState", [&](const UpdateInfo& info) {
        if (info.state != UpdateInfo::UpdateState::WORKING) states.push_back(info.state);
    });
    AssetModel model;
    model.gameName = "gloop";
    EXPECT_TRUE(model.NeedDownload());
    EXPECT_EQ(model.status, AssetUpdateStatus::NotExsited);
    model.StartUpdate();
    EXPECT_EQ(model.GetStatus(), AssetUIStatus::Updating);
    ASSERT_TRUE(Step([&] { return !states.empty(); }));
    EXPECT_EQ(states, std::vector<UpdateInfo::UpdateState>{UpdateInfo::UpdateState::SUCCESS});
    EXPECT_EQ(model.GetStatus(), AssetUIStatus::Updated);
    EXPECT_EQ(AssetConfigHandle::GetLocalVersionInfo("gloop")->version, "2.0");
    EXPECT_FLOAT_EQ(model.updater->progress, 1.0f);

    // A package the content location does not serve fails the run and leaves it waiting.
    states.clear();
    AssetModel missing;
    missing.gameName = "absent";
    server->Get("/cdn/absent.orvane3d",
                [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    missing.NeedDownload();
    missing.StartUpdate();
    ASSERT_TRUE(Step([&] { return !states.empty(); }));
    EXPECT_EQ(states, std::vector<UpdateInfo::UpdateState>{UpdateInfo::UpdateState::FAILED});
    EXPECT_EQ(missing.GetStatus(), AssetUIStatus::WaitUpdate);
}

TEST(SimpleAssetUpdaterTest, ProgressIsWeightedByBytes) {
    SimpleAssetUpdater u;
    u.totalSize = {300, 100};
    u.entireSize = 400;
    u.UpdateProgress(1, 0.5f);
    EXPECT_FLOAT_EQ(u.progress, 0.875f);
    u.UpdateProgress(0, 0.0f);
    EXPECT_FLOAT_EQ(u.progress, 0.0f);
}

namespace {

// The game-info service of the content location, then the package layer's answers to it.
class GameInfoNetTest : public RemoteUpdateNetTest {
protected:
    static constexpr const char* kGameInfoPath = "/cdn/Android_V1.0Updataversion.txt";

    void ServeGameInfo(int status, std::string body) {
        server->Get(kGameInfoPath, [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "text/plain");
        });
    }
    size_t GameInfoRequests() const {
        size_t n = 0;
        for (const auto& r : server->received()) n += r.path == kGameInfoPath;
        return n;
    }
    // Runs one game-info request to its end.
    void Request() {
        auto* manager = AssetUpdateManager::Instance();
        engine::Routines::Start(ThreadManager::Instance(), manager->RequestGameUpdataInfo());
        ASSERT_TRUE(Step([manager] { return !manager->IsRequesting(); }));
    }
};

}  // namespace

TEST_F(GameInfoNetTest, OnlyAValidAnswerIsHeldAndClearAsksAgain) {
    std::vector<std::string> notices;
    engine::MessageBus::Subscribe<std::string>(
        "UPDATE_MESSAGE", [&](const std::string& text) { notices.push_back(text); });
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool held;
    } cases[] = {
        {"server error", 500, "", false},
        {"not JSON", 200, "{\"result\":", false},
        {"not valid", 200, R"({"result":1,"cdnUrl":"http://x/","updateType":4})", false},
        {"valid", 200,
         R"({"result":0,"cdnUrl":"http://cdn.example/","appUrl":"http://app.example/",)"
         R"("updateType":3})",
         true},
    };
    auto* manager = AssetUpdateManager::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServeGameInfo(c.status, c.body);
        const size_t before = GameInfoRequests();
        Request();
        EXPECT_EQ(GameInfoRequests(), before + 1);
        EXPECT_EQ(manager->GameInfo().has_value(), c.held);
    }
    EXPECT_EQ(notices, std::vector<std::string>{"暂时连接不上版本服务器，请稍后重试"});
    EXPECT_EQ(manager->UpdateType(), 3);
    EXPECT_EQ(OrvaneSetting::GetString("HOTSERVERURL", ""), "http://cdn.example/");
    EXPECT_EQ(Env::APPDownloadUrl, "http://app.example/");

    // A held record is not asked for again, until the next loading pass clears it.
    const size_t before = GameInfoRequests();
    Request();
    EXPECT_EQ(GameInfoRequests(), before);
    manager->Clear();
    EXPECT_FALSE(manager->GameInfo());
    EXPECT_FALSE(manager->IsRequesting());
    EXPECT_EQ(manager->UpdateType(), 0);
    Request();
    EXPECT_EQ(GameInfoRequests(), before + 1);
    EXPECT_TRUE(manager->GameInfo());
    Env::APPDownloadUrl.clear();
}

TEST_F(GameInfoNetTest, ANewApplicationIsAnnouncedAndWaitsForThePlayer) {
    struct Case {
        int updateType;
        const char* announced;
    } cases[] = {{3, "OPTIONAL_NEWCLINET"}, {4, "DOWNLOAD_NEWCLIENT"}};
    std::vector<std::string> announced;
    for (const char* name : {"OPTIONAL_NEWCLINET", "DOWNLOAD_NEWCLIENT"})
        engine::MessageBus::Subscribe(
            name, std::function<void()>([&announced, name] { announced.push_back(name); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.updateType);
        server = std::make_unique<lqtest::LocalServer>();
        QorSwitcherConfig config;
        config.cdn = server->url("/cdn/");
        Global::SetRemoteConfig(config);
        std::filesystem::remove_all(store_);
        AssetUpdateManager::Instance()->Clear();
        ServeGameInfo(200, R"({"result":0,"updateType":)" + std::to_string(c.updateType) + "}");
        Offer("mainshell", "1.1.0", {{"mainshell/a.txt", "alpha 2"}});
        announced.clear();
        Install();
        Request();  // the loading pass of the install cleared any earlier record
        ASSERT_TRUE(AssetUpdateManager::Instance()->GameInfo());
        AssetUpdateManager::Instance()->ContinueHotServer("mainshell");
        Frames(30);
        EXPECT_EQ(announced, std::vector<std::string>{c.announced});
        auto updater = AssetUpdateManager::Instance()->GetUpdater("mainshell");
        EXPECT_TRUE(updater->IsWoring());
        EXPECT_TRUE(updater->WaitingFiles().empty());
        EXPECT_EQ(messages, std::vector<std::string>{});  // nothing fetched, nothing finished
        // Declining the offered application completes the run without a download.
        AssetUpdateManager::Instance()->OptionalUpdate("mainshell");
        EXPECT_EQ(messages, (std::vector<std::string>{"UPDATE_PROGRESS", "UPDATE_COMPLETE"}));
        EXPECT_EQ(Read(store_ / "mainshell/a.txt"), "alpha");
        messages.clear();
    }
}

TEST_F(RemoteUpdateNetTest, IsExceedSizeRoundsTheWaitingMegabytesHalfToEven) {
    struct Case {
        size_t bytes;
        bool exceeds;
    } cases[] = {{size_t(10.5 * 1024 * 1024), false},  // 10.5 becomes 10
                 {size_t(11.5 * 1024 * 1024), true},   // 11.5 becomes 12
                 {size_t(10 * 1024 * 1024), false},
                 {0, false}};
    // Read while the files wait: the remote check has just compared the lists.
    std::optional<bool> exceeds;
    std::optional<uint64_t> size;
    engine::MessageBus::Subscribe("CHECK_HOTSEVEREND", std::function<void()>([&] {
                                      auto u =
                                          AssetUpdateManager::Instance()->GetUpdater("mainshell");
                                      exceeds = u->IsExceedSize();
                                      size = u->GetUpdateSize();
                                  }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        server = std::make_unique<lqtest::LocalServer>();
        QorSwitcherConfig config;
        config.cdn = server->url("/cdn/");
        Global::SetRemoteConfig(config);
        std::filesystem::remove_all(store_);
        AssetUpdateManager::Instance()->Clear();
        // The big file is listed (its size is what counts) but never served.
        Offer("mainshell", "1.1.0", {{"mainshell/a.txt", "alpha"}, {"mainshell/big.bin", {}}},
              {{"mainshell/big.bin", std::string(c.bytes, 'x')}});
        std::optional<bool> exceeds;
        std::optional<uint64_t> size;
        engine::MessageBus::Subscribe(
            "CHECK_HOTSEVEREND", std::function<void()>([&] {
                auto u = AssetUpdateManager::Instance()->GetUpdater("mainshell");
                exceeds = u->IsExceedSize();
                size = u->GetUpdateSize();
            }));
        InstallThenUpdate();
        ASSERT_TRUE(Step([&] { return exceeds.has_value(); }));
        EXPECT_EQ(*exceeds, c.exceeds);
        EXPECT_EQ(*size, c.bytes);
        ASSERT_TRUE(Step([&] {
            return std::find(messages.begin(), messages.end(), "UPDATE_FAIL") != messages.end();
        }));
        messages.clear();
    }
}

TEST_F(RemoteUpdateNetTest, ProgressMovesInsideAFileWhileItDownloads) {
    const std::string body(256 * 1024, 'b');
    Offer("mainshell", "1.1.0", {{"mainshell/a.txt", "alpha"}, {"mainshell/b.bin", body}});
    // The file's second half is held back until the test has seen progress inside it.
    std::atomic<bool> release{false};
    server->Get("/cdn/mainshell/b.bin", [&, body](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(
            body.size(), "application/octet-stream",
            [&, body](size_t offset, size_t, httplib::DataSink& sink) {
                const size_t half = body.size() / 2;
                if (offset < half) return sink.write(body.data(), half);
                while (!release && server->Sleep(std::chrono::milliseconds(2))) {
                }
                return sink.write(body.data() + offset, body.size() - offset);
            });
    });
    std::vector<AssetUpdaterDownloadInfo> progress;
    engine::MessageBus::Subscribe<AssetUpdaterDownloadInfo>(
        "UPDATE_PROGRESS", [&](const AssetUpdaterDownloadInfo& info) { progress.push_back(info); });
    InstallThenUpdate();
    ASSERT_TRUE(Step([&] {
        return std::any_of(progress.begin(), progress.end(), [](const auto& p) {
            return p.sizeProgress > 0.0f && p.sizeProgress < 1.0f;
        });
    }));
    release = true;
    ASSERT_TRUE(Step([&] { return !messages.empty() && messages.back() == "UPDATE_COMPLETE"; }));
    EXPECT_EQ(Read(store_ / "mainshell/b.bin"), body);
    const auto inside = std::find_if(progress.begin(), progress.end(), [](const auto& p) {
        return p.sizeProgress > 0.0f && p.sizeProgress < 1.0f;
    });
    EXPECT_LE(inside->sizeProgress, 0.5f);  // no more than the half sent so far
    for (auto p = progress.begin(); p + 1 != progress.end(); ++p)
        if ((p + 1)->downloaded == p->downloaded) {
            EXPECT_LE(p->sizeProgress, (p + 1)->sizeProgress);
        }
    EXPECT_EQ(inside->downloaded, 0);
    EXPECT_EQ(inside->total, 1);
}
