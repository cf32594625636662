#pragma once

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "services/events/NetworkError.h"
#include "services/events/QorEventNetworkConst.h"
#include "services/events/QorEventNetworkManager.h"

namespace QorEventSystem {

// One call's operation, input and output.
template <class Op, class In, class Out>
struct QorEventApi {
    Op operation{};
    In input{};
    Out output{};
};

// A call to the event server: posts the input as JSON to the operation's address and reads the
// answer into the output record. An answer that is not such a record, or whose status refuses
// the upload, is a failure (logged), so the records it carried go back to their batch instead of
// being counted as delivered.
template <class Op, class In, class Out>
class QorEventRequest {
public:
    QorEventApi<Op, In, Out> API;

    std::string Request(std::function<void(const Out&)> success,
                        std::function<void(const NetworkError&)> failure) {
        auto onBody = [success, failure](const std::string& body) {
            auto parsed = Out::FromJson(body);
            if (!parsed) {
                engine::Log::Get("QorEventRequest")
                    .error("the event server's answer is not a status record ({} bytes)",
                           body.size());
                if (failure) failure(NetworkError{ErrorState::Error, 0, "Unreadable answer"});
                return;
            }
            if (!parsed->Accepted()) {
                engine::Log::Get("QorEventRequest")
                    .error("the event server refused the upload: status {}, msg '{}'",
                           parsed->status, parsed->msg);
                if (failure) failure(NetworkError{ErrorState::Error, parsed->status, parsed->msg});
                return;
            }
            Out out;
            static_cast<QorEventApiOutput&>(out) = *parsed;
            if (success) success(out);
        };
        auto& net = QorEventNetworkManager::Instance();
        if (API.operation.method() == QorEventNetworkConst::POST)
            return net.Post(API.operation.Uri(), API.input.ToJson(), onBody, failure);
        return net.Get(API.operation.Uri(), onBody, failure);
    }
};

}  // namespace QorEventSystem
