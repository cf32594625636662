#pragma once

// The social SDK's advertiser-tracking switch. Android has no such switch: nothing to set.
class AdvertiserTrackingSettings {
public:
    static void SetAdvertiserTracking() {}
};
