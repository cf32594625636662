#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lqtest {

// A real HTTP/1.1 server on 127.0.0.1 with a port picked by the system, for
// tests that talk to a network peer. Routes can be added at any time, also
// while it serves; requests to unknown routes get 404. Everything received is
// recorded. Handlers that should answer slowly wait with `Sleep`, which ends
// early when the server stops, so a test never waits for a hung handler.
class LocalServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    struct Received {
        std::string method;
        std::string path;    // without the query
        std::string target;  // as sent: path and query
        std::string body;
        httplib::Headers headers;
    };

    LocalServer();
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = "") const;

    // Answers `method` ("GET", "POST", ...) requests to exactly `path` (query ignored).
    void On(const std::string& method, const std::string& path, Handler handler);
    void Get(const std::string& path, Handler handler) { On("GET", path, std::move(handler)); }
    void Post(const std::string& path, Handler handler) { On("POST", path, std::move(handler)); }
    // Answers `method` requests whose path starts with `prefix` and has no exact route; the
    // longest matching prefix wins.
    void OnPrefix(const std::string& method, const std::string& prefix, Handler handler);

    std::vector<Received> received() const;
    size_t receivedCount() const;

    // Waits `duration`, or less when the server is stopping. False when it stopped.
    bool Sleep(std::chrono::milliseconds duration);

    // Stops serving (the destructor does it too). Idempotent.
    void Stop();

private:
    void Dispatch(const httplib::Request& req, httplib::Response& res);

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;

    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::pair<std::string, std::string>, Handler> routes_;
    std::map<std::pair<std::string, std::string>, Handler> prefixRoutes_;
    std::vector<Received> received_;
};

}  // namespace lqtest
