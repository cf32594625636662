#pragma once

#include <functional>
#include <string>

namespace QorEventSystem {

// Uploads one channel's plain batch JSON: encrypted into the request body and posted to the
// channel's route. The completion gets true when the server took it.
class QorEventSender {
public:
    virtual ~QorEventSender() = default;
    virtual void SendEventsData(const std::string& eventsData, std::function<void(bool)> done) = 0;
};

class QorMonetizationEventSender : public QorEventSender {
public:
    void SendEventsData(const std::string& eventsData, std::function<void(bool)> done) override;
};

class QorBehaviorEventSender : public QorEventSender {
public:
    void SendEventsData(const std::string& eventsData, std::function<void(bool)> done) override;
    // Drops, from every record of `events`, the members that are false, empty texts, zero or not
    // a plain value; the header stays. Text that is not a batch object is returned as it is.
    static std::string TrimEmptyFields(const std::string& eventsData);
};

class QorAdSDKInternalEventSender : public QorEventSender {
public:
    void SendEventsData(const std::string& eventsData, std::function<void(bool)> done) override;
};

}  // namespace QorEventSystem
