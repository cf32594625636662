#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "engine/platform/WebRequest.h"
#include "services/events/QorEventNetworkConst.h"
#include "services/events/QorEventNetworkManager.h"

using namespace QorEventSystem;

namespace {

// A listener on 127.0.0.1 that never accepts, with its accept queue already full: the kernel
// drops further connection attempts, so a client's connect hangs until its own time-out.
class FullListener {
public:
    FullListener() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof(addr);
        ok_ = listener_ >= 0 && bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) == 0 &&
              listen(listener_, 0) == 0 &&
              getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
        port_ = ntohs(addr.sin_port);
        // Fill the queue: these connections complete in the kernel and wait there.
        for (int i = 0; ok_ && i < 2; ++i) {
            int c = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            connect(c, reinterpret_cast<sockaddr*>(&addr), len);
            fillers_[i] = c;
        }
        usleep(5 * 1000);  // let the fillers' handshakes finish
    }
    ~FullListener() {
        for (int c : fillers_)
            if (c >= 0) close(c);
        if (listener_ >= 0) close(listener_);
    }
    bool ok() const { return ok_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int listener_ = -1;
    int fillers_[2] = {-1, -1};
    int port_ = 0;
    bool ok_ = false;
};

TEST(QorEventConnectTimeoutTest, APeerThatNeverAcceptsGivesAConnectionTimeOut) {
    FullListener peer;
    ASSERT_TRUE(peer.ok());
    auto& net = QorEventNetworkManager::Instance();
    net.SetTimeoutsForTests(5.0, 0.3);
    std::optional<NetworkError> err;
    net.Post(peer.url("/v2/in-app-liquidate"), "{}", nullptr,
             [&](const NetworkError& e) { err = e; });
    for (int i = 0; i < 1000 && !err; ++i) engine::WebRequest::Poll(10);
    net.SetTimeoutsForTests(QorEventNetworkConst::RequestTimeout,
                            QorEventNetworkConst::ConnectionTimeout);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->state, ErrorState::ConnectionTimedOut);
}

}  // namespace
