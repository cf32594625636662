/*
 * Registers a factory under the name UmengEventLoggerInternal; each call of it builds a new
 * logger.
 */
#include "analytics/AnalyticsTypes.h"

#include "analytics/UmengEventLogger.h"
#include "analytics/UmengEventLoggerInternal.h"

void RegisterAnalyticsTypes() {
    UmengEventLogger::RegisterBinding("UmengEventLoggerInternal",
                                      [] { return std::make_unique<UmengEventLoggerInternal>(); });
}
