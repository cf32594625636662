/*
 * Reports a request result as one text, such as "login-success"; without a name or a hook it does
 * nothing.
 */
#include "services/backend/QorNetworkEventHelper.h"

void QorNetworkEventHelper::logNetworkRequest(const std::string* requestName,
                                              const std::string& result) {
    if (!requestName || !EventLogger) return;
    EventLogger("network_request", "result", *requestName + "-" + result);
}
