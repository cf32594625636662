#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "support/EventTestCrypto.h"
#include "support/LocalServer.h"

namespace lqtest {

// An event server on 127.0.0.1 as the game's event system talks to it: the three upload routes
// under "/v2", each body decrypted with the shared key and its records kept when the upload is
// taken. It can be told to refuse the next uploads, as a server in an outage does: alternately
// with HTTP 500 and with a 200 answer whose status refuses ({"status":500}). Every refused
// upload is counted; the records of a refused upload are not kept.
class EventCollector {
public:
    struct Record {
        std::string route;  // "in-app-behavior", ...
        std::string customer_user_id;
        std::string event_name;
        std::int64_t custom_local_event_id = 0;
    };

    explicit EventCollector(std::string key = eventtest::kKey);

    // The base address the game's event settings name.
    std::string url() const { return server_.url(); }
    void RefuseNext(int uploads);
    int refusalsLeft() const;

    // The records of every upload taken, in arrival order.
    std::vector<Record> taken() const;
    int uploadsTaken() const;
    int uploadsRefused() const;
    // Bodies that were not an envelope of a readable batch (answered 400).
    int unreadable() const;

    LocalServer& server() { return server_; }

private:
    LocalServer server_;
    std::string key_;
    mutable std::mutex mutex_;
    int refuse_ = 0;
    int refused_ = 0;
    int uploads_ = 0;
    int unreadable_ = 0;
    std::vector<Record> taken_;
};

}  // namespace lqtest
