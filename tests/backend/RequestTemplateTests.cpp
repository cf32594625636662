/*
 * Tests what happens to a request before it is sent: the configuration guards, the body signature
 * and the shared headers, along with the text form of errors. The expected signatures are computed
 * here with OpenSSL, apart from the code under test. The transport, the base configuration and the
 * backend settings are shared by the process, so tests that depend on their starting state reset
 * or set them first.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "services/backend/NetworkError.h"
#include "services/backend/NetworkExtensions.h"
#include "services/backend/NetworkManager.h"
#include "services/backend/QorAPIBaseHelper.h"
#include "services/backend/QorBackendSettings.h"
#include "services/backend/QorClientRequest.h"
#include "engine/platform/Application.h"

namespace {

// Returns the digest as 32 lower-case hex digits, the form in which the signature is compared and
// also fed into the second round.
std::string Md5(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), out, &len, EVP_md5(), nullptr);
    char buf[3];
    std::string s;
    for (unsigned i = 0; i < len; ++i) {
        // The zero padding matters: byte 0x0a must give "0a", since a bare "a" would shorten the
        // text and change the signature. The buffer holds two digits and the terminator.
        snprintf(buf, sizeof buf, "%02x", out[i]);
        s += buf;
    }
    return s;
}

struct PingOperation : QorAPIOperation {
    static constexpr const char* RequestName = "PingOperation";
    PingOperation() {
        route = "/ping/no_user_id";
        method = "POST";
    }
};

}  // namespace

TEST(NetworkErrorTest, PrintsStateNameCodeAndMessage) {
    // The last row is a default-made error: state Unknown, code 0 and nothing after "msg:".
    const std::pair<NetworkError, std::string> cases[] = {
        {{ErrorState::Aborted, 0, "Request Aborted!"},
         "Req State:Aborted, Code:0, msg:Request Aborted!"},
        {{ErrorState::Error, 404, "Not Found:x"}, "Req State:Error, Code:404, msg:Not Found:x"},
        {{ErrorState::ConnectionTimedOut, 0, "Connection Timed Out!"},
         "Req State:ConnectionTimedOut, Code:0, msg:Connection Timed Out!"},
        {{}, "Req State:Unknown, Code:0, msg:"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(error.ToString(), text);
}

TEST(SignatureTest, IsTheMd5OfTheBodyFollowedByTheSaltsMd5) {
    // Known vector: MD5("abc") is fixed by RFC 1321.
    EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    const std::string body = R"({"platform":"android","timestamp":1700000000000})";
    // What follows the body is the salt's digest as hex text, neither the salt itself nor the 16
    // raw bytes.
    const std::string expected = Md5(body + "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(NetworkExtensions::MD5EncrptWithSand(body, "abc"), expected);

    QorBackendSettings::Values v;
    v.request_salt = "abc";
    QorBackendSettings::SetForTests(v);
    // The overload without a salt takes it from the backend settings, so these must be set before
    // the call.
    EXPECT_EQ(NetworkExtensions::MD5EncrptWithSand(body), expected);
    // A single added space changes the signature, so the text that is signed must be, byte for
    // byte, the text that is sent.
    EXPECT_NE(NetworkExtensions::MD5EncrptWithSand(body + " "), expected);
    // Signing replaces the whole query: "old=1" is dropped and accesskey is the only parameter
    // left.
    EXPECT_EQ(NetworkExtensions::Encrpt("https://h/v2/r?old=1", body),
              "https://h/v2/r?accesskey=" + expected);
    EXPECT_EQ(QorClientRequestBase::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(RequestTemplateTest, ConfigurationGuardsThrowBeforeAnythingIsSent) {
    // The first guard fires only while no base information is configured, so anything an earlier
    // test set has to go.
    NetworkManager::ResetForTests();
    QorAPIBaseHelper::ResetForTests();
    QorClientRequest<PingOperation, QorAPIInput, QorAPIOutput> request;
    bool called = false;
    auto ok = [&](const QorAPIOutput&) { called = true; };
    auto fail = [&](const NetworkError&) { called = true; };
    try {
        request.Request(ok, fail);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "QorNewwork: Client Name must be configured");
    }
    QorAPIBaseInfo info;
    info.qor_client_name = "";  // an empty name passes
    QorAPIBaseHelper::ConfigAPIBaseInfo(info);
    // The client name now passes its guard, so the emptied API is what the second guard meets.
    request.API.reset();
    try {
        request.Request(ok, fail);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "QorNewwork: QorAPI is a must before sending request");
    }
    // A guard failure reaches the caller as an exception only; neither callback runs.
    EXPECT_FALSE(called);
    EXPECT_EQ(NetworkManager::Instance().inFlightCount(), 0u);
    QorAPIBaseHelper::ResetForTests();
}

TEST(RequestTemplateTest, ConstructionReplacesTheSharedHeaders) {
    NetworkManager::ResetForTests();
    // This header must be gone afterwards, which shows that the table is replaced and not merged.
    NetworkManager::Instance().ConfigHTTPHeader(NetworkManager::HeaderTable{{"X-Old", "1"}});
    // The identifier and version must be set before the request is constructed, because its
    // constructor builds the headers from them.
    engine::Application::SetIdentifier("com.a.b");
    engine::Application::SetVersion("9.9");
    QorClientRequest<PingOperation, QorAPIInput, QorAPIOutput> request;
    auto headers = NetworkManager::Instance().headers();
    ASSERT_TRUE(headers);
    EXPECT_EQ(*headers, (NetworkManager::HeaderTable{{"Content-Type", "application/json"},
                                                     {"Platform", "android"},
                                                     {"BundleID", "com.a.b"},
                                                     {"Client-Version", "9.9"}}));
    QorJsonValue j = QorJson::ToJson(request.API->input);
    // An input without fields of its own still carries four common values, platform first.
    EXPECT_EQ(j.size(), 4u);
    EXPECT_EQ(j.begin().key(), "platform");
}
