/*
 * Simulates a Java mediation SDK inside the process: registration hands the bridge class
 * definitions whose methods are lambdas that log calls, read settable answers and invoke listener
 * proxies. Tests and bridge calls meet in one mutex-guarded state, where the static functions set
 * answers and read records while the lambdas use the same fields. A show consumes the readiness
 * set beforehand, stores its listener and then reports to it. Reset empties that state and does
 * not touch the registration.
 */
#include "engine/plugins/AdNetworkMediationSdk.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace engine {

namespace {

using Kind = MediationSdkSimulation::AdKind;

// The fields are read and written only with the mutex held. The mutex is not recursive, and Record
// and Singleton lock it themselves, so code already holding it must call neither.
struct SimState {
    std::mutex mutex;
    std::vector<std::string> calls;
    // A kind without an entry counts as not ready, since looking it up with operator[] inserts
    // false.
    std::map<Kind, bool> ready;
    // One flag shared by the three ad helpers, unlike the readiness above, which is kept per kind.
    bool extremeReady = false;
    std::string consentState = "UNKNOWN";
    // Keyed by method name, or by "getData:" plus the requested key for getData.
    std::map<std::string, JavaValue> appsflyerAnswers;
    std::map<Kind, std::shared_ptr<AndroidJavaProxy>> adListeners;
    std::map<Kind, std::vector<std::shared_ptr<AndroidJavaProxy>>> statsListeners;
    std::shared_ptr<AndroidJavaProxy> appsflyerListener;
    std::vector<std::string> lastHashMap;
    // One Java object per singleton, made on first use.
    std::map<std::string, std::shared_ptr<JavaInstance>> singletons;
};

// A function-local static is built on the first call, whoever makes it, and the language
// guarantees a single construction even when threads race for it.
SimState& St() {
    static SimState state;
    return state;
}

// Gives the text used in call records and map pairs. A null pointer reads "null" just like a null
// value, and an object reads as its class name, so its fields do not show up in a record.
std::string Text(const JavaValue& v) {
    struct Visitor {
        std::string operator()(std::nullptr_t) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(std::int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const std::shared_ptr<JavaInstance>& o) const {
            return o ? o->className() : "null";
        }
        std::string operator()(const std::shared_ptr<AndroidJavaProxy>& p) const {
            return p ? p->javaInterface() : "null";
        }
    };
    return std::visit(Visitor{}, v);
}

// For object "banner", method "show" and the arguments "u1" and null, the entry is
// "banner.show:u1:null". The text is built before the lock is taken, which keeps the locked part
// down to the push.
void Record(const std::string& object, const std::string& method, const JavaArgs& args) {
    std::string entry = object + "." + method;
    for (const auto& a : args) entry += ":" + Text(a);
    std::lock_guard lock(St().mutex);
    St().calls.push_back(std::move(entry));
}

// The map lookup inserts an empty slot for a new class name, which is then filled, so later calls
// get the same object until ResetForTests clears the map.
std::shared_ptr<JavaInstance> Singleton(const std::string& className) {
    std::lock_guard lock(St().mutex);
    auto& slot = St().singletons[className];
    if (!slot) slot = std::make_shared<JavaInstance>(className);
    return slot;
}

// Builds a method that only logs and returns a fixed answer. The names and the answer are captured
// by value because the lambda outlives this call.
JavaClassDef::Method Recorded(std::string object, std::string method, JavaValue answer = nullptr) {
    return [object, method, answer](JavaInstance&, const JavaArgs& args) -> JavaValue {
        Record(object, method, args);
        return answer;
    };
}

// The singleton is looked up at each call rather than at registration, so after a reset the method
// hands out the new object and not the dropped one.
JavaClassDef::Method Getter(std::string className) {
    return
        [className](JavaInstance&, const JavaArgs&) -> JavaValue { return Singleton(className); };
}

std::shared_ptr<JavaInstance> DefaultAd(Kind kind, const std::string& unit) {
    (void)kind;
    return MediationSdkSimulation::MakeAd(unit, "Simulated", 0.0, "USD");
}

// The lambdas capture className and object as bare pointers, so both must outlive the registered
// class. The callers pass string literals and static constants, which do.
JavaClassDef AdHelperClass(const char* className, const char* object, Kind kind) {
    JavaClassDef def;
    def.name = className;
    def.staticMethods["getInstance"] = [className](const JavaArgs&) -> JavaValue {
        return Singleton(className);
    };
    def.methods["isReady"] = [object, kind](JavaInstance&, const JavaArgs& args) -> JavaValue {
        Record(object, "isReady", args);
        // Taken only after Record has returned, because Record locks the same mutex.
        std::lock_guard lock(St().mutex);
        return St().ready[kind];
    };
    def.methods["isExtremeReady"] = [object](JavaInstance&, const JavaArgs& args) -> JavaValue {
        Record(object, "isExtremeReady", args);
        std::lock_guard lock(St().mutex);
        return St().extremeReady;
    };
    def.methods["addAdStatsChangedListener"] = [object, kind](JavaInstance&,
                                                              const JavaArgs& args) -> JavaValue {
        Record(object, "addAdStatsChangedListener", args);
        auto proxy = JavaArg<std::shared_ptr<AndroidJavaProxy>>(args, 0);
        std::lock_guard lock(St().mutex);
        // Proxies are appended without a check for duplicates: one added twice is reported to
        // twice by ReportAdStatsChange.
        St().statsListeners[kind].push_back(proxy);
        return nullptr;
    };
    def.methods["removeAdStatsChangedListener"] = Recorded(object, "removeAdStatsChangedListener");
    // Argument 0 is the ad unit and argument 3 the listener. Example: after SetReady(Rewarded,
    // true) a first show reports onAdDisplayed and then onAdHidden, while a second one finds the
    // flag cleared and reports onAdDisplayFailed.
    def.methods["show"] = [object, kind](JavaInstance&, const JavaArgs& args) -> JavaValue {
        Record(object, "show", args);
        const std::string unit = JavaArg<std::string>(args, 0);
        auto listener = JavaArg<std::shared_ptr<AndroidJavaProxy>>(args, 3);
        bool ready = false;
        {
            // Reading and clearing the flag under one lock keeps two concurrent shows from both
            // using the same readiness. The scope ends before any proxy is invoked, since a
            // listener that calls back into the simulation needs this mutex.
            std::lock_guard lock(St().mutex);
            St().adListeners[kind] = listener;
            ready = St().ready[kind];
            if (kind != Kind::Banner) St().ready[kind] = false;  // a full-screen ad shows once
        }
        // A show without a listener has still been recorded, has used up the readiness of a
        // full-screen ad and has replaced the stored listener with null.
        if (!listener) return nullptr;
        auto ad = DefaultAd(kind, unit);
        if (!ready) {
            JavaBridge::InvokeProxy(listener, "onAdDisplayFailed", {ad, -1});
            return nullptr;
        }
        JavaBridge::InvokeProxy(listener, "onAdDisplayed", {ad});
        // A banner stays up, so it gets no hidden report. The flag passed along is true for
        // Rewarded and false for Interstitial.
        if (kind != Kind::Banner)
            JavaBridge::InvokeProxy(listener, "onAdHidden", {ad, kind == Kind::Rewarded});
        return nullptr;
    };
    def.methods["hide"] = Recorded(object, "hide");
    def.methods["destroy"] = Recorded(object, "destroy");
    return def;
}

// Describes a class whose name() returns the "name" field, which is the field MakeNamed fills. The
// two must agree on that field name.
JavaClassDef Named(const char* className) {
    JavaClassDef def;
    def.name = className;
    def.methods["name"] = [](JavaInstance& self, const JavaArgs&) -> JavaValue {
        return self.GetField("name");
    };
    return def;
}

}  // namespace

// Returns a copy made under the lock, so the caller can walk it while other threads keep
// recording.
std::vector<std::string> MediationSdkSimulation::Calls() {
    std::lock_guard lock(St().mutex);
    return St().calls;
}

void MediationSdkSimulation::ClearCalls() {
    std::lock_guard lock(St().mutex);
    St().calls.clear();
}

void MediationSdkSimulation::SetReady(AdKind kind, bool ready) {
    std::lock_guard lock(St().mutex);
    St().ready[kind] = ready;
}

void MediationSdkSimulation::SetExtremeReady(bool ready) {
    std::lock_guard lock(St().mutex);
    St().extremeReady = ready;
}

void MediationSdkSimulation::SetConsentDialogState(std::string name) {
    std::lock_guard lock(St().mutex);
    St().consentState = std::move(name);
}

// Replaces an earlier answer for the same method. For getData the name carries the key: with
// "getData:level" set to 3, getData("level", 0) returns 3 and getData("other", 0) returns 0.
void MediationSdkSimulation::SetAppsflyerAnswer(const std::string& method, JavaValue value) {
    std::lock_guard lock(St().mutex);
    St().appsflyerAnswers[method] = std::move(value);
}

// Null when the kind has had no show since the last reset, or when its latest show passed no
// listener.
std::shared_ptr<AndroidJavaProxy> MediationSdkSimulation::LastAdListener(AdKind kind) {
    std::lock_guard lock(St().mutex);
    auto it = St().adListeners.find(kind);
    return it == St().adListeners.end() ? nullptr : it->second;
}

// The copy lets ReportAdStatsChange invoke the proxies without holding the mutex.
std::vector<std::shared_ptr<AndroidJavaProxy>> MediationSdkSimulation::AdStatsListeners(
    AdKind kind) {
    std::lock_guard lock(St().mutex);
    return St().statsListeners[kind];
}

std::shared_ptr<AndroidJavaProxy> MediationSdkSimulation::LastAppsflyerListener() {
    std::lock_guard lock(St().mutex);
    return St().appsflyerListener;
}

std::vector<std::string> MediationSdkSimulation::LastHashMap() {
    std::lock_guard lock(St().mutex);
    return St().lastHashMap;
}

// The field names must match the getter table for the ad class in RegisterMediationSdkJavaClasses,
// which reads them back by the same strings.
std::shared_ptr<JavaInstance> MediationSdkSimulation::MakeAd(const std::string& unit,
                                                             const std::string& network, double cpm,
                                                             const std::string& currency) {
    auto ad = std::make_shared<JavaInstance>(kAdClass);
    ad->SetField("adUnitId", unit);
    ad->SetField("networkName", network);
    ad->SetField("cpm", cpm);
    ad->SetField("currency", currency);
    return ad;
}

std::shared_ptr<JavaInstance> MediationSdkSimulation::MakeNamed(const std::string& className,
                                                                const std::string& name) {
    auto object = std::make_shared<JavaInstance>(className);
    object->SetField("name", name);
    return object;
}

// LastAdListener releases the mutex before the proxy is invoked, so the listener may call the
// simulation again.
void MediationSdkSimulation::ReportToAdListener(AdKind kind, const std::string& method,
                                                JavaArgs args) {
    JavaBridge::InvokeProxy(LastAdListener(kind), method, std::move(args));
}

void MediationSdkSimulation::ReportAdStatsChange(AdKind kind, const std::string& stateName,
                                                 std::shared_ptr<JavaInstance> ad) {
    const char* format = kind == AdKind::Banner         ? "BANNER"
                         : kind == AdKind::Interstitial ? "INTERSTITIAL"
                                                        : "REWARDED";
    // Each listener gets its own format and state objects, while the ad object is shared between
    // them.
    for (const auto& listener : AdStatsListeners(kind))
        JavaBridge::InvokeProxy(
            listener, "onAdStatsChange",
            {MakeNamed(kAdFormatClass, format), MakeNamed(kAdStateClass, stateName), ToJava(ad)});
}

void MediationSdkSimulation::ResetForTests() {
    // Waits before locking: work still on the Java thread may need the mutex, so waiting with it
    // held could deadlock, and clearing first would let late calls leave records behind.
    JavaBridge::WaitForJavaThread();
    std::lock_guard lock(St().mutex);
    SimState& s = St();
    s.calls.clear();
    s.ready.clear();
    s.extremeReady = false;
    // Must stay equal to the initial value in SimState, or a reset run would differ from a fresh
    // one.
    s.consentState = "UNKNOWN";
    s.appsflyerAnswers.clear();
    s.adListeners.clear();
    s.statsListeners.clear();
    s.appsflyerListener.reset();
    s.lastHashMap.clear();
    // Objects the game still holds stay alive through their shared pointers, but the next
    // getInstance returns a different one.
    s.singletons.clear();
}

void RegisterMediationSdkJavaClasses() {
    using Sim = MediationSdkSimulation;

    JavaClassDef sdk;
    sdk.name = Sim::kSdkClass;
    sdk.staticMethods["getInstance"] = [](const JavaArgs&) -> JavaValue {
        return Singleton(Sim::kSdkClass);
    };
    sdk.methods["initializeSdk"] = [](JavaInstance&, const JavaArgs& args) -> JavaValue {
        Record("sdk", "initializeSdk", args);
        // A call without a listener argument is recorded and reports nothing.
        if (args.size() < 2) return nullptr;
        auto listener = JavaArg<std::shared_ptr<AndroidJavaProxy>>(args, 1);
        std::string state;
        {
            // The state is copied out so that the lock is released before the proxy is invoked. A
            // later SetConsentDialogState therefore does not change a configuration already handed
            // over.
            std::lock_guard lock(St().mutex);
            state = St().consentState;
        }
        auto config = std::make_shared<JavaInstance>(Sim::kConfigurationClass);
        config->SetField("consentDialogState", Sim::MakeNamed(Sim::kConsentStateClass, state));
        JavaBridge::InvokeProxy(listener, "onSdkInitialized", {config});
        return nullptr;
    };
    sdk.methods["getSettings"] = Getter(Sim::kSettingsClass);
    sdk.methods["getEventService"] = Getter(Sim::kEventServiceClass);
    sdk.methods["getFacebookSdkService"] = Getter(Sim::kFacebookServiceClass);
    sdk.methods["getAppsflyerService"] = Getter(Sim::kAppsflyerServiceClass);
    sdk.methods["showMediationDebugger"] = Recorded("sdk", "showMediationDebugger");
    JavaBridge::RegisterClass(std::move(sdk));

    JavaClassDef settings;
    settings.name = Sim::kSettingsClass;
    for (const char* m : {"setUserId", "setUserGroup", "setTestMode", "setVerboseLogging"})
        settings.methods[m] = Recorded("settings", m);
    JavaBridge::RegisterClass(std::move(settings));

    JavaClassDef events;
    events.name = Sim::kEventServiceClass;
    events.methods["trackBehaviourEvent"] = Recorded("events", "trackBehaviourEvent");
    events.methods["flush"] = Recorded("events", "flush");
    JavaBridge::RegisterClass(std::move(events));

    JavaClassDef facebook;
    facebook.name = Sim::kFacebookServiceClass;
    facebook.methods["setFacebookId"] = Recorded("facebook", "setFacebookId");
    facebook.methods["trackFBEvent"] = Recorded("facebook", "trackFBEvent");
    JavaBridge::RegisterClass(std::move(facebook));

    JavaClassDef appsflyer;
    appsflyer.name = Sim::kAppsflyerServiceClass;
    appsflyer.methods["setAppsflyerKey"] = Recorded("appsflyer", "setAppsflyerKey");
    appsflyer.methods["trackEvent"] = Recorded("appsflyer", "trackEvent");
    appsflyer.methods["addListener"] = [](JavaInstance&, const JavaArgs& args) -> JavaValue {
        Record("appsflyer", "addListener", args);
        auto proxy = JavaArg<std::shared_ptr<AndroidJavaProxy>>(args, 0);
        std::lock_guard lock(St().mutex);
        St().appsflyerListener = proxy;
        return nullptr;
    };
    // Makes a recorded getter that looks up its answer at call time, so an answer set after
    // registration still counts. The inner lambda copies the name and the fallback and so does not
    // depend on this local helper.
    auto answer = [](std::string method, JavaValue fallback) {
        return [method, fallback](JavaInstance&, const JavaArgs& args) -> JavaValue {
            Record("appsflyer", method, args);
            std::lock_guard lock(St().mutex);
            auto it = St().appsflyerAnswers.find(method);
            return it == St().appsflyerAnswers.end() ? fallback : it->second;
        };
    };
    for (const char* m : {"getConversationData", "getUserCategory", "getAfChannel", "getCampaignID",
                          "getMediaSource"})
        appsflyer.methods[m] = answer(m, std::string());
    appsflyer.methods["isFirstLaunch"] = answer("isFirstLaunch", false);
    // Without a stored answer the default comes back.
    appsflyer.methods["getData"] = [](JavaInstance&, const JavaArgs& args) -> JavaValue {
        Record("appsflyer", "getData", args);
        const std::string key = JavaArg<std::string>(args, 0);
        std::lock_guard lock(St().mutex);
        auto it = St().appsflyerAnswers.find("getData:" + key);
        if (it != St().appsflyerAnswers.end()) return it->second;
        // The caller's default is the second argument; when it was not passed either, the result
        // is null.
        return args.size() > 1 ? args[1] : JavaValue(nullptr);
    };
    JavaBridge::RegisterClass(std::move(appsflyer));

    JavaClassDef configuration;
    configuration.name = Sim::kConfigurationClass;
    configuration.methods["getConsentDialogState"] = [](JavaInstance& self,
                                                        const JavaArgs&) -> JavaValue {
        return self.GetField("consentDialogState");
    };
    JavaBridge::RegisterClass(std::move(configuration));
    JavaBridge::RegisterClass(Named(Sim::kConsentStateClass));
    JavaBridge::RegisterClass(Named(Sim::kAdStateClass));
    JavaBridge::RegisterClass(Named(Sim::kAdFormatClass));

    JavaClassDef ad;
    ad.name = Sim::kAdClass;
    for (auto [method, field] :
         {std::pair{"getAdUnitId", "adUnitId"}, std::pair{"getNetworkName", "networkName"},
          std::pair{"getCpm", "cpm"}, std::pair{"getCurrency", "currency"}}) {
        // The lambda keeps its own copy of the field name, because the loop variables are gone by
        // the time the getter runs.
        std::string f = field;
        ad.methods[method] = [f](JavaInstance& self, const JavaArgs&) -> JavaValue {
            return self.GetField(f);
        };
    }
    JavaBridge::RegisterClass(std::move(ad));

    JavaBridge::RegisterClass(AdHelperClass(Sim::kBannerHelperClass, "banner", Kind::Banner));
    JavaBridge::RegisterClass(
        AdHelperClass(Sim::kInterstitialHelperClass, "interstitial", Kind::Interstitial));
    JavaBridge::RegisterClass(AdHelperClass(Sim::kRewardedHelperClass, "rewarded", Kind::Rewarded));

    // An already registered class is left as it is, so a second registration replaces the SDK
    // classes but not this one.
    if (!JavaBridge::HasClass("java.lang.String")) {
        JavaClassDef string;
        string.name = "java.lang.String";
        string.constructor = [](JavaInstance& self, const JavaArgs& args) {
            // The text sits in the "value" field, where toString and the map's text helper below
            // look for it.
            self.SetField("value", args.empty() ? JavaValue(std::string()) : args[0]);
        };
        string.methods["toString"] = [](JavaInstance& self, const JavaArgs&) -> JavaValue {
            return self.GetField("value");
        };
        JavaBridge::RegisterClass(std::move(string));
    }
    // LastHashMap is fed only by the class defined here. If another definition was registered
    // first, that list stays empty.
    if (!JavaBridge::HasClass("java.util.HashMap")) {
        JavaClassDef map;
        map.name = "java.util.HashMap";
        map.constructor = [](JavaInstance&, const JavaArgs&) {
            std::lock_guard lock(St().mutex);
            // The pairs live in the shared state and not in the instance, so making a map drops
            // the pairs of the one before.
            St().lastHashMap.clear();
        };
        // Unwraps an object to its "value" field, so a java.lang.String holding "a" gives "a" and
        // not its class name. Null objects fall through to Text and give "null".
        auto text = [](const JavaValue& v) {
            if (auto* o = std::get_if<std::shared_ptr<JavaInstance>>(&v); o && *o)
                return Text((*o)->GetField("value"));
            return Text(v);
        };
        map.methods["put"] = [text](JavaInstance&, const JavaArgs& args) -> JavaValue {
            // Logged without arguments as "map.put"; the pair itself is found in LastHashMap.
            Record("map", "put", {});
            std::lock_guard lock(St().mutex);
            // Putting "k" and 5 adds "k=5", and putting "k" again adds a second entry instead of
            // replacing the first. With fewer than two arguments, at() throws and nothing is
            // added.
            St().lastHashMap.push_back(text(args.at(0)) + "=" + text(args.at(1)));
            return nullptr;
        };
        JavaBridge::RegisterClass(std::move(map));
    }
}

}  // namespace engine
