#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "services/backend/QorJson.h"
#include "engine/core/Log.h"
#include "engine/math/Entropy.h"
#include "foundation/CommonEnum.h"
#include "foundation/OrvaneSetting.h"

// The remote switch record: the part "switchers_config" of the sign-in answer's remote
// configuration and the record behind Global::RemoteConfig. JSON keys are the field names. Two
// override tables from the server adjust it: one per A/B group and one per attribution media
// source and campaign.
//
// Kept in this header alone: start-up (Global), which sits below the backend client, holds the
// current record.
class QorSwitcherConfig {
public:
    // Built-in content locations (settings of the build; the sign-in answer replaces them).
    static inline std::string DefaultCdn = "https://cdn.lacquerly.invalid/resources/Lacquerly/";
    static inline std::string DefaultTestCdn =
        "https://cdn-test.lacquerly.invalid/resources/Lacquerly/";

    std::optional<std::string> onlineVersion = "1.0";
    std::optional<std::string> cdn = DefaultCdn;
    std::optional<std::string> test_cdn = DefaultTestCdn;
    std::int32_t VirbrateMode = 1;
    std::optional<std::string> EventsNeedAddSuffixWhiteList = "";
    std::int32_t ShowFixFingerGuideRepeat = 1;
    bool showGraffitiSlider = true;
    bool releaseModeShowRewardedPrompt = true;
    bool showRewardedPrompt = false;
    std::vector<std::int32_t> FreeModeIsFixNail{1, 1, 1, 1, 1};
    std::int32_t PlayInterstitialIntervalWhenFinishFinger = 1;
    bool IsPlaySound = false;
    std::optional<std::string> adUserResourceFile;
    std::int32_t Interstitial_Play_Interval = 20;
    double Interstitial_Radio_FinishFinger = 1;
    double Interstitial_Radio_FinishSelectPose = 1;
    double Play_Interstitial_Radio_FinishFinger = 1;
    double Play_Interstitial_Radio_FinishSelectPose = 1;
    // Array of objects, each with "groupName" ("A" or "B") and switch values.
    std::optional<std::vector<QorJsonValue>> ListABTestKeys;
    // Object: "source" or "source#campaign" (lower case) -> object of switch values.
    std::optional<QorJsonValue> mediaConfig;

    // The base coin reward of the finish screen: a new draw from 120 to 200 inclusive on every
    // read.
    std::int32_t BaseRewardMoney() const {
        return 120 + static_cast<std::int32_t>(engine::Entropy::Next() % 81u);
    }

    // Where the A/B override finds the device's group and reports the classification (the
    // analytics event with its once-per-install key). Connected by set-up; group A and no event
    // while unset.
    static inline std::function<CommonEnum::AB_MODE_TYPE()> ABModeSource;
    static inline std::function<void(const std::string& eventName, const std::string& onceKey)>
        ABClassifiedEvent;

    // The first entry of ListABTestKeys whose "groupName" is the group's name.
    std::optional<QorJsonValue> GetCurrentABTestConfig(CommonEnum::AB_MODE_TYPE group) const {
        if (!ListABTestKeys) return std::nullopt;
        const std::string name(CommonEnum::ToString(group));
        for (const auto& entry : *ListABTestKeys) {
            if (!entry.is_object()) continue;
            auto it = entry.find("groupName");
            if (it == entry.end()) continue;
            if (it->is_string() && it->get<std::string>() == name) return entry;
        }
        return std::nullopt;
    }

    // Applies the override of the device's A/B group.
    void UpdateConfigWithABTestConfig() {
        auto group = ABModeSource ? ABModeSource() : CommonEnum::AB_MODE_TYPE::A;
        auto d = GetCurrentABTestConfig(group);
        if (!d) {
            Log().error("Close ABTest!");
            return;
        }
        if (ABClassifiedEvent)
            ABClassifiedEvent(group == CommonEnum::AB_MODE_TYPE::B ? "is_b" : "is_a",
                              "has_classify_ab_test");
        for (auto it = d->begin(); it != d->end(); ++it) SetSwitch(it.key(), it.value());
    }

    // Applies the override whose key matches the media source (and campaign); the last matching
    // key wins. Stores the record under "REMOTECONFIG" and returns the key; nothing when none
    // matches.
    std::optional<std::string> UpdateConfigWithMediaConfig(
        const std::optional<std::string>& mediaSource, const std::optional<std::string>& campaign) {
        if (!mediaConfig || !mediaConfig->is_object() || !mediaSource || mediaSource->empty())
            return std::nullopt;
        const std::string source = Lower(*mediaSource);
        const std::optional<std::string> camp =
            campaign ? std::optional<std::string>(Lower(*campaign)) : std::nullopt;
        std::optional<std::string> matched;
        for (auto it = mediaConfig->begin(); it != mediaConfig->end(); ++it) {
            const std::string& key = it.key();
            auto hash = key.find('#');
            std::string sourcePart = key.substr(0, hash);
            std::optional<std::string> campaignPart;
            if (hash != std::string::npos) {
                auto next = key.find('#', hash + 1);
                campaignPart =
                    key.substr(hash + 1, next == std::string::npos ? next : next - hash - 1);
            }
            bool sourceMatches = source.find(sourcePart) != std::string::npos;
            bool match = camp ? sourceMatches && (!campaignPart ||
                                                  camp->find(*campaignPart) != std::string::npos)
                              : sourceMatches && !campaignPart;
            if (match) matched = key;
        }
        if (!matched) return std::nullopt;
        QorJsonValue overrides = (*mediaConfig)[*matched];
        if (overrides.is_object())
            for (auto it = overrides.begin(); it != overrides.end(); ++it)
                SetSwitch(it.key(), it.value());
        std::string stored = ToJson();
        Log().info("media config {} applied: {}", *matched, stored);
        OrvaneSetting::SetString("REMOTECONFIG", stored);
        return matched;
    }

    // Sets the switch of that name from a JSON value of its kind. Unknown names and the two
    // override tables are left alone; a value of another kind is logged and ignored, so the
    // record stays usable. True when the switch was set.
    bool SetSwitch(const std::string& name, const QorJsonValue& value) {
        bool known = true;
        bool set = VisitSwitch(
            name, [&](auto& field) { return Assign(field, value); }, known);
        if (known && !set) Log().warning("remote switch {} ignored: value of another kind", name);
        return set;
    }

    // Record mapping (the sign-in answer and the stored copy).
    void Write(QorJsonValue& j) const {
        WritePlain(j);
        QorJson::Put(j, "ListABTestKeys", ListABTestKeys);
        j["mediaConfig"] = mediaConfig ? *mediaConfig : QorJsonValue(nullptr);
    }
    void Read(const QorJsonValue& j) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "ListABTestKeys") {
                if (it->is_null())
                    ListABTestKeys.reset();
                else if (it->is_array())
                    ListABTestKeys = it->get<std::vector<QorJsonValue>>();
                else
                    Log().warning("remote switch ListABTestKeys ignored: not an array");
            } else if (it.key() == "mediaConfig") {
                if (it->is_null())
                    mediaConfig.reset();
                else if (it->is_object())
                    mediaConfig = *it;
                else
                    Log().warning("remote switch mediaConfig ignored: not an object");
            } else {
                SetSwitch(it.key(), it.value());
            }
        }
    }

    // The stored form under "REMOTECONFIG": the plain switches, without the override tables.
    std::string ToJson() const {
        QorJsonValue j = QorJsonValue::object();
        WritePlain(j);
        return j.dump();
    }

    // Reads a stored copy. Nothing (logged) for text that is not a JSON object.
    static std::optional<QorSwitcherConfig> FromJson(std::string_view json) {
        QorJsonValue j = engine::ParseJsonWithin<QorJsonValue>(json, kQorJsonLimits);
        if (j.is_discarded() || !j.is_object()) {
            Log().error("remote configuration is not a JSON object; defaults are used");
            return std::nullopt;
        }
        QorSwitcherConfig c;
        c.Read(j);
        return c;
    }

private:
    static engine::Logger& Log() { return engine::Log::Get("QorSwitcherConfig"); }

    static std::string Lower(std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    }

    void WritePlain(QorJsonValue& j) const {
        QorSwitcherConfig& self = const_cast<QorSwitcherConfig&>(*this);
        for (const char* name : kPlainNames) {
            bool known = true;
            self.VisitSwitch(
                name,
                [&](auto& field) {
                    j[name] = QorJson::ToJson(field);
                    return true;
                },
                known);
        }
    }

    static constexpr const char* kPlainNames[] = {"onlineVersion",
                                                  "cdn",
                                                  "test_cdn",
                                                  "VirbrateMode",
                                                  "EventsNeedAddSuffixWhiteList",
                                                  "ShowFixFingerGuideRepeat",
                                                  "showGraffitiSlider",
                                                  "releaseModeShowRewardedPrompt",
                                                  "showRewardedPrompt",
                                                  "FreeModeIsFixNail",
                                                  "PlayInterstitialIntervalWhenFinishFinger",
                                                  "IsPlaySound",
                                                  "adUserResourceFile",
                                                  "Interstitial_Play_Interval",
                                                  "Interstitial_Radio_FinishFinger",
                                                  "Interstitial_Radio_FinishSelectPose",
                                                  "Play_Interstitial_Radio_FinishFinger",
                                                  "Play_Interstitial_Radio_FinishSelectPose"};

    template <class F>
    bool VisitSwitch(std::string_view name, F&& f, bool& known) {
        known = true;
        if (name == "onlineVersion") return f(onlineVersion);
        if (name == "cdn") return f(cdn);
        if (name == "test_cdn") return f(test_cdn);
        if (name == "VirbrateMode") return f(VirbrateMode);
        if (name == "EventsNeedAddSuffixWhiteList") return f(EventsNeedAddSuffixWhiteList);
        if (name == "ShowFixFingerGuideRepeat") return f(ShowFixFingerGuideRepeat);
        if (name == "showGraffitiSlider") return f(showGraffitiSlider);
        if (name == "releaseModeShowRewardedPrompt") return f(releaseModeShowRewardedPrompt);
        if (name == "showRewardedPrompt") return f(showRewardedPrompt);
        if (name == "FreeModeIsFixNail") return f(FreeModeIsFixNail);
        if (name == "PlayInterstitialIntervalWhenFinishFinger")
            return f(PlayInterstitialIntervalWhenFinishFinger);
        if (name == "IsPlaySound") return f(IsPlaySound);
        if (name == "adUserResourceFile") return f(adUserResourceFile);
        if (name == "Interstitial_Play_Interval") return f(Interstitial_Play_Interval);
        if (name == "Interstitial_Radio_FinishFinger") return f(Interstitial_Radio_FinishFinger);
        if (name == "Interstitial_Radio_FinishSelectPose")
            return f(Interstitial_Radio_FinishSelectPose);
        if (name == "Play_Interstitial_Radio_FinishFinger")
            return f(Play_Interstitial_Radio_FinishFinger);
        if (name == "Play_Interstitial_Radio_FinishSelectPose")
            return f(Play_Interstitial_Radio_FinishSelectPose);
        known = false;
        return false;
    }

    template <class T>
    static bool Assign(T& field, const QorJsonValue& value) {
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (value.is_null()) {
                field.reset();
                return true;
            }
        }
        if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) {
            if (value.is_null()) return true;  // keep the defaults
        }
        try {
            T parsed = field;
            QorJson::From(value, parsed);
            field = std::move(parsed);
            return true;
        } catch (const QorJsonError&) {
            return false;
        }
    }
};
