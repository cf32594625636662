#include "debug/DebugOptions.h"

#include "engine/core/Log.h"
#include "foundation/ui/FoundationUiSettings.h"

DebugOptions& DebugOptions::Current() {
    static DebugOptions options;
    return options;
}

DebugOptions::DebugOptions() {
    // The foundation's texts read the option through its settings hook; until this object
    // exists nobody can have switched it on, so the hook's own default (off) agrees.
    FoundationUiSettings::isZhCNSource = [] { return Current().IsZhCNBoolean(); };
}

void DebugOptions::SetIsZhCNBoolean(bool value) {
    if (isZhCNBoolean_ == value) return;
    isZhCNBoolean_ = value;
    Report("IsZhCNBoolean");
}

void DebugOptions::AddChangeListener(ChangeListener listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void DebugOptions::Report(const std::string& option) {
    engine::Log::Get("DebugOptions").info("{} changed", option);
    const auto listeners = listeners_;
    for (const auto& l : listeners) l(option);
}
