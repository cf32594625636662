/*
 * Reduces every kind of vibration to a VibrationRecord that Play appends to a mutex-guarded list.
 * The `kind` text tells which call made the record: "oneShot", "pattern" or "default".
 */
#include "engine/plugins/Vibration.h"

#include <mutex>

namespace engine {

namespace {

struct State {
    std::mutex mutex;
    std::vector<VibrationRecord> records;
};

State& S() {
    static State s;
    return s;
}

// Only `kind` and `pattern` are set; the other fields keep their defaults.
VibrationRecord Pattern(const char* name) {
    VibrationRecord r;
    r.kind = "pattern";
    r.pattern = name;
    return r;
}

}  // namespace

void Vibration::Vibrate(std::int64_t milliseconds, int amplitude) {
    VibrationRecord r;
    r.kind = "oneShot";
    r.durationMs = milliseconds;
    r.amplitude = amplitude;
    Play(std::move(r));
}

void Vibration::VibratePop() {
    Play(Pattern("pop"));
}

void Vibration::VibratePeek() {
    Play(Pattern("peek"));
}

void Vibration::VibrateNope() {
    Play(Pattern("nope"));
}

void Vibration::HandheldVibrate() {
    VibrationRecord r;
    r.kind = "default";
    Play(std::move(r));
}

// The other vibration methods all end here, so this is the single place that adds to the list and
// takes the lock for it.
void Vibration::Play(VibrationRecord record) {
    std::lock_guard lock(S().mutex);
    S().records.push_back(std::move(record));
}

std::vector<VibrationRecord> Vibration::records() {
    std::lock_guard lock(S().mutex);
    return S().records;
}

void Vibration::ResetForTests() {
    std::lock_guard lock(S().mutex);
    S().records.clear();
}

}  // namespace engine
