/*
 * Holds all timing state in one process-wide Clock that the host writes and the accessors read.
 * BeginFrame advances the scaled and unscaled clocks, FixedStepsDue then counts the fixed steps
 * needed to catch up, and BeginFixedStep and EndFixedStep bracket each step. Between those two,
 * time and deltaTime read the fixed clock. Each value is its own atomic; there is no snapshot
 * across several.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>

namespace engine {

namespace {

struct Clock {
    std::atomic<double> delta{0}, unscaledDelta{0}, time{0}, unscaledTime{0};
    std::atomic<double> fixedTime{0}, fixedDelta{0.02}, maxDelta{1.0 / 3.0};
    std::atomic<double> scale{1};
    std::atomic<int> frame{0};
    std::atomic<bool> inFixed{false};
    std::mutex sourceMutex;
    std::function<double()> source;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

Clock& C() {
    // Never deleted, so code running during static destruction can still read the clock.
    static Clock* c = new Clock();
    return *c;
}

}  // namespace

float Time::deltaTime() {
    return float(C().inFixed ? C().fixedDelta.load() : C().delta.load());
}
float Time::unscaledDeltaTime() {
    return float(C().unscaledDelta);
}
float Time::time() {
    return float(timeAsDouble());
}
double Time::timeAsDouble() {
    return C().inFixed ? C().fixedTime.load() : C().time.load();
}
float Time::unscaledTime() {
    return float(C().unscaledTime);
}
float Time::fixedTime() {
    return float(C().fixedTime);
}
float Time::realtimeSinceStartup() {
    return float(realtimeSinceStartupAsDouble());
}
double Time::realtimeSinceStartupAsDouble() {
    Clock& c = C();
    {
        // The source runs with the lock held, so it must not call this method or
        // SetRealtimeSource: std::mutex is not recursive.
        std::lock_guard lock(c.sourceMutex);
        if (c.source) return c.source();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - c.start).count();
}
int Time::frameCount() {
    return C().frame;
}
float Time::timeScale() {
    return float(C().scale);
}
void Time::SetTimeScale(float s) {
    C().scale = std::max(0.0f, s);
}
float Time::fixedDeltaTime() {
    return float(C().fixedDelta);
}
void Time::SetFixedDeltaTime(float s) {
    C().fixedDelta = std::max(0.0001f, s);
}
float Time::maximumDeltaTime() {
    return float(C().maxDelta);
}
void Time::SetMaximumDeltaTime(float s) {
    C().maxDelta = std::max(0.0001f, s);
}
bool Time::inFixedTimeStep() {
    return C().inFixed;
}

void Time::BeginFrame(float unscaledDelta) {
    Clock& c = C();
    double u = std::max(0.0f, unscaledDelta);
    // The cap comes before the scale: a 0.5 s frame with maxDelta 1/3 and scale 2 adds 2/3 s to
    // time.
    double d = std::min(u, c.maxDelta.load()) * c.scale;
    c.unscaledDelta = u;
    c.unscaledTime = c.unscaledTime + u;
    c.delta = d;
    c.time = c.time + d;
    ++c.frame;
}

int Time::FixedStepsDue() {
    Clock& c = C();
    // Fixed steps catch up with scaled time; a small epsilon keeps 1/60 frames from drifting.
    double target = c.time - 1e-9;
    int n = 0;
    double ft = c.fixedTime;
    // With fixedTime 0 and fixedDelta 0.02, time 0.05 gives 2 steps. At time 1.0 the count stops
    // at 16 and fixedTime moves to 0.68, so those steps end at 1.0.
    while (ft + c.fixedDelta <= target + 1e-7 && n < 16) {
        ft += c.fixedDelta;
        ++n;
    }
    // A long stall would otherwise leave the fixed clock behind for ever: drop the excess.
    if (n == 16 && ft + c.fixedDelta <= target) c.fixedTime = target - 16 * c.fixedDelta;
    return n;
}

void Time::BeginFixedStep() {
    Clock& c = C();
    c.fixedTime = c.fixedTime + c.fixedDelta;
    c.inFixed = true;
}

void Time::EndFixedStep() {
    C().inFixed = false;
}

void Time::SetRealtimeSource(std::function<double()> source) {
    Clock& c = C();
    std::lock_guard lock(c.sourceMutex);
    c.source = std::move(source);
}

void Time::Reset() {
    Clock& c = C();
    // The step length, the frame cap, the real-time source and its start point keep their values.
    c.delta = c.unscaledDelta = c.time = c.unscaledTime = c.fixedTime = 0;
    c.scale = 1;
    c.frame = 0;
    c.inFixed = false;
}

}  // namespace engine
