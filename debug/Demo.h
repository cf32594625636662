#pragma once

#include <cstdint>
#include <string>

#include "services/backend/QorAPI.h"
#include "services/backend/QorJson.h"
#include "engine/core/Behaviour.h"

// The demo's time-sync call, for a fixed user of another app (a setting).
struct ReportClickOperation : QorAPIOperation {
    static constexpr const char* RequestName = "ReportClickOperation";
    ReportClickOperation();
};
struct ReportClickInput : QorAPIInput {};
struct ReportClickOutput : QorAPIOutput {
    std::int64_t utc_time = 0;
    void Write(QorJsonValue& j) const { QorJson::Put(j, "utc_time", utc_time); }
    void Read(const QorJsonValue& j) { QorJson::Get(j, "utc_time", utc_time); }
};

// Backend demo: asks the demo server for its time and logs it.
class Demo : public engine::Behaviour {
protected:
    void Awake() override;
    void Start() override;
};
