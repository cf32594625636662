/*
 * Answers each consent query with a fixed result and counts requests in an atomic, which is raised
 * before the callback runs.
 */
#include "engine/plugins/TrackingConsent.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> requests{0};
}

int TrackingConsent::Status() {
    return kUnknown;
}

bool TrackingConsent::CanReadAdvertisingId() {
    return true;
}

void TrackingConsent::Request(const std::function<void(int status)>& answer) {
    ++requests;
    if (answer) answer(Status());
}

int TrackingConsent::requestCount() {
    return requests;
}

void TrackingConsent::ResetForTests() {
    requests = 0;
}

}  // namespace engine
