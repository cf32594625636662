#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace QorEventSystem {

// The upload body: one member `data` holding the encrypted batch as Base64.
class QorEventApiInput {
public:
    std::string data;

    // {"data":"..."}
    std::string ToJson() const;
    const std::string& ToString() const { return data; }
};

class QorMonetizationEventInput : public QorEventApiInput {};
class QorBehaviorEventInput : public QorEventApiInput {};
class QorAdSDKInternalEventInput : public QorEventApiInput {};

// The event server's answer record.
class QorEventApiOutput {
public:
    std::int32_t status = 0;
    std::string msg;

    // Nothing when the text is not an object with an integer "status" (and a text "msg" if any).
    static std::optional<QorEventApiOutput> FromJson(std::string_view text);
    // Whether the server took the upload: status 0 or 2xx. Any other status is its refusal,
    // whatever the HTTP status of the answer was.
    bool Accepted() const { return status == 0 || (status >= 200 && status <= 299); }
};

class QorMonetizationEventOutput : public QorEventApiOutput {};
class QorBehaviorEventOutput : public QorEventApiOutput {};
class QorAdSDKInternalEventOutput : public QorEventApiOutput {};

}  // namespace QorEventSystem
