/*
 * Runs an HTTP server on a free loopback port in its own thread, for tests to script. Catch-all
 * routes send each request to Dispatch, which records it and looks up a handler in tables that
 * tests may change while the server runs.
 */
#include "support/LocalServer.h"

#include <cstdlib>
#include <iostream>
#include <thread>

namespace lqtest {

LocalServer::LocalServer() {
    // One request per connection: a connection kept open by a client would
    // otherwise hold a server thread, and with it Stop, for seconds.
    server_.set_keep_alive_max_count(1);
    auto dispatch = [this](const httplib::Request& req, httplib::Response& res) {
        Dispatch(req, res);
    };
    server_.Get(".*", dispatch);
    server_.Post(".*", dispatch);
    server_.Put(".*", dispatch);
    server_.Delete(".*", dispatch);
    server_.Patch(".*", dispatch);
    server_.Options(".*", dispatch);

    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        std::cerr << "LocalServer: cannot bind 127.0.0.1\n";
        std::abort();
    }
    // The socket already listens, so clients can connect before this thread runs.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stop only takes effect on a running server: wait until it runs.
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalServer::~LocalServer() {
    Stop();
}

std::string LocalServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Registering the same method and path again replaces the earlier handler.
void LocalServer::On(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[{method, path}] = std::move(handler);
}

void LocalServer::OnPrefix(const std::string& method, const std::string& prefix, Handler handler) {
    std::lock_guard lock(mutex_);
    prefixRoutes_[{method, prefix}] = std::move(handler);
}

std::vector<LocalServer::Received> LocalServer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

size_t LocalServer::receivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

// Lets a handler delay its answer. Returns true after the full duration and false if Stop cut it
// short.
bool LocalServer::Sleep(std::chrono::milliseconds duration) {
    std::unique_lock lock(mutex_);
    return !stopped_.wait_for(lock, duration, [this] { return stopping_; });
}

void LocalServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Makes a repeated call harmless, such as the destructor's after an explicit Stop.
        if (stopping_ && !thread_.joinable()) return;
        stopping_ = true;
    }
    // Wakes handlers waiting in Sleep, which would otherwise hold up the join.
    stopped_.notify_all();
    server_.stop();
    if (thread_.joinable()) thread_.join();
}

void LocalServer::Dispatch(const httplib::Request& req, httplib::Response& res) {
    // Copied under the lock but called outside it, because a handler may call Sleep or On, which
    // lock the same mutex.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the lookup, so requests answered 404 count as well.
        received_.push_back({req.method, req.path, req.target, req.body, req.headers});
        auto it = routes_.find({req.method, req.path});
        if (it != routes_.end()) {
            handler = it->second;
        } else {
            // An exact path wins; otherwise the longest prefix does: for /a/b/c, "/a/b/" beats
            // "/a/".
            size_t longest = 0;
            for (const auto& [key, h] : prefixRoutes_)
                if (key.first == req.method && req.path.starts_with(key.second) &&
                    key.second.size() >= longest) {
                    longest = key.second.size();
                    handler = h;
                }
        }
    }
    if (!handler) {
        res.status = 404;
        res.set_content("Not Found", "text/plain");
        return;
    }
    handler(req, res);
}

}  // namespace lqtest
