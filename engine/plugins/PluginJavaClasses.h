#pragma once

namespace engine {

// Registers with the Java bridge the simulated Android classes that the game reaches for the
// services stood in for here, each recording into the same stand-in as the direct calls:
// - "android.app.Activity" (the current activity): getSystemService("vibrator") gives the
//   vibrator service, getApplicationContext an application context;
// - "android.os.Vibrator": vibrate(effect) and hasVibrator, recording into `Vibration`;
// - "android.os.VibrationEffect" (createOneShot, createPredefined, startComposition and the
//   effect constants) and "android.os.VibrationEffect$Composition" (addPrimitive, compose and
//   the primitive constants);
// - "android.os.Build$VERSION" with SDK_INT.
// The host calls it once at start-up; calling again re-registers (tests after a bridge reset).
void RegisterPluginJavaClasses();

// The SDK level the simulated phone reports.
inline constexpr int kSimulatedSdkLevel = 33;

}  // namespace engine
