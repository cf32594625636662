/*
 * Turns typed game actions into named events with text parameters and hands them to EventLogger.
 * Most operations are a single call of logEvent; the painting and trigger operations send a
 * general event first and then a size-specific one picked by SizeName. First-time events are held
 * back by two kinds of state: a stored preference for BeginPic1, which outlasts the run, and the
 * static IsPlayFirstTrigger, which does not. Finishcount keeps its own stored counter. Event names
 * and keys are plain literals, so changing one changes what the sinks receive.
 */
#include "services/analytics/DotEvent.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include <spdlog/fmt/fmt.h>

#include "services/analytics/EventLogger.h"
#include "services/analytics/EventReferenceArgs.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace {

using Pair = std::pair<const char*, std::optional<std::string>>;

// Logs the event with its pairs in order (a later equal key replaces the value); no pairs is an
// event without parameters.
void logEvent(const std::string& name, std::initializer_list<Pair> pairs = {}) {
    // An empty set is sent as a null pointer, the form EventLogger takes as "no parameters".
    if (pairs.size() == 0) {
        EventLogger::Instance()->LogEvent(name, static_cast<const EventParams*>(nullptr));
        return;
    }
    // The lease must outlive the LogEvent call, since the sinks read the parameters through a
    // pointer into it.
    EventReferenceArgs::Lease args(name);
    for (const auto& [k, v] : pairs) args->EventStrs.SetValue(k, v);
    EventLogger::Instance()->LogEvent(name, &args->EventStrs);
}

// The size variant chosen by the map size: 10 small, 30 medium, 50 large.
const char* SizeName(int mapSize) {
    // Any other size gives null, which the callers take as "send no size event"; there is no
    // default name.
    switch (mapSize) {
        case 10:
            return "small";
        case 30:
            return "medium";
        case 50:
            return "large";
        default:
            return nullptr;
    }
}

}  // namespace

// Drops trailing zeros and writes the exponent in upper case: 45.50 gives "45.5", 12345678 gives
// "1.234568E+07".
std::string DotEvent::Text(float v) {
    std::string s = fmt::format("{:.7g}", v);
    // The only 'e' a formatted number can hold is the exponent mark; "inf" and "nan" have none.
    for (char& c : s)
        if (c == 'e') c = 'E';
    return s;
}

int DotEvent::GetLinerInt(float seconds) {
    // The negated comparison is what catches NaN; zero and negative times also end at 10.
    if (!(seconds > 10.0f)) return 10;  // also NaN
    // Rounds up to the next ten, then steps back if that overshot by more than 5: 14 gives a = 2
    // and 20 - 14 = 6, so 10; 15 gives 20 - 15 = 5, so 20.
    int a = static_cast<int>(std::ceil(seconds / 10.0f));
    return static_cast<float>(a) * 10.0f - seconds > 5.0f ? (a - 1) * 10 : a * 10;
}

void DotEvent::ClickPicture(const std::string& metaID, int mapSize, const std::string& categoryID) {
    logEvent("ClickPicture",
             {{"metaID", metaID}, {"mapSize", Text(mapSize)}, {"categoryID", categoryID}});
}

// Sends up to three events: map size 30 gives "BeginPainting1", "begin_medium" and, while the
// stored mark is unset, "BeginPic1". The general event's name carries a 1 that the method's name
// lacks.
void DotEvent::BeginPainting(const std::string& metaID, int mapSize,
                             const std::string& categoryID) {
    engine::Debug::LogError("categoryID" + categoryID);
    logEvent("BeginPainting1",
             {{"metaID", metaID}, {"mapSize", Text(mapSize)}, {"categoryID", categoryID}});
    if (const char* size = SizeName(mapSize))
        logEvent(std::string("begin_") + size, {{"metaID", metaID}});
    auto& prefs = engine::PreferenceStore::Global();
    // The mark is written after the event and saved at once, so later runs skip BeginPic1; a run
    // that ends before the save sends it again.
    if (prefs.GetInt("BeginPic1", 0) == 0) {
        BeginPic1(metaID, Text(mapSize));
        prefs.SetInt("BeginPic1", 1);
        prefs.Save();
    }
}

// Logs the same event BeginPainting sends by itself for size 10, so calling both reports it twice.
// The medium and large versions match sizes 30 and 50 in the same way.
void DotEvent::begin_small(const std::string& metaID) {
    logEvent("begin_small", {{"metaID", metaID}});
}
void DotEvent::begin_medium(const std::string& metaID) {
    logEvent("begin_medium", {{"metaID", metaID}});
}
void DotEvent::begin_large(const std::string& metaID) {
    logEvent("begin_large", {{"metaID", metaID}});
}

// Has no gate of its own: the stored mark is checked in BeginPainting, so a direct call logs
// again.
void DotEvent::BeginPic1(const std::string& metaID, const std::string& mapSize) {
    logEvent("BeginPic1", {{"metaID", metaID}, {"mapSize", mapSize}});
}

// The time is reported as a bin, not exactly: 47 s goes out as "50". A map size without a name
// still sends the general event but no size event.
void DotEvent::FinishPainting(const std::string& metaID, int mapSize, const std::string& categoryID,
                              float totalTime) {
    logEvent("FinishPainting", {{"metaID", metaID},
                                {"mapSize", Text(mapSize)},
                                {"categoryID", categoryID},
                                {"totalTime", Text(GetLinerInt(totalTime))}});
    if (const char* size = SizeName(mapSize))
        logEvent(std::string("finish_") + size, {{"metaID", metaID}});
}

// Same event as the size step of FinishPainting, sent here on its own without the general event.
void DotEvent::finish_small(const std::string& metaID) {
    logEvent("finish_small", {{"metaID", metaID}});
}
void DotEvent::finish_medium(const std::string& metaID) {
    logEvent("finish_medium", {{"metaID", metaID}});
}
void DotEvent::finish_large(const std::string& metaID) {
    logEvent("finish_large", {{"metaID", metaID}});
}

// Sends up to three events with the same two texts: trigger 3 at 45.5 on size 50 gives
// "FinishChooseTrigger" and "FinishChooseTrigger_large", both with "3" and "45.5".
void DotEvent::FinishChooseTrigger(int triggerID, float angle, int mapSize) {
    std::string id = Text(triggerID), a = Text(angle);
    logEvent("FinishChooseTrigger", {{"triggerID", id}, {"angle", a}});
    if (const char* size = SizeName(mapSize))
        logEvent(std::string("FinishChooseTrigger_") + size, {{"triggerID", id}, {"angle", a}});
    // The flag lives in memory only, so the first choice of a new run sends the Pic1 event again,
    // whatever the map size.
    if (!IsPlayFirstTrigger) {
        FinishChooseTrigger_Pic1(id, a);
        IsPlayFirstTrigger = true;
    }
}

// This and the next three take finished texts, so the caller must format the id and angle as Text
// does to match the values FinishChooseTrigger sends.
void DotEvent::FinishChooseTrigger_small(const std::string& triggerID, const std::string& angle) {
    logEvent("FinishChooseTrigger_small", {{"triggerID", triggerID}, {"angle", angle}});
}
void DotEvent::FinishChooseTrigger_medium(const std::string& triggerID, const std::string& angle) {
    logEvent("FinishChooseTrigger_medium", {{"triggerID", triggerID}, {"angle", angle}});
}
void DotEvent::FinishChooseTrigger_large(const std::string& triggerID, const std::string& angle) {
    logEvent("FinishChooseTrigger_large", {{"triggerID", triggerID}, {"angle", angle}});
}
void DotEvent::FinishChooseTrigger_Pic1(const std::string& triggerID, const std::string& angle) {
    logEvent("FinishChooseTrigger_Pic1", {{"triggerID", triggerID}, {"angle", angle}});
}

void DotEvent::ClickReplay(const std::string& metaID, int triggerID) {
    logEvent("ClickReplay", {{"metaID", metaID}, {"triggerID", Text(triggerID)}});
}
void DotEvent::PushAgain(const std::string& metaID) {
    logEvent("PushAgain", {{"metaID", metaID}});
}
void DotEvent::ClickRestart(const std::string& metaID) {
    logEvent("ClickRestart", {{"metaID", metaID}});
}
void DotEvent::ClickPlayButton(const std::string& metaID) {
    logEvent("ClickPlayButton", {{"metaID", metaID}});
}
void DotEvent::ClickReset(const std::string& metaID, int mapSize) {
    logEvent("ClickReset", {{"metaID", metaID}, {"mapSize", Text(mapSize)}});
}

// The background id is exact but the time is binned: leaving after 3 s reports "10".
void DotEvent::ClickBack(const std::string& metaID, int mapSize, const std::string& categoryID,
                         int backgroundID, float totalTime) {
    logEvent("ClickBack", {{"metaID", metaID},
                           {"mapSize", Text(mapSize)},
                           {"categoryID", categoryID},
                           {"backgroundID", Text(backgroundID)},
                           {"totalTime", Text(GetLinerInt(totalTime))}});
}

void DotEvent::ClickSkinIcon() {
    logEvent("ClickSkinIcon");
}
void DotEvent::ClickShopTab() {
    logEvent("ClickShopTab");
}
void DotEvent::ClickMyWorkTab() {
    logEvent("ClickMyWorkTab");
}

// The bool goes out as "True" or "False", not as the "yes" or "no" of the gift box events.
void DotEvent::StartWatchVideo(const std::string& reason, bool is_reward) {
    logEvent("StartWatchVideo", {{"reason", reason}, {"is_reward", Text(is_reward)}});
}
void DotEvent::FinishWatchVideo(const std::string& reason, bool is_reward) {
    logEvent("FinishWatchVideo", {{"reason", reason}, {"is_reward", Text(is_reward)}});
}
void DotEvent::StartIntVideo(const std::string& reason) {
    logEvent("StartIntVideo", {{"reason", reason}});
}
void DotEvent::FinishIntVideo(const std::string& reason) {
    logEvent("FinishIntVideo", {{"reason", reason}});
}
void DotEvent::StartRewardVideo(const std::string& reason) {
    logEvent("StartRewardVideo", {{"reason", reason}});
}
void DotEvent::FinishRewardVideo(const std::string& reason) {
    logEvent("FinishRewardVideo", {{"reason", reason}});
}
void DotEvent::IntVideoNotReady() {
    logEvent("IntVideoNotReady");
}
void DotEvent::RewardVideoNotReady() {
    logEvent("RewardVideoNotReady");
}

// The part number goes into the event name, not into a parameter: part 2 logs
// "begin_medium_part2". No range is checked, so a new number makes a new event name.
void DotEvent::begin_medium_part(int part, const std::string& metaID) {
    logEvent("begin_medium_part" + Text(part), {{"metaID", metaID}});
}
void DotEvent::finish_large_part(int part, const std::string& metaID) {
    logEvent("finish_large_part" + Text(part), {{"metaID", metaID}});
}

// Bins the time itself but expects the map size as finished text. Nothing here limits it to one
// report.
void DotEvent::FinishPic1(const std::string& metaID, float totalTime, const std::string& mapSize) {
    logEvent(
        "FinishPic1",
        {{"metaID", metaID}, {"totalTime", Text(GetLinerInt(totalTime))}, {"mapSize", mapSize}});
}

// The stored count goes on past 20, but the events stop there: the 20th finish logs
// "Finishcount20", the 21st only updates the store.
void DotEvent::Finishcount() {
    auto& prefs = engine::PreferenceStore::Global();
    int count = prefs.GetInt("Finishcount", 0) + 1;
    // Saved before the event goes out, so a run that ends in between loses a number rather than
    // repeating it.
    prefs.SetInt("Finishcount", count);
    prefs.Save();
    if (count >= 1 && count <= 20) logEvent("Finishcount" + Text(count));
}

// Only skins and floors have names here; for EProp::Trigger the name stays null and nothing is
// logged. A skin with Epic gives "UnlockSkinEpic".
void DotEvent::UnlockRandom(EProp type, ERarity rarity) {
    const char* where = nullptr;
    if (type == EProp::Skin) where = rarity == ERarity::Epic ? "UnlockSkinEpic" : "UnlockSkinRare";
    if (type == EProp::Floor)
        where = rarity == ERarity::Epic ? "UnlockBackgroundEpic" : "UnlockBackgroundRare";
    // The choices above treat any rarity but Epic as Rare; this clears the name for a value
    // outside the two, so it is not reported as rare.
    if (rarity != ERarity::Epic && rarity != ERarity::Rare) where = nullptr;
    if (where) logEvent("UnlockRandom", {{"where", where}});
}

void DotEvent::OpenGiftBox(bool isunlocked) {
    logEvent("OpenGiftBox", {{"isunlocked", isunlocked ? "yes" : "no"}});
}
void DotEvent::OpenGiftBoxFree(bool result) {
    logEvent("OpenGiftBoxFree", {{"result", result ? "yes" : "no"}});
}

void DotEvent::StartGuide() {
    logEvent("StartGuide");
}
void DotEvent::FinishGuide_Step1() {
    logEvent("FinishGuide_Step1");
}
void DotEvent::FinishGuide_Step2() {
    logEvent("FinishGuide_Step2");
}
void DotEvent::FinishGuide_Step3() {
    logEvent("FinishGuide_Step3");
}
void DotEvent::FinishGuide_Step4() {
    logEvent("FinishGuide_Step4");
}
void DotEvent::FinishGuidePainting() {
    logEvent("FinishGuidePainting");
}
void DotEvent::FinishGuide() {
    logEvent("FinishGuide");
}
// The step is folded into one text: 3 gives "step3" under the key "where".
void DotEvent::ClickGuideSkip(int step) {
    logEvent("ClickGuideSkip", {{"where", "step" + Text(step)}});
}

// Both values arrive as finished texts and pass through unchanged, with no check of their form.
void DotEvent::GameEndCount_10(const std::string& blockcount, const std::string& percentage) {
    logEvent("GameEndCount_10", {{"blockcount", blockcount}, {"percentage", percentage}});
}
void DotEvent::GameEndCount_30(const std::string& blockcount, const std::string& percentage) {
    logEvent("GameEndCount_30", {{"blockcount", blockcount}, {"percentage", percentage}});
}
void DotEvent::GameEndCount_50(const std::string& blockcount, const std::string& percentage) {
    logEvent("GameEndCount_50", {{"blockcount", blockcount}, {"percentage", percentage}});
}

// Unlike the painting times, waitTime is not binned: 3.25 goes out as "3.25".
void DotEvent::FirstLaunchUserState(bool hasAFStatus, bool isAdUser, bool hasConfig, bool isRelease,
                                    float waitTime) {
    logEvent("FirstLaunchUserState", {{"hasAFStatus", Text(hasAFStatus)},
                                      {"isAdUser", Text(isAdUser)},
                                      {"hasConfig", Text(hasConfig)},
                                      {"isRelease", Text(isRelease)},
                                      {"waitTime", Text(waitTime)}});
}

void DotEvent::ReceiveAFCallback(const std::string& media_source, const std::string& campaign_id,
                                 const std::string& site_id, const std::string& af_status,
                                 float time) {
    logEvent("ReceiveAFCallback", {{"media_source", media_source},
                                   {"campaign_id", campaign_id},
                                   {"site_id", site_id},
                                   {"af_status", af_status},
                                   {"time", Text(time)}});
}

void DotEvent::ReceiveAppConfig(float time, Result status, const std::string& message) {
    // Text gives a string_view for a Result, which does not convert to std::string implicitly,
    // hence the explicit copy.
    logEvent("ReceiveAppConfig",
             {{"time", Text(time)}, {"status", std::string(Text(status))}, {"message", message}});
}

void DotEvent::ShowIDFARequest2() {
    logEvent("ShowIDFARequest2");
}
void DotEvent::IDFARequest2GoSetting() {
    logEvent("IDFARequest2GoSetting");
}
void DotEvent::AllowIDFA1() {
    logEvent("AllowIDFA1");
}
void DotEvent::AllowIDFA2() {
    logEvent("AllowIDFA2");
}
