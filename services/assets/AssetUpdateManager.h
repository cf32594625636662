#pragma once

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "services/assets/AssetUpdater.h"
#include "foundation/Singleton.h"

// Owns one updater per package name. A finished updater stays registered, so a package runs at
// most once until Clear (the launch clears it each time the loading screen is shown).
class AssetUpdateManager : public Singleton<AssetUpdateManager> {
public:
    // The package's updater: the registered one (the new `call` is then not kept: the run is
    // already under way or over), else a new one whose end registers the package and runs `call`.
    // Nothing for an empty name.
    std::shared_ptr<AssetUpdater> AddUpdater(const std::string& gameName,
                                             std::function<void()> call);
    bool HasUpdater(const std::string& gameName) const { return dicUpdaters.count(gameName) > 0; }
    std::shared_ptr<AssetUpdater> GetUpdater(const std::string& gameName) const;
    void RemoveUpdater(const std::string& gameName);
    void Clear();

    // Remote settings and the game-info answer (the content location's "Updataversion.txt").
    struct AssetGameRoot {
        int result = -1;
        std::string cdnUrl;
        std::string appUrl;
        int updateType = 0;
    };
    const bool isOpen = true;
    const bool wifiNotice = true;
    const int overTime = 10;
    const int thresholdSize = 10;  // megabytes
    const std::string HotServerUrl;

    static void MenuCreate() { Instance(); }
    std::shared_ptr<AssetUpdater> Run(std::function<void()> action);
    void ContinueHotServer(const std::string& gameName);
    void OptionalUpdate(const std::string& gameName);
    void ContinueUpdate(const std::string& gameName);
    bool HasUpdaterWork() const { return false; }
    engine::Routine RequestGameUpdataInfo();
    engine::Routine GetHotUpdateInfo(std::function<void()> call);
    bool HasHotupdateInfo() const;
    static std::string HotupdateGameInfoUrl();
    int UpdateType() const { return assetGameRoot ? assetGameRoot->updateType : 0; }
    const std::optional<AssetGameRoot>& GameInfo() const { return assetGameRoot; }
    bool IsRequesting() const { return isRequesting; }

private:
    std::optional<AssetGameRoot> assetGameRoot;
    bool isRequesting = false;
    std::map<std::string, std::shared_ptr<AssetUpdater>> dicUpdaters;
    std::vector<std::string> order;  // registration order, for Clear
};

class GameRunner;

// Entry point of the package layer and registry of installed packages.
class GamePlayManager {
public:
    static inline std::string CurrentGameName = "mainshell";

    // Runs the package through its updater; when it finishes, CurrentGameName becomes the name
    // and `call` runs. An empty name, or a package whose updater is registered, does nothing
    // (logged).
    static void RunGame(const std::string& gameName, std::function<void()> call = {});
    static GameRunner& AddGameRunner(const std::string& gameName);
    static GameRunner* GetGameRunner(const std::string& gameName);
    static void ClearAllGame() { dicGameRunner.clear(); }
    static std::vector<GameRunner*> GetListGame();
    static bool ExsitsGame(const std::string& gameName);
    static void RemoveGame(const std::string& gameName);
    static bool NeedLoadGame(const std::string& gameName);
    static bool NeedDownloadGame(const std::string& gameName);
    static bool IsGameLoading(const std::string& gameName);

private:
    static GameRunner& Registered(const std::string& gameName);
    static inline std::map<std::string, std::unique_ptr<GameRunner>> dicGameRunner;
};

// One installed package: its name, installed version and folder.
class GameRunner {
public:
    explicit GameRunner(std::string gameName);
    const std::string& GameName() const { return gameName; }
    const std::string& GameVersion() const { return gameVersion; }
    std::string GamePath() const;
    // The installed version, "0.0.0.0" without an entry.
    void GetVersion();
    bool CheckVersion(const std::string& version) const;
    void UpdateVersion(const std::string& version);
    // Deletes the package folder and its installed version entry.
    void UnLoad();
    bool NeedLoad();
    // The content location offers a newer version, or the same one with a missing or changed
    // file (files are hashed once per registration).
    bool NeedDownload();
    bool IsLoading() const;

private:
    std::string gameName;
    std::string gameVersion;
    bool m_hasCheckFiles = false;
};
