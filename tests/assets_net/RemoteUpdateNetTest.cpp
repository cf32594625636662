#include <gtest/gtest.h>

#include "../assets/PackageFixture.h"
#include "analytics/EventLogger.h"
#include "analytics/IEventLogger.h"
#include "assets/SimpleAssetUpdater.h"
#include "backend/QorConfigCache.h"
#include "engine/platform/WebRequest.h"
#include "foundation/ThreadManager.h"
#include "startup/Env.h"
#include "startup/Global.h"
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
            engine::MessageBus::Subscribe(name, std::function<void()>([this, n = std::string(name)] {
                                              messages.push_back(n);
                                          }));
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
        AppPackage("mainshell", "1.0.0", {{"mainshell/a.txt", "alpha"}, {"mainshell/b.txt", "beta"}});
        RunPass();
        ASSERT_TRUE(completed);
        // The remote lists first, as the hot-update entry reads them.
        bool listsRead = false;
        engine::Routines::Start(ThreadManager::Instance(),
                                AssetUpdateManager::Instance()->GetHotUpdateInfo(
                                    [&listsRead] { listsRead = true; }));
        ASSERT_TRUE(Step([&] { return listsRead; }));
        messages.clear();
        AssetUpdateManager::Instance()->GetUpdater("mainshell")->Update();
    }

    std::unique_ptr<lqtest::LocalServer> server = std::make_unique<lqtest::LocalServer>();
    std::vector<std::string> events;
};

}  // namespace

TEST_F(RemoteUpdateNetTest, ChangedFilesAreDownloadedCheckedAndRecorded) {
    Offer("mainshell", "1.1.0",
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
    server->Get("/cdn/absent.orvane3d", [](const httplib::Request&, httplib::Response& res) {
        res.status = 404;
    });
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
