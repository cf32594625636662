#include "game/play/gameplay/InstallGameplayServices.h"

#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/nail/GameplayServices.h"
#include "state/Global.h"
#include "services/analytics/EventLogger.h"

void InstallGameplayServices() {
    GameplayServices::FinishFixNailAction = [] {
        ProcessSingleton::Instance().FinishFixNailAction();
    };
    GameplayServices::FinishPaperColorAction = [] {
        ProcessSingleton::Instance().FinishPaperColorAction();
    };
    GameplayServices::FinishSpongeColorAction = [] {
        ProcessSingleton::Instance().FinishSpongeColorAction();
    };
    GameplayServices::OnFinishBaseMap = [] { GameContoller::bookModeGame().OnFinishBaseMap(); };
    GameplayServices::OnFinishMask = [] { GameContoller::bookModeGame().OnFinishMask(); };
    GameplayServices::SecondFromStartGameToString = [](int interval) {
        return GameContoller::freeModeGame().SecondFromStartGameToString(interval);
    };
    GameplayServices::SkipCutNail = [] { return Global::SkipCutNail; };
    GameplayServices::FreeModeIsFixNail = [](int slot) {
        const auto& v = Global::RemoteConfig().FreeModeIsFixNail;
        return slot >= 0 && size_t(slot) < v.size() ? int(v[size_t(slot)]) : 1;
    };
    GameplayServices::ShowFixFingerGuideRepeat = [] {
        return int(Global::RemoteConfig().ShowFixFingerGuideRepeat);
    };
    GameplayServices::ShowGraffitiSlider = [] { return Global::RemoteConfig().showGraffitiSlider; };
}

void InstallGameplayEventLog() {
    GameplayServices::LogEvent = [](const std::string& name, const LogEventParams& parameters,
                                    const std::string& onceKey) {
        EventParams p;
        for (const auto& [k, v] : parameters) p.SetValue(k, v);
        EventLogger::Instance()->LogEvent(
            name, parameters.empty() ? nullptr : &p,
            onceKey.empty() ? EventLogger::OnceKey{} : EventLogger::OnceKey{onceKey});
    };
}
