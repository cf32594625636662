#pragma once

#include <string>
#include <vector>

#include "services/assets/AssetListTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

namespace engine {
class GameObject;
}

// The launch manager: on "ShowAppLoading" it resets the resource side and shows the splash; on
// "StartAppLoading" it runs the main package "mainshell"; when that package reports
// "UPDATE_COMPLETE" it initialises the resource front and broadcasts "FinishAppLoading" (once per
// loading pass). Beside that it copies the separate packages of the app content into the store.
class GameManager : public Singleton<GameManager> {
public:
    static constexpr int maxTry = 30;

    void InitGameManager();
    bool HasPreloadGames() const { return !m_preloadGames.empty(); }
    bool HasStarted() const { return m_hasStart; }

private:
    void AddListener();
    void OnShowAppLoading();
    void OnStartAppLoading();
    void tryGetHotUpdateInfo();
    void GetHotupdateInfoEnd();
    void OnComplete(std::string gameName);
    void CheckGames(const std::string& gameName);
    void DoStart();
    void InitManagers();
    void HotResUpdataStart(std::string) {}
    void OnUnpackComplete(std::string) {}
    void OnNeedNewClient() {}
    engine::Routine UpdateFromStreamingAssets();

    int tryGetHostTime = 30;
    bool m_isInit = false;
    engine::Ref<engine::GameObject> m_appLoading;
    std::vector<AssetGameVersion> m_preloadGames;
    std::vector<AssetGameVersion> m_checkGames;
    bool m_hasStart = false;
};
