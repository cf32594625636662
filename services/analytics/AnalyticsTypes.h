#pragma once

// Registers what the analytics layer offers by name: the second analytics service's SDK binding,
// which the sink looks up when the service is configured. The host calls it once at start-up.
void RegisterAnalyticsTypes();
