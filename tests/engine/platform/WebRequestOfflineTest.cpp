// Addresses in ".invalid" name no server (the game's built-in placeholders): such a request is
// not sent and fails on the next poll, the same way on every run, without a warning.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"

using namespace engine;

TEST(WebRequestOffline, AnAddressThatNamesNoServerFailsOnTheNextPollWithoutAWarning) {
    LogCapture capture;
    for (const char* url : {"https://cdn.lacquerly.invalid/resources/a.json",
                            "http://user@API.EXAMPLE.INVALID:8080/x?y=1"}) {
        SCOPED_TRACE(url);
        auto request = WebRequest::Get(url);
        int calls = 0;
        request->OnCompleted([&](WebRequest& r) {
            ++calls;
            EXPECT_EQ(r.error(), WebRequestError::ConnectionFailed);
            EXPECT_EQ(r.errorMessage(), "offline: no server address is set");
        });
        request->Send();
        EXPECT_EQ(calls, 0);  // never inside Send
        WebRequest::Poll(0);
        EXPECT_EQ(calls, 1);
    }
    auto blocking = WebRequest::Get("https://x.invalid/");
    blocking->SendBlocking(1.0);
    EXPECT_EQ(blocking->errorMessage(), "offline: no server address is set");
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}
