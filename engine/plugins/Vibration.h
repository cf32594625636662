#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One vibration the game asked for.
struct VibrationRecord {
    std::string kind;  // "oneShot", "predefined", "composition", "pattern", "default"
    std::int64_t durationMs = 0;
    int amplitude = -1;           // -1: the device's default strength
    int effect = -1;              // predefined effect number
    std::vector<int> primitives;  // composition primitives, or the pattern's name in `kind`
    std::string pattern;          // "pop", "peek", "nope" for the plug-in's short patterns
};

// Stand-in for the vibration plug-in and the phone's vibrator service: nothing moves, every
// vibration is recorded. Safe from any thread.
class Vibration {
public:
    static void Vibrate(std::int64_t milliseconds, int amplitude = -1);
    static void VibratePop();
    static void VibratePeek();
    static void VibrateNope();
    // The device's default vibration.
    static void HandheldVibrate();
    // What the simulated vibrator service plays (the Java-side classes record through it).
    static void Play(VibrationRecord record);

    static std::vector<VibrationRecord> records();
    static void ResetForTests();
};

}  // namespace engine
