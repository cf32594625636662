/*
 * Runs FileUtil::DownloadSync against a local HTTP server and checks the request it hands back:
 * finished in each case, with the error value telling success, an HTTP failure and a give-up
 * apart.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/WebRequest.h"
#include "foundation/FileUtil.h"
#include "support/LocalServer.h"

using engine::WebRequestError;

TEST(FileUtilDownload, DownloadSyncReturnsTheFinishedRequest) {
    lqtest::LocalServer server;
    server.Get("/assetVersion.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("1.0.3", "text/plain");
    });
    auto www = FileUtil::DownloadSync(server.url("/assetVersion.txt"));
    ASSERT_TRUE(www);
    EXPECT_TRUE(www->isDone());
    EXPECT_EQ(www->error(), WebRequestError::None);
    EXPECT_EQ(www->text(), "1.0.3");

    // No handler is registered for this path, so the server answers 404; the request still counts
    // as done and carries HttpError.
    auto missing = FileUtil::DownloadSync(server.url("/none"));
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->error(), WebRequestError::HttpError);
}

TEST(FileUtilDownload, DownloadSyncGivesUpOnAServerThatNeverAnswers) {
    lqtest::LocalServer server;
    server.Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
        server.Sleep(std::chrono::seconds(30));
        res.set_content("late", "text/plain");
    });
    // The 0.3 limit runs out long before the handler's 30-second sleep ends, so the request ends
    // as Aborted and "late" never reaches its text.
    auto www = FileUtil::DownloadSync(server.url("/hang"), 0.3);
    ASSERT_TRUE(www);
    EXPECT_TRUE(www->isDone());
    EXPECT_EQ(www->error(), WebRequestError::Aborted);
    EXPECT_TRUE(www->text().empty());
    server.Stop();
}
