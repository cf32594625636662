/*
 * Drives the loading pass by messages and, beside it, copies packages from the app content into
 * the store. A pass runs from OnShowAppLoading, which resets and shows the splash, through
 * OnStartAppLoading, which runs the main package, to OnComplete and DoStart, which announce the
 * end. The started flag and the list of awaited packages carry the state between messages. The
 * copying is a coroutine that no step of the loading pass waits for.
 */
#include "startup/GameManager.h"

#include <filesystem>

#include "services/assets/AssetConfigHandle.h"
#include "services/assets/AssetUpdateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "foundation/ResourcesManager.h"
#include "foundation/SourceCacheManager.h"
#include "foundation/SourceManager.h"
#include "foundation/ThreadManager.h"
#include "foundation/ui/ViewController.h"
#include "state/GameConfig.h"
#include "state/Env.h"
#include "state/Global.h"

namespace {
engine::Logger& Log() {
    return engine::Log::Get("GameManager");
}
}  // namespace

void GameManager::InitGameManager() {
    // A second call would subscribe the handlers again and start a second copying run.
    if (m_isInit) return;
    m_isInit = true;
    AddListener();
    StartCoroutine(UpdateFromStreamingAssets());
}

void GameManager::AddListener() {
    engine::MessageBus::Subscribe("HOTRES_UPDATE_START", this, &GameManager::HotResUpdataStart);
    engine::MessageBus::Subscribe("UPDATE_COMPLETE", this, &GameManager::OnComplete);
    engine::MessageBus::Subscribe("UNPACK_COMPLETE", this, &GameManager::OnUnpackComplete);
    engine::MessageBus::Subscribe("DOWNLOAD_NEWCLIENT", this, &GameManager::OnNeedNewClient);
    engine::MessageBus::Subscribe("ShowAppLoading", this, &GameManager::OnShowAppLoading);
    engine::MessageBus::Subscribe("StartAppLoading", this, &GameManager::OnStartAppLoading);
}

void GameManager::OnShowAppLoading() {
    if (engine::GameObject* loading = m_appLoading.Get()) engine::Object::Destroy(loading);
    m_appLoading = nullptr;
    // Opens the next pass. If it stayed true, DoStart would return early and "FinishAppLoading"
    // would not be sent again.
    m_hasStart = false;
    AssetConfigHandle::Clear();
    GamePlayManager::ClearAllGame();
    AssetUpdateManager::Instance()->Clear();
    ResourcesManager::UnloadAll();
    SourceCacheManager::Instance()->ReSetSourceCacheManager();
    ViewController::Init();
    // The splash comes after the unloading, so the reset does not sweep away what the splash
    // loads.
    ViewController::ShowView(GameConfig::UI::SPLASH_VIEW, false, {});
}

void GameManager::OnStartAppLoading() {
    tryGetHostTime = 30;
    tryGetHotUpdateInfo();
}

void GameManager::tryGetHotUpdateInfo() {
    if (tryGetHostTime <= 0) {
        Log().error("get not get hot update info");
        return;
    }
    GetHotupdateInfoEnd();
}

void GameManager::GetHotupdateInfoEnd() {
    // The answer comes back as an "UPDATE_COMPLETE" message, handled in OnComplete.
    GamePlayManager::RunGame(std::string(Global::MainGameName));
}

void GameManager::OnComplete(std::string gameName) {
    // While packages are awaited, each report counts against that list; otherwise only the main
    // package's report matters.
    if (!m_checkGames.empty()) {
        CheckGames(gameName);
        return;
    }
    if (gameName != Global::MainGameName) return;
    if (HasPreloadGames()) {
        // Filled before the first RunGame, so that a package reporting at once is already
        // expected. With preloads A and B, B is run first and then A; both reports empty the list,
        // and the last one calls DoStart. The loop walks the other list, so erasing here does not
        // disturb it.
        m_checkGames = m_preloadGames;
        for (auto it = m_preloadGames.rbegin(); it != m_preloadGames.rend(); ++it)
            GamePlayManager::RunGame(it->gameName);
        return;
    }
    DoStart();
}

void GameManager::CheckGames(const std::string& gameName) {
    auto it = std::find_if(m_checkGames.begin(), m_checkGames.end(),
                           [&](const AssetGameVersion& g) { return g.gameName == gameName; });
    if (it == m_checkGames.end()) {
        // Also reached when a package reports twice while others are still awaited; the list stays
        // as it is.
        Log().warning("game:{} can not find", gameName);
        return;
    }
    m_checkGames.erase(it);
    if (m_checkGames.empty()) DoStart();
}

void GameManager::DoStart() {
    if (m_hasStart) return;
    // Set before the broadcast, so a further report that arrives during it cannot start the game
    // twice. The managers are initialised first because listeners to "FinishAppLoading" may use
    // them.
    m_hasStart = true;
    InitManagers();
    engine::MessageBus::Broadcast("FinishAppLoading");
}

void GameManager::InitManagers() {
    Log().info("初始化Manager");
    SourceManager::Instance()->InitSourceManager();
}

engine::Routine GameManager::UpdateFromStreamingAssets() {
    co_await AssetConfigHandle::ReadAPPVersion();
    // Without a version list there is nothing to compare, and no package is copied.
    if (!AssetConfigHandle::AppVersion()) co_return;
    // A copy of the list, since the loop pauses between packages and OnShowAppLoading may clear
    // AssetConfigHandle in the meantime.
    const std::vector<AssetGameVersion> entries =
        AssetConfigHandle::AppVersion()->assetGameVersions;
    for (const AssetGameVersion& entry : entries) {
        if (entry.gameName == Global::MainGameName || entry.isSplit) continue;
        const std::string file = entry.gameName + std::string(Global::BundleExtName);
        const auto source = AssetFilePath(Env::AppContentPath(), file);
        const auto target = AssetFilePath(Env::StorePath(), file);
        if (!source || !target) {
            Log().error("the package name \"{}\" is not a plain file name; skipping it",
                        entry.gameName);
            continue;
        }
        const auto entryVersion = AssetVersionNumber::Parse(entry.version);
        if (!entryVersion) {
            Log().error("package {} has the version \"{}\", which is not a version number",
                        entry.gameName, entry.version);
            continue;
        }
        std::optional<AssetVersionNumber> runtime;
        // Stays empty when no version is recorded or the recorded one cannot be parsed; the
        // package is then copied.
        if (const AssetGameVersion* r = AssetConfigHandle::GetRuntimeVersionInfo(entry.gameName))
            runtime = AssetVersionNumber::Parse(r->version);
        std::error_code ec;
        // Skips only if the recorded version is equal or newer and the file is really there. With
        // equal versions and a missing file the package is copied again. An error while looking
        // counts as missing.
        if (runtime && !(*runtime < *entryVersion) && std::filesystem::exists(*target, ec))
            continue;
        // A copy through a temporary file; the version is recorded only once the file is there.
        std::filesystem::path temp = *target;
        // The temporary file lies beside the target, so the rename stays within one folder and a
        // half-written copy never carries the final name.
        temp += ".copying";
        std::filesystem::create_directories(target->parent_path(), ec);
        // A failure to make the folder is not judged here; the copy then fails and supplies the
        // error.
        ec.clear();
        std::filesystem::copy_file(*source, temp, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        if (!ec) std::filesystem::rename(temp, *target, ec);
        if (ec) {
            // A separate code, so that removing the leftover does not overwrite the error logged
            // below.
            std::error_code ignore;
            std::filesystem::remove(temp, ignore);
            Log().error("cannot copy package {}: {}", entry.gameName, ec.message());
        } else {
            // After a failed copy the old record stays, so the test above lets a later launch try
            // again.
            AssetConfigHandle::SetLocalVersion(entry.gameName, entry.version);
        }
        // Gives the game a frame after each copy attempt; skipped entries do not wait.
        co_await engine::NextFrame();
    }
}
