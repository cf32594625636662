/*
 * Registers simulated Android classes with JavaBridge, so that code making Java vibration calls
 * ends up in Vibration. The static methods of the effect class build instances that carry a
 * VibrationRecord; handing one to vibrate plays that record. A composition gathers primitives
 * first and compose turns it into an effect. Effects and compositions share one state type, which
 * lets the same helpers serve both.
 */
#include "engine/plugins/PluginJavaClasses.h"

#include <memory>

#include "engine/platform/JavaBridge.h"
#include "engine/plugins/Vibration.h"

namespace engine {

namespace {

constexpr const char* kEffect = "android.os.VibrationEffect";
constexpr const char* kComposition = "android.os.VibrationEffect$Composition";
constexpr const char* kVibrator = "android.os.Vibrator";

// What a VibrationEffect or a Composition under construction carries.
struct EffectState {
    VibrationRecord record;
    // Weak because the instance owns this state; a shared pointer back to it would form a cycle
    // and neither would be freed.
    std::weak_ptr<JavaInstance> self;  // a Composition's builder calls return it
};

// The instance is created before its state, because the state needs a pointer to the finished
// instance.
std::shared_ptr<JavaInstance> NewEffect(const char* cls, VibrationRecord record) {
    auto effect = std::make_shared<JavaInstance>(cls);
    effect->state = std::make_shared<EffectState>(EffectState{std::move(record), effect});
    return effect;
}

// The pointer form of any_cast gives null instead of throwing when the instance carries no effect
// state, which leaves the choice of Java exception to the caller.
EffectState* StateOf(JavaInstance& o) {
    auto* s = std::any_cast<std::shared_ptr<EffectState>>(&o.state);
    return s ? s->get() : nullptr;
}

// The index is checked first so that a call with too few arguments becomes a Java exception naming
// the method, not an out-of-range access.
std::int64_t ArgLong(const JavaArgs& a, size_t i, const char* what) {
    if (i >= a.size()) throw AndroidJavaException(std::string("missing argument of ") + what);
    return JavaConvert<std::int64_t>::From(a[i], what);
}

}  // namespace

void RegisterPluginJavaClasses() {
    JavaClassDef vibrator;
    vibrator.name = kVibrator;
    vibrator.methods["hasVibrator"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
        return true;
    };
    vibrator.methods["vibrate"] = [](JavaInstance&, const JavaArgs& a) -> JavaValue {
        // Stands in for Java's overload choice: a single object argument is taken as an effect,
        // anything else as a duration. A null instance, or one without effect state, ends in the
        // exception below.
        if (a.size() == 1 && std::holds_alternative<std::shared_ptr<JavaInstance>>(a[0])) {
            auto effect = std::get<std::shared_ptr<JavaInstance>>(a[0]);
            EffectState* s = effect ? StateOf(*effect) : nullptr;
            if (!s) throw AndroidJavaException("java.lang.NullPointerException: vibrate(null)");
            Vibration::Play(s->record);
        } else {
            Vibration::Vibrate(ArgLong(a, 0, "vibrate"));  // the old vibrate(long)
        }
        return nullptr;
    };
    JavaBridge::RegisterClass(std::move(vibrator));

    JavaClassDef activity;
    activity.name = "android.app.Activity";
    activity.methods["getSystemService"] = [](JavaInstance&, const JavaArgs& a) -> JavaValue {
        // A call without arguments yields an empty name, which matches no service and so returns
        // null like any other unknown one.
        std::string name = a.empty() ? "" : JavaConvert<std::string>::From(a[0], "service");
        if (name == "vibrator") return std::make_shared<JavaInstance>(kVibrator);
        return nullptr;
    };
    activity.methods["getApplicationContext"] = [](JavaInstance&, const JavaArgs&) -> JavaValue {
        return std::make_shared<JavaInstance>("android.content.Context");
    };
    JavaBridge::RegisterClass(std::move(activity));

    JavaClassDef effect;
    effect.name = kEffect;
    effect.staticFields = {{"DEFAULT_AMPLITUDE", -1},
                           {"EFFECT_CLICK", 0},
                           {"EFFECT_DOUBLE_CLICK", 1},
                           {"EFFECT_TICK", 2},
                           {"EFFECT_HEAVY_CLICK", 5}};
    // Each factory sets the kind and the fields that go with it; the other fields of the record
    // keep their defaults.
    effect.staticMethods["createOneShot"] = [](const JavaArgs& a) -> JavaValue {
        VibrationRecord r;
        r.kind = "oneShot";
        r.durationMs = ArgLong(a, 0, "createOneShot");
        r.amplitude = static_cast<int>(ArgLong(a, 1, "createOneShot"));
        return NewEffect(kEffect, std::move(r));
    };
    effect.staticMethods["createPredefined"] = [](const JavaArgs& a) -> JavaValue {
        VibrationRecord r;
        r.kind = "predefined";
        r.effect = static_cast<int>(ArgLong(a, 0, "createPredefined"));
        return NewEffect(kEffect, std::move(r));
    };
    // Returns a Composition instance, not an effect; its list of primitives is filled by
    // addPrimitive and it becomes an effect through compose.
    effect.staticMethods["startComposition"] = [](const JavaArgs&) -> JavaValue {
        VibrationRecord r;
        r.kind = "composition";
        return NewEffect(kComposition, std::move(r));
    };
    JavaBridge::RegisterClass(std::move(effect));

    JavaClassDef composition;
    composition.name = kComposition;
    composition.staticFields = {{"PRIMITIVE_NOOP", 0},       {"PRIMITIVE_CLICK", 1},
                                {"PRIMITIVE_THUD", 2},       {"PRIMITIVE_SPIN", 3},
                                {"PRIMITIVE_QUICK_RISE", 4}, {"PRIMITIVE_SLOW_RISE", 5},
                                {"PRIMITIVE_QUICK_FALL", 6}, {"PRIMITIVE_TICK", 7}};
    composition.methods["addPrimitive"] = [](JavaInstance& self, const JavaArgs& a) -> JavaValue {
        EffectState* s = StateOf(self);
        if (!s) throw AndroidJavaException("java.lang.IllegalStateException: no composition");
        s->record.primitives.push_back(static_cast<int>(ArgLong(a, 0, "addPrimitive")));
        // Hands back the same instance so that calls can be chained: adding PRIMITIVE_CLICK and
        // then PRIMITIVE_TICK leaves primitives as {1, 7}, in call order.
        return s->self.lock();
    };
    composition.methods["compose"] = [](JavaInstance& self, const JavaArgs&) -> JavaValue {
        EffectState* s = StateOf(self);
        if (!s) throw AndroidJavaException("java.lang.IllegalStateException: no composition");
        // The record is copied, so primitives added to the composition afterwards do not change an
        // effect already composed.
        return NewEffect(kEffect, s->record);
    };
    JavaBridge::RegisterClass(std::move(composition));

    JavaClassDef version;
    version.name = "android.os.Build$VERSION";
    // Code that picks its vibration call by SDK level reads this value, so changing the constant
    // can change which of the classes above it uses.
    version.staticFields = {{"SDK_INT", kSimulatedSdkLevel}};
    JavaBridge::RegisterClass(std::move(version));
}

}  // namespace engine
