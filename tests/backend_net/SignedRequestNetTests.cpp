#include <openssl/evp.h>

#include "BackendNetFixture.h"
#include "services/backend/QorClientRequest.h"

namespace {

// MD5 as lower-case hex, computed here without the code under test.
std::string Md5(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), out, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string s;
    for (unsigned i = 0; i < len; ++i) {
        s += hex[out[i] >> 4];
        s += hex[out[i] & 15];
    }
    return s;
}

struct EchoOperation : QorAPIOperation {
    static constexpr const char* RequestName = "EchoOperation";
    EchoOperation() {
        route = "/echo/no_user_id";
        method = "POST";
    }
};
struct FetchOperation : QorAPIOperation {
    static constexpr const char* RequestName = "FetchOperation";
    FetchOperation() {
        route = "/fetch/u1?event_id=E1";
        method = "GET";
    }
};
struct EchoInput : QorAPIInput {
    std::optional<std::string> action;
    std::int64_t amount = 0;
    void Write(QorJsonValue& j) const {
        WriteCommon(j);
        QorJson::Put(j, "action", action);
        QorJson::Put(j, "amount", amount);
    }
    void Read(const QorJsonValue&) {}
};
struct EchoOutput : QorAPIOutput {
    std::optional<std::string> answer;
    std::int32_t coins = 0;
    void Write(QorJsonValue&) const {}
    void Read(const QorJsonValue& j) {
        QorJson::Get(j, "answer", answer);
        QorJson::Get(j, "coins", coins);
    }
};

struct Outcome {
    std::optional<EchoOutput> output;
    std::optional<NetworkError> error;
    bool done() const { return output || error; }
};

template <class Op>
std::string Send(Outcome& o, std::function<void(EchoInput&)> fill = nullptr) {
    QorClientRequest<Op, EchoInput, EchoOutput> request;
    if (fill) fill(request.API->input);
    return request.Request([&o](const EchoOutput& out) { o.output = out; },
                           [&o](const NetworkError& e) { o.error = e; });
}

}  // namespace

using SignedRequestNetTest = BackendNetTest;

TEST_F(SignedRequestNetTest, ServerChecksTheSignatureOverTheExactBody) {
    server.Post(
        "/prod/v2/echo/no_user_id", [](const httplib::Request& req, httplib::Response& res) {
            std::string expected = Md5(req.body + Md5(kSalt));
            if (req.get_param_value("accesskey") != expected) {
                res.status = 403;
                return;
            }
            res.set_content(R"({"answer":"signed","coins":7,"extra":[1,2]})", "application/json");
        });
    Outcome o;
    Send<EchoOperation>(o, [](EchoInput& in) {
        in.action = "sign_in";
        in.amount = 5;
    });
    ASSERT_TRUE(PumpUntil([&] { return o.done(); }));
    ASSERT_TRUE(o.output) << o.error->ToString();
    EXPECT_EQ(o.output->answer, "signed");
    EXPECT_EQ(o.output->coins, 7);

    auto rec = server.received();
    ASSERT_EQ(rec.size(), 1u);
    const auto& r = rec[0];
    EXPECT_EQ(r.target, "/prod/v2/echo/no_user_id?accesskey=" + Md5(r.body + Md5(kSalt)));
    auto body = nlohmann::ordered_json::parse(r.body);
    std::vector<std::string> keys;
    for (auto it = body.begin(); it != body.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"platform", "bundle_id", "client_version",
                                              "timestamp", "action", "amount"}));
    EXPECT_EQ(body["platform"], "android");
    EXPECT_EQ(body["bundle_id"], "com.test.lacquerly");
    EXPECT_EQ(body["client_version"], "2.3.4");
    EXPECT_TRUE(body["timestamp"].is_number_integer());
    EXPECT_EQ(r.headers.find("Platform")->second, "android");
    EXPECT_EQ(r.headers.find("BundleID")->second, "com.test.lacquerly");
    EXPECT_EQ(r.headers.find("Client-Version")->second, "2.3.4");
    EXPECT_EQ(r.headers.find("Content-Type")->second, "application/json");
}

TEST_F(SignedRequestNetTest, WrongSaltIsRefusedByTheServer) {
    server.Post(
        "/prod/v2/echo/no_user_id", [](const httplib::Request& req, httplib::Response& res) {
            res.status = req.get_param_value("accesskey") == Md5(req.body + Md5(kSalt)) ? 200 : 403;
            res.set_content("{}", "application/json");
        });
    QorBackendSettings::Values values;
    values.request_salt = "xyz";
    QorBackendSettings::SetForTests(values);
    Outcome o;
    Send<EchoOperation>(o);
    ASSERT_TRUE(PumpUntil([&] { return o.done(); }));
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->code, 403);
}

TEST_F(SignedRequestNetTest, GetKeepsItsQueryAndIsNotSignedAndDebugPicksTheDevelopmentServer) {
    server.Get("/dev/v2/fetch/u1", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"answer":"dev"})", "application/json");
    });
    QorAPIBaseHelper::InDebugMode = [] { return true; };
    Outcome o;
    Send<FetchOperation>(o);
    ASSERT_TRUE(PumpUntil([&] { return o.done(); }));
    ASSERT_TRUE(o.output);
    EXPECT_EQ(o.output->answer, "dev");
    auto rec = server.received();
    ASSERT_EQ(rec.size(), 1u);
    EXPECT_EQ(rec[0].target, "/dev/v2/fetch/u1?event_id=E1");
    EXPECT_TRUE(rec[0].body.empty());
}

TEST_F(SignedRequestNetTest, AnswersThatDoNotFitTheRecordReachTheFailureCallback) {
    const std::pair<std::string, std::string> answers[] = {
        {"garbage", "<html>not json</html>"},
        {"array", "[1,2,3]"},
        {"wrongkind", R"({"answer":"x","coins":"many"})"},
        {"truncated", R"({"answer":"x","co)"},
    };
    for (const auto& [name, body] : answers) {
        SCOPED_TRACE(name);
        server.Get("/prod/v2/fetch/u1", [body](const httplib::Request&, httplib::Response& res) {
            res.set_content(body, "text/html");
        });
        Outcome o;
        Send<FetchOperation>(o);
        ASSERT_TRUE(PumpUntil([&] { return o.done(); }));
        EXPECT_FALSE(o.output);
        ASSERT_TRUE(o.error);
        EXPECT_EQ(o.error->state, ErrorState::Error);
        EXPECT_EQ(o.error->code, 200);
    }
}

TEST_F(SignedRequestNetTest, TransportFailuresArePassedOnAndReportedToTheHook) {
    server.Get("/prod/v2/fetch/u1", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("down", "text/plain");
    });
    std::vector<std::string> hook;
    QorNetworkEventHelper::EventLogger = [&](const std::string& e, const std::string& k,
                                             const std::string& v) {
        hook.push_back(e + "|" + k + "|" + v);
    };
    Outcome o;
    Send<FetchOperation>(o);
    ASSERT_TRUE(PumpUntil([&] { return o.done(); }));
    QorNetworkEventHelper::EventLogger = nullptr;
    ASSERT_TRUE(o.error);
    EXPECT_EQ(o.error->code, 500);
    EXPECT_EQ(o.error->message, "Internal Server Error:down");
    ASSERT_EQ(hook.size(), 1u);
    EXPECT_EQ(hook[0],
              "network_request|result|FetchOperation-Req State:Error, Code:500, "
              "msg:Internal Server Error:down");
}
