// The remote half of the package layer: the game-info request, the comparison of the remote file
// list with the installed files, the download with retry passes, and the record of the remote
// version. Downloaded files are checked against the list's digest and size before they replace
// an installed file, and list names never leave the store.

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "services/analytics/EventLogger.h"
#include "services/assets/AssetConfigHandle.h"
#include "services/assets/AssetUpdateManager.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WebRequest.h"
#include "foundation/OrvaneSetting.h"
#include "foundation/ThreadManager.h"
#include "foundation/UtilSet.h"
#include "state/Env.h"
#include "state/Global.h"

namespace {

engine::Logger& Log() {
    return engine::Log::Get("AssetUpdater");
}

}  // namespace

std::string Digest(const std::string& bytes) {
    // The digest of no bytes, which the text helper leaves empty.
    return bytes.empty() ? "d41d8cd98f00b204e9800998ecf8427e" : UtilSet::MD5String(bytes);
}

std::shared_ptr<AssetUpdater> AssetUpdateManager::Run(std::function<void()> action) {
    return AddUpdater(std::string(Global::MainGameName), std::move(action));
}

void AssetUpdateManager::ContinueHotServer(const std::string& gameName) {
    if (auto u = GetUpdater(gameName)) u->Update();
}

void AssetUpdateManager::OptionalUpdate(const std::string& gameName) {
    if (auto u = GetUpdater(gameName)) u->OptionalUpdate();
}

void AssetUpdateManager::ContinueUpdate(const std::string& gameName) {
    if (auto u = GetUpdater(gameName)) u->Continue();
}

bool AssetUpdateManager::HasHotupdateInfo() const {
    return assetGameRoot && AssetConfigHandle::RemoteFileRoot() &&
           AssetConfigHandle::RemoteVersion();
}

std::string AssetUpdateManager::HotupdateGameInfoUrl() {
    std::string url = Env::UpdataVersionUrl() + Env::GetPlatformName() +
                      std::string(Global::AssetUpdateVesionName);
    Log().info("hotUrl:{}", url);
    return url;
}

engine::Routine AssetUpdateManager::RequestGameUpdataInfo() {
    if (assetGameRoot || isRequesting) co_return;
    isRequesting = true;
    engine::MessageBus::Broadcast(AssetHotDefine::CHECK_HOTSERVER, std::string());
    OrvaneSetting::SetString(std::string(Global::ORVANE_KEY_HOTSERVERURL), Env::RemoteAssetsUrl());
    co_await AssetConfigHandle::ReadAPPVersion();
    auto request = engine::WebRequest::Get(HotupdateGameInfoUrl());
    request->SetKind(engine::WebRequestKind::Api);
    request->SetTimeout(Global::NET_TIME_OUT);
    request->Send();
    {
        auto done = engine::WaitUntil([request] { return request->isDone(); });
        co_await done;
    }
    if (request->isNetworkError() || request->isHttpError()) {
        Log().warning("未能请求到的游戏信息:{} code:{}", request->errorMessage(),
                      request->responseCode());
        isRequesting = false;
        engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_MESSAGE,
                                      "暂时连接不上版本服务器，请稍后重试");
        co_return;
    }
    Log().info("{}", request->text());
    nlohmann::json j = nlohmann::json::parse(request->text(), nullptr, false);
    if (!j.is_object()) {
        Log().error("the game-info answer is not a JSON object");
    } else {
        AssetGameRoot root;
        try {
            root.result = j.value("result", -1);
            root.cdnUrl = j.value("cdnUrl", std::string());
            root.appUrl = j.value("appUrl", std::string());
            root.updateType = j.value("updateType", 0);
            if (root.result == 0) {
                assetGameRoot = root;
                OrvaneSetting::SetString(std::string(Global::ORVANE_KEY_HOTSERVERURL), root.cdnUrl);
                Env::APPDownloadUrl = root.appUrl;
            }
        } catch (const std::exception& e) {
            Log().error("the game-info answer cannot be read: {}", e.what());
        }
    }
    isRequesting = false;
}

engine::Routine AssetUpdateManager::GetHotUpdateInfo(std::function<void()> call) {
    Log().info("GetHotUpdateInfo start: {}", engine::Time::realtimeSinceStartup());
    co_await AssetConfigHandle::ReadRemoteVersion();
    co_await AssetConfigHandle::ReadRemoteFileList();
    Log().info("GetHotUpdateInfo end: {}", engine::Time::realtimeSinceStartup());
    if (call) call();
}

void AssetUpdater::Update() {
    finished = false;
    state = WorkState::WORKING;
    routines.push_back(engine::Routines::Start(ThreadManager::Instance(), UpdateRoutine(true)));
}

bool AssetUpdater::NeedDownLoad() const {
    auto* m = AssetUpdateManager::Existing();
    if (!m || !m->isOpen || !m->GameInfo()) return false;
    const int type = m->GameInfo()->updateType;
    return type == 3 || type == 4;
}

void AssetUpdater::DownLoad() {
    auto* m = AssetUpdateManager::Existing();
    if (!m || !m->GameInfo()) {
        Log().error("AssetUpdater Download error: gameinfo:{} not found", gameName);
        return;
    }
    if (m->GameInfo()->updateType == 3)
        engine::MessageBus::Broadcast(AssetHotDefine::OPTIONAL_NEWCLINET);
    if (m->GameInfo()->updateType == 4)
        engine::MessageBus::Broadcast(AssetHotDefine::DOWNLOAD_NEWCLIENT);
}

uint64_t AssetUpdater::GetUpdateSize() const {
    uint64_t size = 0;
    for (const auto& [name, info] : dicWaitDownload) size += info.size;
    return size;
}

bool AssetUpdater::IsExceedSize() const {
    const float mb = static_cast<float>(GetUpdateSize()) / 1024.0f / 1024.0f;
    const auto* m = AssetUpdateManager::Existing();
    const int threshold = m ? m->thresholdSize : 10;
    return std::nearbyint(mb) > threshold;  // halves go to the even neighbour
}

engine::Routine AssetUpdater::UpdateRoutine(bool isOverride) {
    auto self = shared_from_this();
    if (isSplit) {
        if (!GamePlayManager::NeedLoadGame(gameName)) {
            Finish();
            co_return;
        }
    } else if (isOverride && NeedDownLoad()) {
        DownLoad();
        co_return;  // waits for OptionalUpdate or another Update
    }
    if (gameName == Global::MainGameName && !GamePlayManager::NeedDownloadGame(gameName)) {
        Finish();
        co_return;
    }
    co_await AssetConfigHandle::ReadRemoteFileList();
    const AssetFileNode* node = AssetConfigHandle::GetRemoteFileList(gameName);
    if (!node) {
        Finish();
        Log().error("remoteFileList is null");
        co_return;
    }
    for (const AssetFileInfo& file : node->assetFiles) {
        const auto path = AssetFilePath(Env::StorePath(), file.fileName);
        if (!path) {
            Log().error(
                "the remote list names \"{}\", which is not a plain relative path; "
                "skipping it",
                file.fileName);
            continue;
        }
        std::error_code ec;
        bool differs = !std::filesystem::exists(*path, ec);
        if (!differs) {
            try {
                differs = UtilSet::MD5File(path->string()) != file.md5;
            } catch (const std::exception& e) {
                Log().error("{}", e.what());
                differs = true;
            }
        }
        if (differs && !dicWaitDownload.count(file.fileName)) {
            dicWaitDownload[file.fileName] = file;
            Log().warning("needdownload file:{}", file.fileName);
        }
    }
    engine::MessageBus::Broadcast(AssetHotDefine::CHECK_HOTSEVEREND);
    co_await engine::WaitForSeconds(0.1f);
    if (!dicWaitDownload.empty()) {
        routines.push_back(engine::Routines::Start(ThreadManager::Instance(), OnUpdateRoutine()));
        co_return;
    }
    co_await UpdateVersionRoutine();
    Finish();
}

engine::Routine AssetUpdater::OnUpdateRoutine() {
    auto self = shared_from_this();
    engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_PROGRESS, loadInfo);
    engine::MessageBus::Broadcast(AssetHotDefine::HOTRES_UPDATE_START, gameName);
    loadInfo.total = static_cast<int>(dicWaitDownload.size());
    loadInfo.downloaded = 0;
    co_await DoLoadCDNFiles(dicWaitDownload);
    while (!m_dicDownloadFails.empty() && m_trydownloadTime > 0) {
        --m_trydownloadTime;
        co_await DoLoadCDNFiles(m_dicDownloadFails);
    }
    if (m_dicDownloadFails.empty()) {
        co_await UpdateVersionRoutine();
        Finish();
    } else {
        engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_FAIL);
        EventLogger::Instance()->LogEvent("DownloadAssetFailed", std::string("gameName"), gameName);
    }
}

engine::Routine AssetUpdater::DoLoadCDNFiles(std::map<std::string, AssetFileInfo> downfiles) {
    for (const auto& [name, file] : downfiles) {
        const std::string url = Env::RemoteAssetsUrl() + file.fileName;
        const auto target = AssetFilePath(Env::StorePath(), file.fileName);
        if (!target) continue;  // never put into the map
        auto request = engine::WebRequest::Get(url);
        request->SetKind(engine::WebRequestKind::Download);
        request->SetTimeout(kDownloadTimeoutSeconds);
        request->Send();
        loadInfo.sizeProgress = 0.0f;
        while (!request->isDone()) {
            loadInfo.sizeProgress = request->downloadProgress();
            engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_PROGRESS, loadInfo);
            co_await engine::NextFrame();
        }
        bool ok = !request->isNetworkError() && !request->isHttpError();
        if (!ok) {
            Log().error("request download fail {}", url);
        } else if (request->text().size() != file.size || Digest(request->text()) != file.md5) {
            // An answer that is not the listed file is not installed.
            Log().error("request download fail {}: the file does not match its list entry", url);
            ok = false;
        } else if (!engine::AtomicFile::Write(*target, request->text())) {
            Log().error("cannot write {}", target->string());
            ok = false;
        }
        if (!ok) {
            m_dicDownloadFails.emplace(file.fileName, file);
            continue;
        }
        m_dicDownloadFails.erase(file.fileName);
        loadInfo.sizeProgress = 1.0f;
        ++loadInfo.downloaded;
        engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_PROGRESS, loadInfo);
    }
    co_await engine::EndOfFrame();
}

engine::Routine AssetUpdater::UpdateVersionRoutine() {
    co_await AssetConfigHandle::ReadRemoteVersion();
    if (const AssetGameVersion* remote = AssetConfigHandle::GetRemoteVersion(gameName)) {
        const std::string version = remote->version;
        AssetConfigHandle::SetLocalVersion(gameName, version);
    }
    co_await AssetConfigHandle::ReadRemoteFileList();
    if (const AssetFileNode* node = AssetConfigHandle::GetRemoteFileList(gameName)) {
        const AssetFileNode copy = *node;
        AssetConfigHandle::SetLocalAssetFileList(copy);
    }
}
