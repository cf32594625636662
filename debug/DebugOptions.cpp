/*
 * Connects the stored debug options to the console and to the code that reacts to them. The first
 * call of Current() builds the single object, which installs the hooks other layers read,
 * registers its console entries and fetches the phone's vibrator. Console text is parsed and
 * passed to the ordinary setters, so a typed change takes the same path as one made from code. The
 * vibration buttons build a Java effect and end in Play, except HandheldVibrate, which uses the
 * engine's own call.
 */
#include "debug/DebugOptions.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "services/ads/AdsSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidJavaClass.h"
#include "engine/plugins/DebugConsole.h"
#include "engine/plugins/Vibration.h"
#include "foundation/ui/FoundationUiSettings.h"

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;

namespace {

// Java's binary names join a nested class to its outer class with `$`, not with a dot.
constexpr const char* kEffect = "android.os.VibrationEffect";
constexpr const char* kComposition = "android.os.VibrationEffect$Composition";

engine::Logger& Log_() {
    return engine::Log::Get("DebugOptions");
}

// The names the console shows and accepts. Both directions use the same table, so a displayed
// value can be typed back; a new enum value needs a row here and a larger array size.
constexpr std::array<std::pair<ShadowResolution, std::string_view>, 4> kResolutions{{
    {ShadowResolution::Low, "Low"},
    {ShadowResolution::Medium, "Medium"},
    {ShadowResolution::High, "High"},
    {ShadowResolution::VeryHigh, "VeryHigh"},
}};
constexpr std::array<std::pair<ShadowMode, std::string_view>, 3> kModes{{
    {ShadowMode::Disable, "Disable"},
    {ShadowMode::HardOnly, "HardOnly"},
    {ShadowMode::All, "All"},
}};

// A value without a row gives an empty string.
template <class E, size_t N>
std::string NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [v, n] : table)
        if (v == value) return std::string(n);
    return {};
}

// The match is exact and case-sensitive: "High" is found, "high" gives nullopt.
template <class E, size_t N>
std::optional<E> ValueOf(const std::array<std::pair<E, std::string_view>, N>& table,
                         std::string_view text) {
    for (const auto& [v, n] : table)
        if (n == text) return v;
    return std::nullopt;
}

// "True" and "False" are what TrueFalse prints, and the lower-case forms are accepted for typing.
// Other texts, such as "1" or "TRUE", are refused.
std::optional<bool> ParseBool(std::string_view text) {
    if (text == "True" || text == "true") return true;
    if (text == "False" || text == "false") return false;
    return std::nullopt;
}

// The whole text must be the number.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit and still reports success, so the
    // end is compared as well: "12px" parses 12, stops at "p" and is refused. Leading spaces, a
    // plus sign and values out of range for T are refused too.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The renderer has no such setting: the value is kept for the console and nothing changes.
void NoEffect(const char* option, const char* hook) {
    Log_().warning("debug option {} is only stored: the engine has no {} setting", option, hook);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

// Built on the first call. The hooks and console callbacks installed by the constructor call
// Current() themselves, so none of them may run until construction has finished; re-entering a
// static's initialisation is undefined.
DebugOptions& DebugOptions::Current() {
    static DebugOptions options;
    return options;
}

DebugOptions::DebugOptions() {
    // The foundation's texts read the option through its settings hook; until this object
    // exists nobody can have switched it on, so the hook's own default (off) agrees.
    FoundationUiSettings::isZhCNSource = [] { return Current().IsZhCNBoolean(); };
    // The hook asks for the value at each call, so switching the option later takes effect without
    // installing it again.
    AdsSettings::skipAdSource = [] { return Current().SkipAdBoolean(); };
    RegisterWithConsole();
    ObtainJavaHandles();
}

void DebugOptions::SetSkipAdBoolean(bool value) {
    // Reported before it is stored: listeners still read the old value.
    OnValueChanged("SkipAdBoolean", value);
    skipAdBoolean_ = value;
}

// Keeps the order of SetSkipAdBoolean: report first, then store. Setting the value it already has
// is reported as well, because nothing compares old and new.
void DebugOptions::SetIsZhCNBoolean(bool value) {
    OnValueChanged("IsZhCNBoolean", value);
    isZhCNBoolean_ = value;
}

// Listeners receive only the option's name, not the new value. One added during this notification
// is first called at the next change, as the loop runs over a copy.
void DebugOptions::OnValueChanged(const std::string& name, bool newValue) {
    engine::Debug::Log("[SRDebug] {} value changed to {}", name, TrueFalse(newValue));
    const auto listeners = listeners_;  // a listener may add another
    for (const auto& l : listeners) l(name);
}

void DebugOptions::AddChangeListener(ChangeListener listener) {
    // An empty function is dropped here because calling it in OnValueChanged would throw.
    if (listener) listeners_.push_back(std::move(listener));
}

// Unlike the two switches, the value is stored before the hook runs, so a hook that reads
// AntiLevel() sees the new one. The other three quality setters below follow the same order.
void DebugOptions::SetAntiLevel(int value) {
    antiLevel_ = value;
    if (DebugOptionEffects::applyAntiAliasing)
        DebugOptionEffects::applyAntiAliasing(value);
    else
        NoEffect("AntiLevel", "applyAntiAliasing");
}

void DebugOptions::SetLightCount(int value) {
    lightCount_ = value;
    if (DebugOptionEffects::applyPixelLightCount)
        DebugOptionEffects::applyPixelLightCount(value);
    else
        NoEffect("LightCount", "applyPixelLightCount");
}

void DebugOptions::SetShadowLevel(ShadowResolution value) {
    shadowLevel_ = value;
    if (DebugOptionEffects::applyShadowResolution)
        DebugOptionEffects::applyShadowResolution(value);
    else
        NoEffect("ShadowLevel", "applyShadowResolution");
}

void DebugOptions::SetShadowQuality(ShadowMode value) {
    shadowQuality_ = value;
    if (DebugOptionEffects::applyShadowMode)
        DebugOptionEffects::applyShadowMode(value);
    else
        NoEffect("ShadowQuality", "applyShadowMode");
}

// With no hook installed the value is stored silently, without the warning the quality options
// log. SetNormalBias does the same.
void DebugOptions::SetBias(float value) {
    bias_ = value;
    if (DebugOptionEffects::applyMainLightShadowBias)
        DebugOptionEffects::applyMainLightShadowBias(value);
}

void DebugOptions::SetNormalBias(float value) {
    normalBias_ = value;
    if (DebugOptionEffects::applyMainLightShadowNormalBias)
        DebugOptionEffects::applyMainLightShadowNormalBias(value);
}

// --- vibration buttons ---

void DebugOptions::ObtainJavaHandles() {
    // Without the simulated phone (no Java classes) the buttons log instead of vibrating; the
    // options themselves never depend on it.
    try {
        // Each handle comes from the one before: the player class gives the current activity, and
        // the activity gives the vibrator service and the application context. A throw at any step
        // skips the rest.
        AndroidJavaClass player(engine::JavaBridge::kPlayerClass);
        activity_ = player.GetStatic<AndroidJavaObject>("currentActivity");
        vibrator_ = activity_.Call<AndroidJavaObject>("getSystemService", "vibrator");
        applicationContext_ = activity_.Call<AndroidJavaObject>("getApplicationContext");
    } catch (const std::exception& e) {
        Log_().error("no vibrator service: {}", e.what());
        // Clears a handle left from an earlier successful call, so that Play sees null and tries
        // again on the next press.
        vibrator_ = {};
    }
}

// Common end of the effect and primitive buttons. It retries the handles once per press and gives
// up quietly if there is still no vibrator; ObtainJavaHandles has already logged the reason.
void DebugOptions::Play(const AndroidJavaObject& effect) {
    if (vibrator_.isNull()) ObtainJavaHandles();  // the phone's classes may have come later
    if (vibrator_.isNull()) return;
    vibrator_.Call("vibrate", effect);
}

// `constant` is the name of a static int field of the effect class, read at run time, so the
// numbers aren't repeated here. The EFFECT_ buttons pass their own names.
void DebugOptions::PlayPredefined(const char* constant) {
    AndroidJavaClass effect(kEffect);
    Play(effect.CallStatic<AndroidJavaObject>("createPredefined", effect.GetStatic<int>(constant)));
}

void DebugOptions::PlayComposition(int primitive, int times) {
    AndroidJavaClass effect(kEffect);
    auto composition = effect.CallStatic<AndroidJavaObject>("startComposition");
    // addPrimitive adds to the composition and returns that same object. The call must still name
    // the object return type to find the Java method, but the result can be dropped.
    for (int i = 0; i < times; ++i) composition.Call<AndroidJavaObject>("addPrimitive", primitive);
    Play(composition.Call<AndroidJavaObject>("compose"));
}

void DebugOptions::DEFAULT_AMPLITUDE() {
    AndroidJavaClass effect(kEffect);
    // The Java method takes its duration as a long, so the int is widened to 64 bits to match that
    // signature; with the default of 15 the phone vibrates for 15 ms.
    Play(effect.CallStatic<AndroidJavaObject>("createOneShot",
                                              static_cast<std::int64_t>(vibrationValue_),
                                              effect.GetStatic<int>("DEFAULT_AMPLITUDE")));
}

void DebugOptions::EFFECT_CLICK() {
    PlayPredefined("EFFECT_CLICK");
}
void DebugOptions::EFFECT_DOUBLE_CLICK() {
    PlayPredefined("EFFECT_DOUBLE_CLICK");
}
void DebugOptions::EFFECT_HEAVY_CLICK() {
    PlayPredefined("EFFECT_HEAVY_CLICK");
}
void DebugOptions::EFFECT_TICK() {
    PlayPredefined("EFFECT_TICK");
}

// Does not go through Play, so it needs none of the Java handles kept here.
void DebugOptions::HandheldVibrate() {
    engine::Vibration::HandheldVibrate();
}

// Logs the device's Android API level, which tells a tester which effects to expect.
void DebugOptions::Version() {
    int level = AndroidJavaClass("android.os.Build$VERSION").GetStatic<int>("SDK_INT");
    engine::Debug::Log(std::to_string(level));
}

void DebugOptions::PRIMITIVE_CLICK() {
    // Plays the click three times in one composition, with its number looked up by name. The
    // primitive buttons below pass their numbers directly, and those must agree with the Java
    // constants of the same names.
    PlayComposition(AndroidJavaClass(kComposition).GetStatic<int>("PRIMITIVE_CLICK"), 3);
}
void DebugOptions::PRIMITIVE_NOOP() {
    PlayComposition(0, 1);
}
void DebugOptions::PRIMITIVE_THUD() {
    PlayComposition(2, 1);
}
void DebugOptions::PRIMITIVE_SPIN() {
    PlayComposition(3, 1);
}
void DebugOptions::PRIMITIVE_QUICK_RISE() {
    PlayComposition(4, 1);
}
void DebugOptions::PRIMITIVE_SLOW_RISE() {
    PlayComposition(5, 1);
}
void DebugOptions::PRIMITIVE_QUICK_FALL() {
    PlayComposition(6, 1);
}
void DebugOptions::PRIMITIVE_TICK() {
    PlayComposition(7, 1);
}

// --- console ---

void DebugOptions::RegisterWithConsole() {
    using engine::DebugConsole;
    // The three helpers capture only member pointers and go through Current() when the console
    // calls them, so no object pointer is stored. A setter returns false for text that doesn't
    // parse, and the option then keeps its value.
    auto addBool = [](const char* name, bool (DebugOptions::*get)() const,
                      void (DebugOptions::*set)(bool)) {
        DebugConsole::AddOption(name, {[get] { return std::string(TrueFalse((Current().*get)())); },
                                       [set](const std::string& text) {
                                           auto v = ParseBool(text);
                                           if (v) (Current().*set)(*v);
                                           return v.has_value();
                                       }});
    };
    auto addInt = [](const char* name, int (DebugOptions::*get)() const,
                     void (DebugOptions::*set)(int)) {
        DebugConsole::AddOption(name, {[get] { return std::to_string((Current().*get)()); },
                                       [set](const std::string& text) {
                                           auto v = ParseNumber<int>(text);
                                           if (v) (Current().*set)(*v);
                                           return v.has_value();
                                       }});
    };
    auto addFloat = [](const char* name, float (DebugOptions::*get)() const,
                       void (DebugOptions::*set)(float)) {
        // Formatting with fmt gives the shortest text that reads back as the same float: 0.7f
        // shows as "0.7", where std::to_string would give "0.700000".
        DebugConsole::AddOption(name, {[get] { return fmt::format("{}", (Current().*get)()); },
                                       [set](const std::string& text) {
                                           auto v = ParseNumber<float>(text);
                                           if (v) (Current().*set)(*v);
                                           return v.has_value();
                                       }});
    };

    addBool("SkipAdBoolean", &DebugOptions::SkipAdBoolean, &DebugOptions::SetSkipAdBoolean);
    addBool("IsZhCNBoolean", &DebugOptions::IsZhCNBoolean, &DebugOptions::SetIsZhCNBoolean);
    addInt("VibrationValue", &DebugOptions::VibrationValue, &DebugOptions::SetVibrationValue);
    addInt("AmplitudeValue", &DebugOptions::AmplitudeValue, &DebugOptions::SetAmplitudeValue);
    addInt("AntiLevel", &DebugOptions::AntiLevel, &DebugOptions::SetAntiLevel);
    addInt("LightCount", &DebugOptions::LightCount, &DebugOptions::SetLightCount);
    // The two enum options convert through their name tables, so a tester types "Medium" and not a
    // number.
    DebugConsole::AddOption("ShadowLevel",
                            {[] { return NameOf(kResolutions, Current().ShadowLevel()); },
                             [](const std::string& text) {
                                 auto v = ValueOf(kResolutions, text);
                                 if (v) Current().SetShadowLevel(*v);
                                 return v.has_value();
                             }});
    DebugConsole::AddOption("ShadowQuality",
                            {[] { return NameOf(kModes, Current().ShadowQuality()); },
                             [](const std::string& text) {
                                 auto v = ValueOf(kModes, text);
                                 if (v) Current().SetShadowQuality(*v);
                                 return v.has_value();
                             }});
    addFloat("Bias", &DebugOptions::Bias, &DebugOptions::SetBias);
    addFloat("NormalBias", &DebugOptions::NormalBias, &DebugOptions::SetNormalBias);

    const std::pair<const char*, void (DebugOptions::*)()> buttons[] = {
        {"DEFAULT_AMPLITUDE", &DebugOptions::DEFAULT_AMPLITUDE},
        {"EFFECT_CLICK", &DebugOptions::EFFECT_CLICK},
        {"EFFECT_DOUBLE_CLICK", &DebugOptions::EFFECT_DOUBLE_CLICK},
        {"EFFECT_HEAVY_CLICK", &DebugOptions::EFFECT_HEAVY_CLICK},
        {"EFFECT_TICK", &DebugOptions::EFFECT_TICK},
        {"HandheldVibrate", &DebugOptions::HandheldVibrate},
        {"Version", &DebugOptions::Version},
        {"PRIMITIVE_CLICK", &DebugOptions::PRIMITIVE_CLICK},
        {"PRIMITIVE_NOOP", &DebugOptions::PRIMITIVE_NOOP},
        {"PRIMITIVE_THUD", &DebugOptions::PRIMITIVE_THUD},
        {"PRIMITIVE_SPIN", &DebugOptions::PRIMITIVE_SPIN},
        {"PRIMITIVE_QUICK_RISE", &DebugOptions::PRIMITIVE_QUICK_RISE},
        {"PRIMITIVE_SLOW_RISE", &DebugOptions::PRIMITIVE_SLOW_RISE},
        {"PRIMITIVE_QUICK_FALL", &DebugOptions::PRIMITIVE_QUICK_FALL},
        {"PRIMITIVE_TICK", &DebugOptions::PRIMITIVE_TICK},
    };
    // The member pointer is copied into the callback because the `buttons` array is gone once this
    // function returns.
    for (const auto& [name, press] : buttons)
        DebugConsole::AddButton(name, [press = press] { (Current().*press)(); });
}

// Writes the fields directly, so no listener is told and no effect hook runs. The values repeat
// the member initialisers in the header and must be changed together with them.
void DebugOptions::ResetForTests() {
    DebugOptions& o = Current();
    o.skipAdBoolean_ = false;
    o.isZhCNBoolean_ = false;
    o.vibrationValue_ = 15;
    o.amplitudeValue_ = 255;
    o.antiLevel_ = 2;
    o.lightCount_ = 1;
    o.shadowLevel_ = ShadowResolution::Medium;
    o.shadowQuality_ = ShadowMode::All;
    o.bias_ = 0.0f;
    o.normalBias_ = 0.7f;
    o.listeners_.clear();
    o.RegisterWithConsole();
    o.ObtainJavaHandles();
}
