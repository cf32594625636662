#pragma once

#include <optional>
#include <string>
#include <string_view>

// Kinds and rarities of unlockable content, as the unlock events name them.
enum class EProp { Floor = 0, Skin = 1, Trigger = 2 };
enum class ERarity { Rare = 0, Epic = 1 };

// The catalogue of named analytics events: each operation turns typed arguments into the event's
// name and text parameters and logs it once through EventLogger, so names and keys live in one
// place. Values are texts: ints in decimal, floats with up to seven significant digits, bools as
// "True"/"False" unless an event says "yes"/"no", enumerations by member name. Main thread.
class DotEvent {
public:
    enum class Result { success = 0, failure = 1 };
    enum class Reason {
        BeginPainting = 0,
        FinishPainting = 1,
        BackHome = 2,
        UnlockTrigger = 3,
        UnlockBackground = 4,
        UnlockTessaSkin = 5,
        AddCoins = 6,
        UnlockPicture = 7
    };

    // Set once the run's first trigger choice has been reported.
    static inline bool IsPlayFirstTrigger = false;

    static void ClickPicture(const std::string& metaID, int mapSize, const std::string& categoryID);
    static void BeginPainting(const std::string& metaID, int mapSize,
                              const std::string& categoryID);
    static void begin_small(const std::string& metaID);
    static void begin_medium(const std::string& metaID);
    static void begin_large(const std::string& metaID);
    static void BeginPic1(const std::string& metaID, const std::string& mapSize);
    static void FinishPainting(const std::string& metaID, int mapSize,
                               const std::string& categoryID, float totalTime);
    static void finish_small(const std::string& metaID);
    static void finish_medium(const std::string& metaID);
    static void finish_large(const std::string& metaID);
    static void FinishChooseTrigger(int triggerID, float angle, int mapSize);
    static void FinishChooseTrigger_small(const std::string& triggerID, const std::string& angle);
    static void FinishChooseTrigger_medium(const std::string& triggerID, const std::string& angle);
    static void FinishChooseTrigger_large(const std::string& triggerID, const std::string& angle);
    static void FinishChooseTrigger_Pic1(const std::string& triggerID, const std::string& angle);
    static void ClickReplay(const std::string& metaID, int triggerID);
    static void PushAgain(const std::string& metaID);
    static void ClickRestart(const std::string& metaID);
    static void ClickPlayButton(const std::string& metaID);
    static void ClickReset(const std::string& metaID, int mapSize);
    static void ClickBack(const std::string& metaID, int mapSize, const std::string& categoryID,
                          int backgroundID, float totalTime);
    static void ClickSkinIcon();
    static void ClickShopTab();
    static void ClickMyWorkTab();
    static void StartWatchVideo(const std::string& reason, bool is_reward);
    static void FinishWatchVideo(const std::string& reason, bool is_reward);
    static void StartIntVideo(const std::string& reason);
    static void FinishIntVideo(const std::string& reason);
    static void StartRewardVideo(const std::string& reason);
    static void FinishRewardVideo(const std::string& reason);
    static void IntVideoNotReady();
    static void RewardVideoNotReady();
    static void begin_medium_part(int part, const std::string& metaID);
    static void finish_large_part(int part, const std::string& metaID);
    static void FinishPic1(const std::string& metaID, float totalTime, const std::string& mapSize);
    static void Finishcount();
    static void UnlockRandom(EProp type, ERarity rarity);
    static void OpenGiftBox(bool isunlocked);
    static void OpenGiftBoxFree(bool result);
    static void StartGuide();
    static void FinishGuide_Step1();
    static void FinishGuide_Step2();
    static void FinishGuide_Step3();
    static void FinishGuide_Step4();
    static void FinishGuidePainting();
    static void FinishGuide();
    static void ClickGuideSkip(int step);
    static void GameEndCount_10(const std::string& blockcount, const std::string& percentage);
    static void GameEndCount_30(const std::string& blockcount, const std::string& percentage);
    static void GameEndCount_50(const std::string& blockcount, const std::string& percentage);
    static void FirstLaunchUserState(bool hasAFStatus, bool isAdUser, bool hasConfig,
                                     bool isRelease, float waitTime);
    static void ReceiveAFCallback(const std::string& media_source, const std::string& campaign_id,
                                  const std::string& site_id, const std::string& af_status,
                                  float time);
    static void ReceiveAppConfig(float time, Result status, const std::string& message);
    static void ShowIDFARequest2();
    static void IDFARequest2GoSetting();
    static void AllowIDFA1();
    static void AllowIDFA2();

    // The "totalTime" bin: the nearest multiple of 10 (an exact half rounds up), at least 10.
    static int GetLinerInt(float seconds);

    // Value texts.
    static std::string Text(int v) { return std::to_string(v); }
    static std::string Text(float v);
    static std::string Text(bool v) { return v ? "True" : "False"; }
    static std::string_view Text(Result r) { return r == Result::success ? "success" : "failure"; }
};
