/*
 * Answers the game's backend, content, event and IP lookup requests over HTTP, checking signed or
 * encrypted ones against secrets drawn in the constructor. WriteSettings puts those same secrets
 * and the matching URLs into the client's settings files, so both sides agree. Handlers note what
 * arrived in the shared records and users_ under mutex_, and the accessors copy them out under the
 * same lock. Print takes that lock too, so a handler must release it before calling Print, or copy
 * the hook and call it directly.
 */
#include "LocalPeer.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "support/EventTestCrypto.h"

namespace localpeer {

namespace {

// Each byte becomes two lowercase digits with its leading zero kept, so 10 gives "0a" and an MD5
// digest always gives 32 characters. SignatureOk compares this text exactly, so the case and the
// padding matter.
std::string Md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr);
    std::string hex;
    char byte[3];
    for (unsigned int i = 0; i < size; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", digest[i]);
        hex += byte;
    }
    return hex;
}

// `length` characters of letters and digits from the system's random source.
std::string RandomText(size_t length) {
    static constexpr char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::vector<unsigned char> bytes(length);
    // RAND_bytes returns 1 on success. Any other result throws, which makes the LocalPeer
    // constructor fail instead of running with predictable secrets.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
        throw std::runtime_error("no random bytes for the peer's secrets");
    std::string out;
    // The array's size counts the terminating null, hence the minus one: 63 - 1 = 62 characters. A
    // byte of 62 wraps round to 'a', and 255 gives index 7, 'h'.
    for (unsigned char b : bytes) out += kAlphabet[b % (sizeof kAlphabet - 1)];
    return out;
}

std::int64_t UtcSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Only a file that cannot be opened gives nullopt. An empty file gives an empty string, which
// ServeContent answers as content and not as a 404.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A content path the peer may answer: plain relative parts, no "." or "..".
bool PlainRelative(const std::string& path) {
    // Joining an absolute path to contentDir would discard contentDir, so a leading slash is
    // refused before the parts are looked at. The loop then refuses "a/../b" for its ".." and
    // "a//b" for its empty middle part.
    if (path.empty() || path.front() == '/') return false;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos)
            return false;
    return true;
}

void WriteJson(const std::filesystem::path& path, const nlohmann::ordered_json& j) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << j.dump(2) << "\n";
    if (!out) throw std::runtime_error("cannot write " + path.string());
    // By default permissions() replaces the whole mode, so only the owner's read and write bits
    // remain on a file that may hold secrets.
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Follows the keys down through nested objects for the log line, giving "-" as soon as one is
// missing or its parent is not an object. Strings come out without quotes, and other values as
// JSON text, so a number 5 gives "5".
std::string Brief(const nlohmann::json& body, std::initializer_list<const char*> path) {
    const nlohmann::json* at = &body;
    for (const char* key : path) {
        // The check must come before the lookup: on a const json, operator[] with a missing key is
        // undefined behaviour.
        if (!at->is_object() || !at->contains(key)) return "-";
        at = &(*at)[key];
    }
    return at->is_string() ? at->get<std::string>() : at->dump();
}

}  // namespace

// The secrets are filled before any route is registered, so no handler can compare a request with
// an empty key or salt.
LocalPeer::LocalPeer(Options options) : options_(std::move(options)) {
    secrets_.requestSalt = RandomText(3);
    secrets_.eventKey = RandomText(16);
    secrets_.ipLookupKey = RandomText(12);
    ServeBackend("/qor");
    ServeBackend("/qor-dev");
    ServeContent();
    ServeEvents("/events");
    ServeEvents("/events-dev");
    ServeIpLookup();
}

LocalPeer::~LocalPeer() {
    // The handlers capture this and use mutex_ and the records, which are declared after server_
    // and so are destroyed before it. Stopping the server has to come first, while they still
    // exist.
    server_.Stop();
}

std::map<std::string, std::string> LocalPeer::WriteSettings(
    const std::filesystem::path& dir) const {
    std::filesystem::create_directories(dir);
    nlohmann::ordered_json backend;
    backend["request_salt"] = secrets_.requestSalt;
    backend["qor_domain_production"] = url("/qor");
    backend["qor_domain_development"] = url("/qor-dev");
    nlohmann::ordered_json events;
    events["event_key"] = secrets_.eventKey;
    events["event_host_production"] = url("/events");
    events["event_host_development"] = url("/events-dev");
    nlohmann::ordered_json startup;
    startup["IpLookupBaseUrl"] = url("/ip");
    startup["IpLookupKey"] = secrets_.ipLookupKey;
    WriteJson(dir / "backend_settings.json", backend);
    WriteJson(dir / "event_settings.json", events);
    WriteJson(dir / "startup-settings.json", startup);
    // Maps each environment variable to the file just written. The paths are built from dir as
    // given, so a relative dir gives relative values.
    return {{"LACQUERLY_BACKEND_SETTINGS", (dir / "backend_settings.json").string()},
            {"LACQUERLY_EVENT_SETTINGS", (dir / "event_settings.json").string()},
            {"LACQUERLY_STARTUP_SETTINGS", (dir / "startup-settings.json").string()}};
}

void LocalPeer::SetPrint(std::function<void(const std::string&)> print) {
    std::lock_guard lock(mutex_);
    print_ = std::move(print);
}

// Copies the hook under the lock and calls it after releasing it, so from here the hook may use
// the accessors, and a slow one does not hold up other handlers. Callers must not hold mutex_,
// which is not recursive.
void LocalPeer::Print(const std::string& line) {
    std::function<void(const std::string&)> print;
    {
        std::lock_guard lock(mutex_);
        print = print_;
    }
    if (print) print(line);
}

// This and the accessors below return copies, because server threads may append to the records
// while the caller is still reading.
std::vector<LocalPeer::SignIn> LocalPeer::signIns() const {
    std::lock_guard lock(mutex_);
    return signIns_;
}

std::vector<LocalPeer::Event> LocalPeer::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> LocalPeer::served() const {
    std::lock_guard lock(mutex_);
    return served_;
}

// Counts backend POST requests only; an IP lookup with a wrong key is not included.
int LocalPeer::refusedSignatures() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

// Hashes the raw body bytes as received, not the parsed JSON, because writing the JSON out again
// could change spacing or key order and so the digest. It needs no lock, since secrets_ does not
// change after construction.
bool LocalPeer::SignatureOk(const httplib::Request& req) const {
    // The client signs the body with the salt's digest appended.
    return req.has_param("accesskey") &&
           req.get_param_value("accesskey") == Md5Hex(req.body + Md5Hex(secrets_.requestSalt));
}

// The caller must hold mutex_, because this reads and changes users_ and nextUser_. An empty id or
// "no_user_id" gets a new one, "LP1" for the first, while an unknown id, perhaps kept by the
// client from an earlier run, is accepted and given a new record with 0 coins.
nlohmann::ordered_json LocalPeer::UserFor(const std::string& routeId, const nlohmann::json& body) {
    std::string id = routeId;
    if (id.empty() || id == "no_user_id" || !users_.count(id)) {
        if (id.empty() || id == "no_user_id") id = "LP" + std::to_string(nextUser_++);
        nlohmann::ordered_json user;
        user["user_id"] = id;
        user["name"] = "Local Player";
        user["coins"] = 0;
        user["ut"] = "g";
        user["custom_group"] = "A";
        users_[id] = user;
    }
    nlohmann::ordered_json& user = users_[id];
    if (body.contains("user") && body["user"].is_object()) {
        const auto& sent = body["user"];
        // Only these four fields are taken from the client, and only as strings. Coins or a
        // user_id sent in the body leave the stored record unchanged.
        for (const char* key : {"ut", "custom_group", "country_code", "name"})
            if (sent.contains(key) && sent[key].is_string()) user[key] = sent[key];
    }
    return user;
}

void LocalPeer::ServeBackend(const std::string& base) {
    const std::string prefix = base + "/v2/";
    // Signed operations: every POST carries the body's signature.
    server_.OnPrefix(
        "POST", prefix, [this, prefix](const httplib::Request& req, httplib::Response& res) {
            // Stepping back one character keeps the slash: "/qor/v2/" has 8 characters, so
            // "/qor/v2/user/LP1" becomes "/user/LP1".
            const std::string route = req.path.substr(prefix.size() - 1);
            const bool signedOk = SignatureOk(req);
            // With exceptions turned off, malformed JSON gives a discarded value that is not an
            // object, so the check after the signature test covers it too.
            const nlohmann::json body = nlohmann::json::parse(req.body, nullptr, false);
            const std::string action = body.is_object() ? body.value("action", std::string()) : "";
            if (!signedOk) {
                {
                    // This scope ends before the Print below, which locks mutex_ again. A refused
                    // request to a user route is still recorded, with signatureOk false.
                    std::lock_guard lock(mutex_);
                    ++refused_;
                    if (route.starts_with("/user/"))
                        signIns_.push_back(
                            {route, action, false,
                             nlohmann::ordered_json::parse(req.body, nullptr, false)});
                }
                Print("backend POST " + route + ": refused, the signature does not match");
                res.status = 403;
                res.set_content(R"({"error":"bad signature"})", "application/json");
                return;
            }
            if (!body.is_object()) {
                Print("backend POST " + route + ": refused, the body is not a JSON object");
                res.status = 400;
                return;
            }
            nlohmann::ordered_json answer;
            // Held to the end of the handler because the answer is built from users_. Print would
            // lock mutex_ a second time, so the code below copies print_ and calls it directly.
            // The hook therefore runs under the lock here and must not call the accessors.
            std::lock_guard lock(mutex_);
            // Takes the last path part as the user id: "/user/LP1" gives "LP1", and "/user/" gives
            // an empty string, which UserFor turns into a new user.
            const std::string last = route.substr(route.rfind('/') + 1);
            if (route.starts_with("/user/")) {
                signIns_.push_back(
                    {route, action, true, nlohmann::ordered_json::parse(req.body, nullptr, false)});
                answer["user"] = UserFor(last, body);
                nlohmann::ordered_json switches;
                switches["cdn"] = url("/cdn/");
                switches["test_cdn"] = url("/cdn/");
                answer["remote_config"]["switchers_config"] = switches;
                answer["utc_time"] = UtcSeconds();
            } else if (route.starts_with("/bonus/video_bonus/")) {
                nlohmann::ordered_json& user = users_[last];
                const int reward = body.value("game_reward", 0);
                // This assignment must come before the coins are read. For an unknown id
                // users_[last] is a null value, on which value() throws, and storing user_id turns
                // it into an object.
                user["user_id"] = last;
                // The reward adds to the stored balance: 20 coins and a game_reward of 50 give 70.
                // Without a game_reward the balance stays as it was.
                user["coins"] = user.value("coins", 0) + reward;
                answer["user"] = user;
                answer["reward"] = reward;
            } else if (route.starts_with("/coins/cost/")) {
                answer["user"] = UserFor(last, body);
            } else {
                res.status = 404;
                res.set_content(R"({"error":"not served by the local peer"})", "application/json");
                std::function<void(const std::string&)> print = print_;
                if (print) print("backend POST " + route + ": signed, not served here (404)");
                return;
            }
            res.set_content(answer.dump(), "application/json");
            std::function<void(const std::string&)> print = print_;
            if (print) {
                std::string line = "backend POST " + route + ": signed, " +
                                   (action.empty() ? std::string("answered") : action);
                // Fields the client left out show as "-", so a sign-in with missing details still
                // gets its full line.
                if (action == "sign_in")
                    line += " device_id=" + Brief(body, {"device_info", "device_id"}) +
                            " advertise_id=" + Brief(body, {"device_info", "advertise_id"}) +
                            " model=" + Brief(body, {"device_info", "device_model"}) +
                            " os=" + Brief(body, {"device_info", "os_TypeVersion"}) +
                            " carrier=" + Brief(body, {"login_info", "carrier"}) +
                            " country=" + Brief(body, {"user", "country_code"}) +
                            " timezone=" + Brief(body, {"user", "timezone"}) + " -> user " +
                            answer["user"]["user_id"].get<std::string>();
                print(line);
            }
        });
    // GET requests need no signature and leave nothing in the records. The time is the one route
    // answered.
    server_.OnPrefix("GET", prefix,
                     [this, prefix](const httplib::Request& req, httplib::Response& res) {
                         const std::string route = req.path.substr(prefix.size() - 1);
                         if (route.starts_with("/tbc/sync_time/")) {
                             nlohmann::ordered_json answer;
                             answer["utc_time"] = UtcSeconds();
                             res.set_content(answer.dump(), "application/json");
                             Print("backend GET " + route + ": the time");
                             return;
                         }
                         res.status = 404;
                         Print("backend GET " + route + ": not served here (404)");
                     });
}

void LocalPeer::ServeContent() {
    server_.OnPrefix("GET", "/cdn/", [this](const httplib::Request& req, httplib::Response& res) {
        // Drops the five characters of "/cdn/", leaving a path relative to the content folder.
        const std::string path = req.path.substr(5);
        std::optional<std::string> body;
        if (path == "Android_V1.0Updataversion.txt") {
            nlohmann::ordered_json info;
            info["result"] = 0;
            info["cdnUrl"] = url("/cdn/");
            info["appUrl"] = "";
            info["updateType"] = 0;  // no new application
            body = info.dump();
        } else if (path.starts_with("Config/") && path.ends_with(".json")) {
            // The 12 is "Config/" (7) plus ".json" (5): "Config/1.0.3.json" has 17 characters, so
            // 5 are taken from position 7, giving "1.0.3". Both tests having passed, the path has
            // at least 12 characters and the subtraction cannot wrap.
            const std::string version = path.substr(7, path.size() - 12);
            // Any accepted version gets the same catalogue file, and a version that does not match
            // leaves body unset and ends in the 404. The file name is fixed, so nothing from the
            // request reaches the file system here.
            if (options_.applicationVersion.empty() || version == options_.applicationVersion)
                body = ReadFile(options_.contentDir / "LocalData" / "Data.json");
        } else if (PlainRelative(path)) {
            body = ReadFile(options_.contentDir / path);
        }
        if (!body) {
            res.status = 404;
            Print("content GET " + path + ": not found (404)");
            return;
        }
        {
            // Only answered paths are kept, including the game info built above. The scope
            // releases the lock before Print takes it.
            std::lock_guard lock(mutex_);
            served_.push_back(path);
        }
        res.set_content(*body, path.ends_with(".json") ? "application/json" : "text/plain");
        Print("content GET " + path + ": " + std::to_string(body->size()) + " bytes");
    });
}

void LocalPeer::ServeEvents(const std::string& base) {
    for (const char* route : {"in-app-liquidate", "in-app-behavior", "in-app-ad"}) {
        const std::string name = route;
        server_.Post(base + "/v2/" + name, [this, name](const httplib::Request& req,
                                                        httplib::Response& res) {
            const auto envelope = nlohmann::json::parse(req.body, nullptr, false);
            std::optional<std::string> plain;
            // The upload must be an object with "data" as its single key, holding base64 text that
            // decodes to whole 16-byte AES blocks. Anything else leaves plain unset.
            if (envelope.is_object() && envelope.size() == 1 && envelope.contains("data") &&
                envelope["data"].is_string())
                if (auto c = eventtest::DecodeBase64(envelope["data"].get<std::string>());
                    c && c->size() % 16 == 0)
                    plain = eventtest::Decrypt(*c, secrets_.eventKey);
            // Without plain text the batch is a null value, so a bad envelope, failed decryption
            // and unreadable JSON all meet in the one 400 answer below.
            const auto batch = plain ? nlohmann::ordered_json::parse(*plain, nullptr, false)
                                     : nlohmann::ordered_json();
            if (!batch.is_object() || !batch.contains("events") || !batch["events"].is_array()) {
                res.status = 400;
                Print("events " + name + ": unreadable batch (400)");
                return;
            }
            std::string names;
            // Copies the batch without its event list, and each event is stored with that copy, so
            // a stored event can be read without its neighbours.
            nlohmann::ordered_json common = batch;
            common.erase("events");
            {
                std::lock_guard lock(mutex_);
                for (const auto& e : batch["events"]) {
                    // Entries that are not objects are skipped but still count in the printed
                    // batch size: three entries with one bare number print as a batch of 3 with
                    // two names.
                    if (!e.is_object()) continue;
                    events_.push_back({name, e, common});
                    names += (names.empty() ? "" : ", ") + e.value("event_name", std::string("?"));
                }
            }
            res.set_content(R"({"status":0,"msg":"ok"})", "application/json");
            Print("events " + name + ": batch of " + std::to_string(batch["events"].size()) +
                  " from user " + batch.value("customer_user_id", std::string("-")) + ": " + names);
        });
    }
}

void LocalPeer::ServeIpLookup() {
    server_.Get("/ip/json", [this](const httplib::Request& req, httplib::Response& res) {
        // A missing key parameter reads as an empty string, which cannot equal the 12-character
        // key, so it is refused like a wrong one.
        if (req.get_param_value("key") != secrets_.ipLookupKey) {
            res.status = 403;
            Print("ip lookup: refused, wrong key");
            return;
        }
        nlohmann::ordered_json answer;
        answer["status"] = "success";
        answer["country"] = "United States";
        answer["countryCode"] = "US";
        answer["isp"] = "Lacquerly Local Peer";
        answer["query"] = "127.0.0.1";
        res.set_content(answer.dump(), "application/json");
        Print("ip lookup: answered 127.0.0.1");
    });
}

}  // namespace localpeer
