#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AndroidJavaObject.h"

// The engine's shadow map resolution and shadow mode as the quality settings know them.
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowMode { Disable, HardOnly, All };

// Where the quality and light options take effect. The software renderer has no anti-aliasing,
// per-pixel light count or shadows, so nothing installs the first four: a change is stored and
// logged as having no effect. The light hooks stand for "the main scene holder exists": empty,
// or doing nothing when it does not. Main thread.
struct DebugOptionEffects {
    static inline std::function<void(int samples)> applyAntiAliasing;
    static inline std::function<void(int count)> applyPixelLightCount;
    static inline std::function<void(ShadowResolution)> applyShadowResolution;
    static inline std::function<void(ShadowMode)> applyShadowMode;
    static inline std::function<void(float bias)> applyMainLightShadowBias;
    static inline std::function<void(float bias)> applyMainLightShadowNormalBias;
};

// The options a tester switches in the debug console, one object for the run (`Current`). Two
// switches are read by the game in every build (ads skipped, Chinese text adjustment); their
// setters log and report the change before storing it. The number and quality options are
// applied the moment they change, without a report. The vibration buttons drive the phone's
// vibrator service through the Java bridge. Values live for the run only. Main thread.
class DebugOptions {
public:
    // The first call registers the options and buttons with the debug console and obtains the
    // Java handles, so it belongs on the main thread.
    static DebugOptions& Current();

    // The ad policy shows no rewarded video or interstitial and reports success at once.
    bool SkipAdBoolean() const { return skipAdBoolean_; }
    void SetSkipAdBoolean(bool value);
    // Chinese label adjustment of the I18n texts; off until a tester switches it on.
    bool IsZhCNBoolean() const { return isZhCNBoolean_; }
    void SetIsZhCNBoolean(bool value);

    // Milliseconds of the one-shot vibration button.
    int VibrationValue() const { return vibrationValue_; }
    void SetVibrationValue(int value) { vibrationValue_ = value; }
    // Listed and adjustable; no vibration uses it.
    int AmplitudeValue() const { return amplitudeValue_; }
    void SetAmplitudeValue(int value) { amplitudeValue_ = value; }

    int AntiLevel() const { return antiLevel_; }
    void SetAntiLevel(int value);
    int LightCount() const { return lightCount_; }
    void SetLightCount(int value);
    ShadowResolution ShadowLevel() const { return shadowLevel_; }
    void SetShadowLevel(ShadowResolution value);
    ShadowMode ShadowQuality() const { return shadowQuality_; }
    void SetShadowQuality(ShadowMode value);
    float Bias() const { return bias_; }
    void SetBias(float value);
    float NormalBias() const { return normalBias_; }
    void SetNormalBias(float value);

    // Vibration test buttons. A device lacking an effect makes the Java call throw; the console
    // reports it and the options are unaffected.
    void DEFAULT_AMPLITUDE();
    void EFFECT_CLICK();
    void EFFECT_DOUBLE_CLICK();
    void EFFECT_HEAVY_CLICK();
    void EFFECT_TICK();
    void HandheldVibrate();
    void Version();
    void PRIMITIVE_CLICK();
    void PRIMITIVE_NOOP();
    void PRIMITIVE_THUD();
    void PRIMITIVE_SPIN();
    void PRIMITIVE_QUICK_RISE();
    void PRIMITIVE_SLOW_RISE();
    void PRIMITIVE_QUICK_FALL();
    void PRIMITIVE_TICK();

    // The change log and notification of the two switches.
    void OnValueChanged(const std::string& name, bool newValue);

    // The property-change notification: listeners get the option's name.
    using ChangeListener = std::function<void(const std::string& option)>;
    void AddChangeListener(ChangeListener listener);

    // Defaults back, listeners dropped, console entries and Java handles renewed.
    static void ResetForTests();

private:
    DebugOptions();
    void RegisterWithConsole();
    void ObtainJavaHandles();
    void Play(const engine::AndroidJavaObject& effect);
    void PlayPredefined(const char* constant);
    void PlayComposition(int primitive, int times);

    bool skipAdBoolean_ = false;
    bool isZhCNBoolean_ = false;
    int vibrationValue_ = 15;
    int amplitudeValue_ = 255;
    int antiLevel_ = 2;
    int lightCount_ = 1;
    ShadowResolution shadowLevel_ = ShadowResolution::Medium;
    ShadowMode shadowQuality_ = ShadowMode::All;
    float bias_ = 0.0f;
    float normalBias_ = 0.7f;
    std::vector<ChangeListener> listeners_;

    engine::AndroidJavaObject activity_;
    engine::AndroidJavaObject vibrator_;
    engine::AndroidJavaObject applicationContext_;  // kept, not used
};
