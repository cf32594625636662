#include "services/assets/AssetUpdateManager.h"

#include <algorithm>
#include <filesystem>

#include "services/assets/AssetConfigHandle.h"
#include "engine/core/Log.h"
#include "foundation/UtilSet.h"
#include "state/Env.h"

namespace {

engine::Logger& Log() {
    return engine::Log::Get("GamePlayManager");
}

// a > b as version numbers; texts that are not version numbers compare as nothing (false).
bool Greater(const std::string& a, const std::string& b) {
    auto va = AssetVersionNumber::Parse(a);
    auto vb = AssetVersionNumber::Parse(b);
    return va && vb && *va > *vb;
}

}  // namespace

std::shared_ptr<AssetUpdater> AssetUpdateManager::AddUpdater(const std::string& gameName,
                                                             std::function<void()> call) {
    if (gameName.empty()) return nullptr;
    if (auto it = dicUpdaters.find(gameName); it != dicUpdaters.end()) {
        Log().warning("package {} is already run in this loading pass", gameName);
        return it->second;
    }
    auto updater = std::make_shared<AssetUpdater>(gameName, [gameName, call] {
        GamePlayManager::AddGameRunner(gameName);
        if (call) call();
    });
    dicUpdaters[gameName] = updater;
    order.push_back(gameName);
    updater->Start();
    return updater;
}

std::shared_ptr<AssetUpdater> AssetUpdateManager::GetUpdater(const std::string& gameName) const {
    auto it = dicUpdaters.find(gameName);
    return it == dicUpdaters.end() ? nullptr : it->second;
}

void AssetUpdateManager::RemoveUpdater(const std::string& gameName) {
    auto it = dicUpdaters.find(gameName);
    if (it == dicUpdaters.end()) return;
    auto updater = it->second;
    dicUpdaters.erase(it);
    order.erase(std::remove(order.begin(), order.end(), gameName), order.end());
    updater->Stop();
}

void AssetUpdateManager::Clear() {
    while (!order.empty()) RemoveUpdater(order.back());
    // The next loading pass asks the game-info service again.
    assetGameRoot.reset();
    isRequesting = false;
}

void GamePlayManager::RunGame(const std::string& gameName, std::function<void()> call) {
    if (gameName.empty()) {
        Log().error("RunGame: no package name");
        return;
    }
    AssetUpdateManager::Instance()->AddUpdater(gameName, [gameName, call] {
        CurrentGameName = gameName;
        if (call) call();
    });
}

GameRunner& GamePlayManager::AddGameRunner(const std::string& gameName) {
    auto& slot = dicGameRunner[gameName];
    if (!slot) slot = std::make_unique<GameRunner>(gameName);
    return *slot;
}

GameRunner* GamePlayManager::GetGameRunner(const std::string& gameName) {
    auto it = dicGameRunner.find(gameName);
    return it == dicGameRunner.end() ? nullptr : it->second.get();
}

std::vector<GameRunner*> GamePlayManager::GetListGame() {
    std::vector<GameRunner*> out;
    for (auto& [name, runner] : dicGameRunner) out.push_back(runner.get());
    return out;
}

bool GamePlayManager::ExsitsGame(const std::string& gameName) {
    if (gameName.empty()) return false;
    if (!dicGameRunner.count(gameName)) {
        std::error_code ec;
        if (AssetFilePath(Env::StorePath(), gameName) &&
            std::filesystem::exists(Env::StorePath() + gameName, ec))
            AddGameRunner(gameName);
    }
    return dicGameRunner.count(gameName) > 0;
}

void GamePlayManager::RemoveGame(const std::string& gameName) {
    auto it = dicGameRunner.find(gameName);
    if (it == dicGameRunner.end()) return;
    it->second->UnLoad();
    dicGameRunner.erase(it);
}

GameRunner& GamePlayManager::Registered(const std::string& gameName) {
    if (!ExsitsGame(gameName)) return AddGameRunner(gameName);
    return *dicGameRunner[gameName];
}

bool GamePlayManager::NeedLoadGame(const std::string& gameName) {
    return Registered(gameName).NeedLoad();
}

bool GamePlayManager::NeedDownloadGame(const std::string& gameName) {
    return Registered(gameName).NeedDownload();
}

bool GamePlayManager::IsGameLoading(const std::string& gameName) {
    return Registered(gameName).IsLoading();
}

GameRunner::GameRunner(std::string name) : gameName(std::move(name)) {
    GetVersion();
}

std::string GameRunner::GamePath() const {
    return Env::StorePath() + gameName;
}

void GameRunner::GetVersion() {
    const AssetGameVersion* local = AssetConfigHandle::GetLocalVersionInfo(gameName);
    gameVersion = local ? local->version : std::string(kNoInstalledVersion);
}

bool GameRunner::CheckVersion(const std::string& version) const {
    return Greater(version, gameVersion);
}

void GameRunner::UpdateVersion(const std::string& version) {
    if (!CheckVersion(version)) return;
    AssetConfigHandle::SetLocalVersion(gameName, version);
    gameVersion = version;
}

void GameRunner::UnLoad() {
    // Only a folder inside the store is ever deleted.
    if (!AssetFilePath(Env::StorePath(), gameName)) {
        Log().error("refusing to delete the package folder of \"{}\"", gameName);
        return;
    }
    std::error_code ec;
    std::filesystem::remove_all(GamePath(), ec);
    if (ec) Log().error("cannot delete {}: {}", GamePath(), ec.message());
    AssetConfigHandle::SetLocalVersion(gameName, "");
}

bool GameRunner::NeedLoad() {
    std::error_code ec;
    if (!std::filesystem::exists(GamePath(), ec)) return true;
    return NeedDownload();
}

bool GameRunner::NeedDownload() {
    GetVersion();
    const AssetGameVersion* remote = AssetConfigHandle::GetRemoteVersion(gameName);
    if (!remote) return false;
    if (Greater(remote->version, gameVersion)) return true;
    if (Greater(gameVersion, remote->version)) return false;
    const AssetFileNode* node = AssetConfigHandle::GetRemoteFileList(gameName);
    if (!node || m_hasCheckFiles) return false;
    m_hasCheckFiles = true;
    for (const auto& file : node->assetFiles) {
        auto path = AssetFilePath(Env::StorePath(), file.fileName);
        if (!path) continue;  // never fetched either
        std::error_code ec;
        if (!std::filesystem::exists(*path, ec)) return true;
        try {
            if (UtilSet::MD5File(path->string()) != file.md5) return true;
        } catch (const std::exception& e) {
            Log().error("{}", e.what());
            return true;
        }
    }
    return false;
}

bool GameRunner::IsLoading() const {
    auto* manager = AssetUpdateManager::Existing();
    if (!manager) return false;
    auto updater = manager->GetUpdater(gameName);
    return updater && updater->IsWoring();
}
