#pragma once

#include <functional>

#include "foundation/Singleton.h"

// The advertising-tracking consent states, numbered as the platforms number them.
enum class AppTrackingStatus {
    not_determined = 0,
    restricted = 1,
    denied = 2,
    authorized = 3,
    unknown = 4
};

// The game's bridge to the advertising-tracking consent. On Android, this build's platform,
// there is no prompt: the status is always unknown, the advertising id may be read, and a
// request answers at once. The launch set-up continues its start-up in the request's handler.
class AppTrackingHelper : public Singleton<AppTrackingHelper> {
public:
    static AppTrackingStatus TrackingStatus();
    static bool Valid() { return false; }
    static bool NeedExlicitRequest() { return false; }
    static bool CanGetIDFA();
    static void OpenAppSettings() {}

    // The handlers waiting for the consent answer. Adding and removing are safe from any
    // thread (the list is swapped whole); the bridge itself never removes a handler.
    using Handler = std::function<void()>;
    static int AddRequestStatusCallback(Handler handler);
    static void RemoveRequestStatusCallback(int token);

    // Logs "[IDFA] RequestAppTracking", adds `requestHandler` and raises the answer at once:
    // every handler added so far runs, in the order added.
    void RequestAppTracking(Handler requestHandler);
    void AppTrackingRequestCallback(const std::string& /*status*/) {}

    // Drops every handler (tests).
    static void ResetForTests();

private:
    static void RaiseRequestStatus();
};
