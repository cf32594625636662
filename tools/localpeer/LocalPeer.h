#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/LocalServer.h"

namespace localpeer {

// The game's servers on 127.0.0.1, for a maintainer who wants to watch the service layers work
// together: the backend (signed requests checked with the generated salt, answers shaped as the
// client reads them), the content location (catalogue, asset lists and packages, game info),
// the event collector (each batch decrypted with the generated key and kept) and the IP lookup.
// The secrets are generated per run and written only to the settings files it is asked for.
// Everything it receives is reported through the print hook, one line per request.
class LocalPeer {
public:
    struct Options {
        std::filesystem::path contentDir;  // the game's content folder (catalogue, lists)
        std::string applicationVersion;    // served as "Config/<version>.json"; any when empty
    };
    struct Secrets {
        std::string requestSalt;  // 3 characters, as the backend's salt
        std::string eventKey;     // 16 characters, the AES-128 key of the event uploads
        std::string ipLookupKey;
    };
    struct SignIn {
        std::string route;
        std::string action;
        bool signatureOk = false;
        nlohmann::ordered_json body;
    };
    struct Event {
        std::string route;  // "in-app-behavior", ...
        nlohmann::ordered_json record;
        nlohmann::ordered_json batch;  // the batch's common fields (all but "events")
    };

    explicit LocalPeer(Options options);
    ~LocalPeer();

    std::string url(const std::string& path = "") const { return server_.url(path); }
    const Secrets& secrets() const { return secrets_; }

    // Writes the backend, event and start-up settings files into `dir` (created) and answers
    // the environment that points the game at them.
    std::map<std::string, std::string> WriteSettings(const std::filesystem::path& dir) const;

    // Called with one line per request received (from the server's threads, one at a time).
    void SetPrint(std::function<void(const std::string&)> print);

    std::vector<SignIn> signIns() const;
    std::vector<Event> events() const;
    // Content paths answered with their file.
    std::vector<std::string> served() const;
    int refusedSignatures() const;

private:
    void ServeBackend(const std::string& base);
    void ServeContent();
    void ServeEvents(const std::string& base);
    void ServeIpLookup();
    void Print(const std::string& line);
    bool SignatureOk(const httplib::Request& req) const;
    nlohmann::ordered_json UserFor(const std::string& routeId, const nlohmann::json& body);

    Options options_;
    Secrets secrets_;
    lqtest::LocalServer server_;
    mutable std::mutex mutex_;
    std::function<void(const std::string&)> print_;
    std::vector<SignIn> signIns_;
    std::vector<Event> events_;
    std::vector<std::string> served_;
    std::map<std::string, nlohmann::ordered_json> users_;
    int nextUser_ = 1;
    int refused_ = 0;
};

}  // namespace localpeer
