/*
 * Logs the calls the game makes and plays back one delayed conversion answer. InitSDK stores the
 * receiver, StartSDK chooses the answer and sets a due time, and Update, run as a frame stage,
 * delivers it once that time has come. SetConversionAnswer has to come before StartSDK for its
 * delay to count, because the due time is worked out at the start. The state is one static without
 * a lock, hence the single-thread rule.
 */
#include "engine/plugins/AttributionSdk.h"

#include <chrono>
#include <random>

#include "engine/core/FrameStages.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"

namespace engine {

namespace {

struct State {
    std::vector<AttributionSdk::Call> calls;
    std::vector<AttributionSdk::InAppEvent> events;
    AttributionSdk::ConversionReceiver receiver;
    std::optional<std::string> answer;  // none configured: the organic answer
    // Tells a configured nullopt, which means no answer at all, from nothing having been
    // configured; the optional alone is empty in both cases.
    bool configured = false;
    double delay = 2.0;
    std::optional<double> dueAt;  // set when started, cleared once answered
    std::string deviceId;
};

State& S() {
    static State s;
    return s;
}

// An id of the shape the real SDK hands out: install milliseconds, a dash, 19 digits.
std::string NewDeviceId() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    std::random_device rd;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string id = std::to_string(ms) + "-";
    for (int i = 0; i < 19; ++i) id += static_cast<char>('0' + digit(rd));
    return id;
}

void Record(std::string name, std::vector<std::string> args = {}) {
    S().calls.push_back({std::move(name), std::move(args)});
}

}  // namespace

void AttributionSdk::InitSDK(const std::string& devKey, const std::string& appId,
                             ConversionReceiver receiver) {
    // The key is a secret of the build: recorded as given (tests compare it), never logged.
    Record("initSDK", {devKey, appId});
    S().receiver = std::move(receiver);
}

void AttributionSdk::SetIsDebug(bool debug) {
    Record("setIsDebug", {debug ? "true" : "false"});
}

void AttributionSdk::SetCustomerUserId(const std::string& id) {
    Record("setCustomerUserId", {id});
}

void AttributionSdk::SetCollectIMEI(bool collect) {
    Record("setCollectIMEI", {collect ? "true" : "false"});
}

void AttributionSdk::SetAndroidIdData(const std::string& androidId) {
    Record("setAndroidIdData", {androidId});
}

void AttributionSdk::GetConversionData(const std::string& objectName) {
    Record("getConversionData", {objectName});
}

void AttributionSdk::StartSDK() {
    Record("startSDK");
    // A configured answer skips this block, so such a start neither reads nor writes the started
    // key.
    if (!S().configured) {
        // As the real service: only the install's first start is a first launch.
        bool first = !PlayerPrefs::HasKey(kStartedKey);
        // Written after the HasKey test above; the other way round no start would count as the
        // first.
        PlayerPrefs::SetInt(kStartedKey, 1);
        PlayerPrefs::Save();
        S().answer = first ? kOrganicAnswer : kOrganicLaterAnswer;
    }
    // With the default delay, a start at 10.0 s is due at 12.0 s. Starting again sets a new due
    // time, so the receiver can be answered once per start.
    S().dueAt = static_cast<double>(Time::unscaledTime()) + S().delay;
    FrameStages::AddOrReplace(FramePhase::Update, "AttributionSdk", [] { Update(); });
}

std::string AttributionSdk::GetAppsFlyerId() {
    Record("getAppsFlyerId");
    // Made on first use and then kept, so repeated calls agree. An id given through SetDeviceId is
    // returned instead, unless it is empty, in which case a new one is made.
    if (S().deviceId.empty()) S().deviceId = NewDeviceId();
    return S().deviceId;
}

void AttributionSdk::SendEvent(const std::string& name,
                               std::vector<std::pair<std::string, std::string>> values) {
    Record("sendEvent", {name});
    S().events.push_back({name, std::move(values)});
}

void AttributionSdk::SetConversionAnswer(std::optional<std::string> conversionData,
                                         double delaySeconds) {
    S().answer = std::move(conversionData);
    S().configured = true;
    S().delay = delaySeconds;
}

void AttributionSdk::SetDeviceId(std::string id) {
    S().deviceId = std::move(id);
}

void AttributionSdk::Update() {
    State& s = S();
    if (!s.dueAt || static_cast<double>(Time::unscaledTime()) < *s.dueAt) return;
    // Cleared before the receiver runs, so that the answer goes out once and a due time set from
    // inside the receiver is not wiped. It is also used up when there is nothing to deliver: a
    // receiver registered after this point waits for another start.
    s.dueAt.reset();
    if (!s.answer || !s.receiver) return;
    auto receiver = s.receiver;  // the receiver may reset the stand-in
    receiver(*s.answer);
}

std::vector<AttributionSdk::Call> AttributionSdk::calls() {
    return S().calls;
}

bool AttributionSdk::WasCalled(const std::string& name) {
    for (const auto& c : S().calls)
        if (c.name == name) return true;
    return false;
}

std::vector<AttributionSdk::InAppEvent> AttributionSdk::events() {
    return S().events;
}

// Does not look at the receiver: an answer counts as pending even if nobody is registered to get
// it.
bool AttributionSdk::answerPending() {
    return S().dueAt.has_value() && S().answer.has_value();
}

// The started key in the preferences is left alone, so the next unconfigured start still reports a
// later launch.
void AttributionSdk::ResetForTests() {
    S() = State{};
}

}  // namespace engine
