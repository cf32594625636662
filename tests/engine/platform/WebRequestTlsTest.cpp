/*
 * Starts a local HTTPS server with a certificate made on the spot and checks that a request to it
 * fails without handing over the body. Certificate and key pass through PEM files in a temporary
 * folder, because the server is constructed from file paths. The server listens on its own thread,
 * so the test waits until it is running before sending, then stops it and joins the thread before
 * looking at the result.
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

namespace engine {
namespace {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
bool WriteSelfSignedCertificate(const std::string& certFile, const std::string& keyFile) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from one hour ago to one hour ahead, so the dates give no ground for refusal.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer equals subject and the signature below uses the certificate's own key, which is
        // what makes it self-signed.
        X509_set_issuer_name(cert, name);
        ok = X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* c = std::fopen(certFile.c_str(), "w");
        FILE* k = std::fopen(keyFile.c_str(), "w");
        ok = c && k && PEM_write_X509(c, cert) &&
             PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
        if (c) std::fclose(c);
        if (k) std::fclose(k);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

// A server whose certificate nobody vouches for must not be talked to.
TEST(WebRequestTlsTest, UntrustedCertificatesAreRefused) {
    TempFolder folder;
    const std::string cert = (folder / "cert.pem").string(), key = (folder / "key.pem").string();
    ASSERT_TRUE(WriteSelfSignedCertificate(cert, key));
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.set_keep_alive_max_count(1);
    server.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("should not be read", "text/plain");
    });
    // Bound before the thread starts, so the port is known here and the URL can be built from it.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    LogCapture quiet;
    auto request = WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/");
    request->SendBlocking(10);
    server.stop();
    serving.join();

    EXPECT_EQ(request->error(), WebRequestError::ConnectionFailed) << request->errorMessage();
    // The text is checked too, since the error code alone could also fit a server that was never
    // reached.
    EXPECT_NE(request->errorMessage().find("certificate"), std::string::npos)
        << request->errorMessage();
    EXPECT_EQ(request->text(), "");
}

}  // namespace
}  // namespace engine
