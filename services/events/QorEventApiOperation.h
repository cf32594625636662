#pragma once

#include <string>

namespace QorEventSystem {

// Route and method of one event-server call; the host is the development or the production address
// setting by the game's debug mode, read at every use.
class QorEventApiOperation {
public:
    QorEventApiOperation(std::string method, std::string route)
        : method_(std::move(method)), route_(std::move(route)) {}
    virtual ~QorEventApiOperation() = default;

    const std::string& route() const { return route_; }
    const std::string& method() const { return method_; }
    static std::string host();
    // host + "/v2" + route.
    std::string Uri() const;
    // "[method]:Uri".
    std::string ToString() const;

private:
    std::string method_;
    std::string route_;
};

class QorMonetizationEventOperation : public QorEventApiOperation {
public:
    QorMonetizationEventOperation() : QorEventApiOperation("POST", "/in-app-liquidate") {}
};

class QorBehaviorEventOperation : public QorEventApiOperation {
public:
    QorBehaviorEventOperation() : QorEventApiOperation("POST", "/in-app-behavior") {}
};

class QorAdSDKInternalEventOperation : public QorEventApiOperation {
public:
    QorAdSDKInternalEventOperation() : QorEventApiOperation("POST", "/in-app-ad") {}
};

}  // namespace QorEventSystem
