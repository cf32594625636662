/*
 * Registers a factory under the name "UmengEventLoggerInternal"; a binding object is built only
 * when that factory runs.
 */
#include "services/analytics/AnalyticsTypes.h"

#include "services/analytics/UmengEventLogger.h"
#include "services/analytics/UmengEventLoggerInternal.h"

void RegisterAnalyticsTypes() {
    UmengEventLogger::RegisterBinding("UmengEventLoggerInternal",
                                      [] { return std::make_unique<UmengEventLoggerInternal>(); });
}
