#pragma once

#include <functional>

namespace engine {

// The frame clock. The host advances it once per frame (and per fixed step); everything reads it.
// Scaled values follow timeScale (0 stops them); unscaled values do not. Readable from any thread.
class Time {
public:
    static float deltaTime();  // scaled; fixedDeltaTime inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();  // scaled seconds since start (fixedTime inside FixedUpdate)
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();  // from the host's real clock (simulated when headless)
    static double realtimeSinceStartupAsDouble();
    static int frameCount();  // frames begun so far; the first frame is 1
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are clamped to 0
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();  // a frame never advances scaled time by more than this
    static void SetMaximumDeltaTime(float seconds);
    static bool inFixedTimeStep();

    // --- driven by the host ---
    // Starts a frame that lasted `unscaledDelta` seconds.
    static void BeginFrame(float unscaledDelta);
    // Marks the fixed-step section of the frame (time/deltaTime read the fixed clock there).
    static void BeginFixedStep();
    static void EndFixedStep();
    // How many fixed steps are due this frame (advances the fixed clock's target).
    static int FixedStepsDue();
    // The real clock: default is the process's steady clock; the headless host installs a
    // simulated one. Returns seconds since start-up.
    static void SetRealtimeSource(std::function<double()> source);
    // Back to zero (tests, host restart).
    static void Reset();
};

}  // namespace engine
