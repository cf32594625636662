/*
 * Tests the archive download from request to unpacked file, with a local server as the resource
 * store and a temporary folder as the persistent data path. A helper fetches "Test.zip" by itself
 * once frames run, and further archives are requested through Download, which turns the callback
 * into a returned outcome. Nothing moves forward without frames, so each wait goes through
 * RunUntil. The archives come from MakeZip, and the results are read back from the "Zip" folder
 * below the data path.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "debug/DebugToolSettings.h"
#include "debug/DownloadHelper.h"
#include "debug/ZipTestArchive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/Application.h"
#include "support/LocalServer.h"

namespace fs = std::filesystem;

namespace {

// Serve adds the archive name to this route, so "Test.zip" is answered at
// "/resources/Lacquerly/test/Test.zip".
constexpr const char* kArchiveRoute = "/resources/Lacquerly/test/";

// The archive download against a local resource store.
class DownloadHelperNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Lifecycle::DestroyAll();
        host_ = &Host();
        // The test's name makes the folder its own, so files unpacked by one test cannot satisfy
        // the checks of another.
        dir_ = fs::temp_directory_path() /
               ("lq-download-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted earlier run may have left, since TearDown would not have run
        // then.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Application::SetPersistentDataPath(dir_.string());
        DebugToolSettings::Values settings;
        settings.resource_base_url = server_.url();
        DebugToolSettings::SetForTests(settings);
    }
    void TearDown() override {
        engine::Lifecycle::DestroyAll();
        DebugToolSettings::SetForTests({});
        fs::remove_all(dir_);
    }
    void Serve(const std::string& name, std::string body) {
        // The body is copied into the handler, which answers long after this call has returned.
        server_.Get(kArchiveRoute + name, [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "application/zip");
        });
    }
    // A helper on an object of its own; its start fetches "Test.zip".
    DownloadHelper* MakeHelper() {
        engine::GameObject* go = engine::GameObject::Create("DownloadHelper");
        return go->AddComponent<DownloadHelper>();
    }
    // Frames until `done` or 5 s of wall time; the peer answers in real time.
    bool RunUntil(const std::function<bool()>& done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            host_->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    static engine::HeadlessHost& Host() {
        static engine::HeadlessHost host;
        return host;
    }

    struct Outcome {
        bool success;
        std::string text;
    };
    // Empty when the handler was not called within the 5 s of RunUntil, so callers can tell a
    // missing answer from a reported failure.
    std::optional<Outcome> Download(DownloadHelper* helper, const std::string& name) {
        std::optional<Outcome> outcome;
        helper->DownloadZip(name, [&](bool ok, const std::string& text) { outcome = {ok, text}; });
        RunUntil([&] { return outcome.has_value(); });
        return outcome;
    }

    lqtest::LocalServer server_;
    engine::HeadlessHost* host_ = nullptr;
    fs::path dir_;
    engine::LogCapture log_;
};

TEST_F(DownloadHelperNetTest, StartFetchesTheTestArchiveAndLogsTheFolder) {
    // The folder entry "a/" comes before the file inside it; the next test shows that the file
    // alone is not enough.
    Serve("Test.zip", lqtest::MakeZip({{"a/", ""}, {"a/b.txt", "hello"}}));
    MakeHelper();
    const std::string folder = DownloadHelper::ExtractionFolder();
    EXPECT_EQ(folder, dir_.string() + "/Zip/");
    // The folder is logged at error level, and the line marks the end of the extraction, so the
    // file is read only after it.
    ASSERT_TRUE(RunUntil([&] { return log_.Contains(folder, engine::LogLevel::Error); }));
    EXPECT_EQ(lqtest::ReadFile(dir_ / "Zip/a/b.txt"), "hello");
    ASSERT_EQ(server_.receivedCount(), 1u);
    EXPECT_EQ(server_.received()[0].path, "/resources/Lacquerly/test/Test.zip");
}

TEST_F(DownloadHelperNetTest, FailuresReachTheHandlerAsFalse) {
    Serve("Test.zip", lqtest::MakeZip({{"t.txt", "t"}}));
    Serve("Garbage.zip", "<html>not an archive</html>");
    Serve("NoFolder.zip", lqtest::MakeZip({{"a/b.txt", "B"}}));
    DownloadHelper* helper = MakeHelper();
    // Three ways to fail: no route for the name, a body that is no archive, and an archive whose
    // "a/b.txt" has no entry for the folder "a/". The first reports the HTTP status, the other two
    // the extraction.
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {
        {"Missing.zip", "404"},
        {"Garbage.zip", "extraction failed"},
        {"NoFolder.zip", "extraction failed"},
    };
    for (const Case& c : cases) {
        auto outcome = Download(helper, c.name);
        ASSERT_TRUE(outcome) << c.name;
        EXPECT_FALSE(outcome->success) << c.name;
        EXPECT_NE(outcome->text.find(c.text), std::string::npos) << c.name << ": " << outcome->text;
    }
    // The failed extraction must not have created the missing folder and the file on its own.
    EXPECT_FALSE(fs::exists(dir_ / "Zip/a/b.txt"));
}

TEST_F(DownloadHelperNetTest, AnUnreachableStoreReportsTheNetworkError) {
    DebugToolSettings::Values settings;
    {
        // The server lives only inside this block. Its address outlasts it in the settings, so the
        // later request meets a port where it no longer listens.
        lqtest::LocalServer gone;
        settings.resource_base_url = gone.url();
    }
    DebugToolSettings::SetForTests(settings);
    Serve("Test.zip", "");
    DownloadHelper* helper = MakeHelper();
    auto outcome = Download(helper, "Other.zip");
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->success);
    EXPECT_FALSE(outcome->text.empty());
}

TEST_F(DownloadHelperNetTest, TheArchivePasswordComesFromTheSettings) {
    // Without AES-256 support for encrypting (the 1), libzip could not build the locked archive.
    if (!zip_encryption_method_supported(ZIP_EM_AES_256, 1)) GTEST_SKIP() << "libzip without AES";
    Serve("Test.zip", "");
    Serve("Locked.zip", lqtest::MakeZip({{"s.txt", "secret"}}, "store-pass"));
    DownloadHelper* helper = MakeHelper();
    // No password is set yet, so the same archive must fail here and open below; only the settings
    // change between the two calls.
    EXPECT_FALSE(Download(helper, "Locked.zip")->success);
    // Starts from the current values, because a fresh Values would lose the address of the local
    // store set in SetUp.
    DebugToolSettings::Values settings = DebugToolSettings::Current();
    settings.test_archive_password = "store-pass";
    DebugToolSettings::SetForTests(settings);
    auto outcome = Download(helper, "Locked.zip");
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->success);
    EXPECT_EQ(lqtest::ReadFile(dir_ / "Zip/s.txt"), "secret");
    // The password must not show up in the log, on the failed attempt or on the successful one.
    EXPECT_FALSE(log_.Contains("store-pass"));
}

}  // namespace
