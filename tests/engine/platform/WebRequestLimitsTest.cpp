/*
 * Runs WebRequest against local HTTP and HTTPS servers to check what it refuses to take: bodies
 * over a size cap, encodings it didn't ask for, and addresses or redirects that lead away from
 * http and https. The fixture registers one route for each kind of unwelcome answer. Most tests
 * send with a blocking call and then read the error, message and text from the request. The HTTPS
 * test makes its own certificate and runs a second server on a thread.
 */
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <httplib.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <thread>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/WebRequest.h"
#include "support/LocalServer.h"

namespace engine {
namespace {

// One megabyte of zeros, gzip compressed to about a kilobyte.
std::string GzipBomb() {
    // Both literals contain zero bytes, so their lengths are given explicitly. In all 25 + 1016 +
    // 10 = 1051 bytes go over the wire.
    return std::string(
               "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\xed\xc1\x31\x01\x00\x00\x00\xc2"
               "\xa0\xf5\x4f\x6d\x08\x5f\xa0",
               25) +
           std::string(1016, '\0') + std::string("\x3e\x03\x1c\xea\x38\xa7\x00\x00\x10\x00", 10);
}

// Sends with a limit of 20 seconds and hands the same request back, so a call can be wrapped
// around WebRequest::Get.
std::shared_ptr<WebRequest> Fetch(std::shared_ptr<WebRequest> request) {
    request->SendBlocking(20);
    return request;
}

class WebRequestLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'b'), "text/plain");
        });
        server.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
            // No length given up front: the cap is met while the body arrives.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string chunk(1000, 's');
                // Five chunks of 1000 add up to the same 5000 bytes as /big, so both routes share
                // the same caps.
                for (int i = 0; i < 5; ++i) sink.write(chunk.data(), chunk.size());
                sink.done();
                return true;
            });
        });
        server.Get("/bomb", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Content-Encoding", "gzip");
            res.set_content(GzipBomb(), "application/json");
        });
        server.Get("/brotli", [](const httplib::Request&, httplib::Response& res) {
            // Sent whatever the client offered, as a server that ignores Accept-Encoding would do.
            res.set_header("Content-Encoding", "br");
            res.set_content("\x0b\x02\x80hello\x03", "text/plain");
        });
        server.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/x");
        });
    }
    void TearDown() override { server.Stop(); }

    lqtest::LocalServer server;
    LogCapture log;
};

TEST_F(WebRequestLimitsTest, AnswersOverTheCapFailAndKeepNothing) {
    struct Case {
        const char* path;
        std::uint64_t cap;
        bool ok;
    };
    // The cap itself is still allowed: 5000 bytes pass a cap of 5000 and fail one of 4999. /bomb
    // decodes to 1 << 20 = 1048576 bytes, so it just fits the first cap, while its 1051 compressed
    // bytes would slip under 100000 if those were counted.
    const Case cases[] = {
        {"/big", 5000, true},      {"/big", 4999, false},
        {"/stream", 5000, true},   {"/stream", 4999, false},
        {"/bomb", 1u << 20, true}, {"/bomb", 100000, false},  // the cap is on the decoded body
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.cap));
        auto r = WebRequest::Get(server.url(c.path));
        r->SetMaxAnswerBytes(c.cap);
        Fetch(r);
        if (c.ok) {
            EXPECT_EQ(r->error(), WebRequestError::None) << r->errorMessage();
            EXPECT_LE(r->text().size(), c.cap);
            // 5000 is the smallest body of the three routes, so this holds for each passing case
            // and rules out a cut answer.
            EXPECT_GE(r->text().size(), 5000u);
        } else {
            EXPECT_EQ(r->error(), WebRequestError::ConnectionFailed);
            EXPECT_NE(r->errorMessage().find("larger than"), std::string::npos)
                << r->errorMessage();
            // Part of a streamed body may have arrived before the cap was hit; none of it may stay
            // readable.
            EXPECT_TRUE(r->text().empty());
        }
    }
    // 8 << 20 is 8388608 bytes and 512 << 20 is 536870912, which still fits a 32-bit unsigned
    // value.
    EXPECT_EQ(WebRequest::MaxAnswerBytes(WebRequestKind::Api), 8u << 20);
    EXPECT_EQ(WebRequest::MaxAnswerBytes(WebRequestKind::Download), 512u << 20);
    auto api = WebRequest::Get(server.url("/big"));
    // Choosing the kind is enough to set the cap; the request is never sent.
    api->SetKind(WebRequestKind::Api);
    EXPECT_EQ(api->maxAnswerBytes(), 8u << 20);
}

TEST_F(WebRequestLimitsTest, OnlyAskedForEncodingsAreTaken) {
    auto r = Fetch(WebRequest::Get(server.url("/brotli")));
    EXPECT_EQ(r->error(), WebRequestError::ConnectionFailed);
    EXPECT_NE(r->errorMessage().find("'br' is not accepted"), std::string::npos)
        << r->errorMessage();
    EXPECT_TRUE(r->text().empty());
    // Looks at the request as the server saw it, to check that the offer matches what is accepted.
    const auto sent = server.received();
    ASSERT_FALSE(sent.empty());
    auto accept = sent.back().headers.find("Accept-Encoding");
    ASSERT_NE(accept, sent.back().headers.end());
    EXPECT_EQ(accept->second, "gzip, deflate");
}

// Network requests reach http and https only: neither an address nor a redirect
// leads to a local file or another protocol. The game's own file:// reads stay possible.
TEST_F(WebRequestLimitsTest, OnlyHttpAndHttpsAreFetchedAndRedirectsStayThere) {
    TempFolder folder;
    TempFolder::WriteFile(folder / "own.txt", "mine");
    const std::string own = "file://" + (folder / "own.txt").string();
    struct Case {
        std::string url;
        WebRequestKind kind;
        bool ok;
    };
    const Case cases[] = {
        {own, WebRequestKind::Default, true},
        {own, WebRequestKind::Api, false},
        {own, WebRequestKind::Download, false},
        {"ftp://127.0.0.1/x", WebRequestKind::Default, false},
        {"gopher://127.0.0.1/x", WebRequestKind::Default, false},
        {"dict://127.0.0.1/x", WebRequestKind::Default, false},
        {"", WebRequestKind::Default, false},
        {server.url("/to-file"), WebRequestKind::Default, false},
        {server.url("/to-ftp"), WebRequestKind::Default, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto r = WebRequest::Get(c.url);
        // The kind decides about file addresses: Default may read them, Api and Download may not.
        r->SetKind(c.kind);
        Fetch(r);
        EXPECT_EQ(r->error() == WebRequestError::None, c.ok) << r->errorMessage();
        if (c.ok) {
            EXPECT_EQ(r->text(), "mine");
        } else {
            // When a redirect is refused, the 302 answer itself may have been kept, so some text
            // is allowed in that case only.
            EXPECT_TRUE(r->text().empty() || r->responseCode() == 302) << r->text();
            EXPECT_EQ(r->text().find("localhost"), std::string::npos);
        }
    }
    // The refusal reaches callbacks like any failure.
    bool delivered = false;
    auto async = WebRequest::Get("ftp://127.0.0.1/x");
    async->OnCompleted([&](WebRequest& r) {
        delivered = true;
        EXPECT_EQ(r.error(), WebRequestError::ConnectionFailed);
    });
    async->Send();
    // The bound of 100 polls makes a lost callback fail the test instead of hanging it.
    for (int i = 0; i < 100 && !delivered; ++i) WebRequest::Poll(10);
    EXPECT_TRUE(delivered);
}

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
bool WriteCertificate(const std::string& certFile, const std::string& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        // Versions count from zero, so 2 means X.509 version 3, the one that allows extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 7);
        // Valid from an hour ago until an hour from now, so the current time lies well inside.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, as a self-signed certificate requires.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // The address is also given as a subject alternative name, where TLS clients look for the
        // host they connect to.
        X509_EXTENSION* san =
            X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1");
        ok = san && X509_add_ext(cert, san, -1);
        // X509_add_ext stores a copy, so this one has to be freed here; freeing null does nothing.
        X509_EXTENSION_free(san);
        // Signing comes last because the signature covers all the fields set above.
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* c = std::fopen(certFile.c_str(), "w");
        FILE* k = std::fopen(keyFile.c_str(), "w");
        // No cipher is passed, so the key is written unencrypted and the server can load it
        // without a password.
        ok = c && k && PEM_write_X509(c, cert) &&
             PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
        // Either file may have failed to open, so each is closed on its own.
        if (c) std::fclose(c);
        if (k) std::fclose(k);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

// A redirect from https never steps down to plain http: the plain server is never asked.
TEST_F(WebRequestLimitsTest, HttpsIsNeverDowngradedByARedirect) {
    TempFolder folder;
    const std::string cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
    ASSERT_TRUE(WriteCertificate(cert, key));
    httplib::SSLServer tls(cert.c_str(), key.c_str());
    ASSERT_TRUE(tls.is_valid());
    const std::string plain = server.url("/big");
    tls.Get("/down",
            [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(plain); });
    // This redirect stays on the same https server. It shows that redirects do work there, so the
    // failure of /down is due to its target.
    tls.Get("/across",
            [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/here"); });
    tls.Get("/here", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("secure", "text/plain");
    });
    // Binding before the thread starts makes the port known here, while the system picks a free
    // one.
    const int port = tls.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Applies to WebRequest as a whole and not to one request, so it is set again right after the
    // two fetches.
    WebRequest::SetTrustedCertificates(cert);
    const std::string base = "https://127.0.0.1:" + std::to_string(port);

    auto across = Fetch(WebRequest::Get(base + "/across"));
    auto down = Fetch(WebRequest::Get(base + "/down"));
    WebRequest::SetTrustedCertificates("");
    // Stopping makes listen_after_bind return, so the join can finish. The checks come afterwards
    // because leaving the test with the thread still joinable would end the whole program.
    tls.stop();
    serving.join();

    EXPECT_EQ(across->error(), WebRequestError::None) << across->errorMessage();
    EXPECT_EQ(across->text(), "secure");
    EXPECT_EQ(down->error(), WebRequestError::ConnectionFailed) << down->errorMessage();
    EXPECT_TRUE(down->text().empty() || down->responseCode() == 302);
    // The real proof: the plain server saw no request at all, whatever the client reported.
    EXPECT_EQ(server.receivedCount(), 0u);
}

}  // namespace
}  // namespace engine
