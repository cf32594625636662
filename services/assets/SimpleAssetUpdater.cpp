#include "services/assets/SimpleAssetUpdater.h"

#include <filesystem>

#include "services/analytics/EventLogger.h"
#include "services/assets/AssetConfigHandle.h"
#include "services/assets/AssetUpdater.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WebRequest.h"
#include "foundation/StringUtils.h"
#include "foundation/ThreadManager.h"
#include "state/Env.h"
#include "state/Global.h"

namespace {

engine::Logger& Log() {
    return engine::Log::Get("SimpleAssetUpdater");
}

std::string Hashed(const std::string& name) {
    return OrvaneQorFoundation::StringUtils::Hash_SHA_1(name, false);
}

bool FileThere(const std::string& name) {
    const auto path = AssetFilePath(Env::StorePath(), name + std::string(Global::BundleExtName));
    std::error_code ec;
    return path && std::filesystem::exists(*path, ec);
}

bool LocalBelowRemote(const std::string& name) {
    const AssetGameVersion* local = AssetConfigHandle::GetLocalVersionInfo(name);
    const AssetGameVersion* remote = AssetConfigHandle::GetRemoteVersion(name);
    if (!local || !remote) return false;
    auto l = AssetVersionNumber::Parse(local->version);
    auto r = AssetVersionNumber::Parse(remote->version);
    return l && r && *l < *r;
}

}  // namespace

AssetUpdateStatus SimpleAssetUpdater::GetAssetStatus(const std::string& bundleName) {
    const std::string name = Hashed(bundleName);
    if (!FileThere(name)) return AssetUpdateStatus::NotExsited;
    return LocalBelowRemote(name) ? AssetUpdateStatus::NeedUpdate : AssetUpdateStatus::Updated;
}

bool SimpleAssetUpdater::NeedUpdate(const std::string& bundleName) {
    if (!FileThere(bundleName)) return true;
    return LocalBelowRemote(bundleName);
}

void SimpleAssetUpdater::StartUpdate(std::vector<std::string> list) {
    bundleList = std::move(list);
    onFinish = [this](bool success) { OnUpdateComplete(success); };
    updateInfo_ = std::make_shared<UpdateInfo>();
    ended = false;
    engine::Routines::Start(ThreadManager::Instance(), Updater());
}

bool SimpleAssetUpdater::InitSize() {
    totalSize.clear();
    downloadSize.clear();
    entireSize = 0;
    for (const std::string& bundle : bundleList) {
        const AssetFileNode* node = AssetConfigHandle::GetRemoteFileList(Hashed(bundle));
        if (!node || node->assetFiles.empty()) {
            Log().error("缺失文件{}", bundle);
            return false;
        }
        totalSize.push_back(node->assetFiles.front().size);
        downloadSize.push_back(0);
        entireSize += node->assetFiles.front().size;
    }
    return true;
}

void SimpleAssetUpdater::UpdateProgress(size_t index, float itemProgress) {
    uint64_t sum = 0;
    for (size_t i = 0; i < index && i < totalSize.size(); ++i) sum += totalSize[i];
    if (index < totalSize.size()) sum += static_cast<uint64_t>(totalSize[index] * itemProgress);
    // Only empty packages: nothing to weigh, so the share done is whole.
    progress = entireSize == 0 ? 1.0f : static_cast<float>(sum) / static_cast<float>(entireSize);
    if (updateInfo_) updateInfo_->progress = progress;
}

void SimpleAssetUpdater::Fail() {
    updateInfo_->state = UpdateInfo::UpdateState::FAILED;
    if (onFinish) onFinish(false);
}

engine::Routine SimpleAssetUpdater::Updater() {
    auto self = weak_from_this().lock();  // kept alive while the run lasts
    co_await AssetConfigHandle::ReadRemoteVersion();
    if (!AssetConfigHandle::RemoteVersion()) {
        Fail();
        co_return;
    }
    co_await AssetConfigHandle::ReadRemoteFileList();
    if (!AssetConfigHandle::RemoteFileRoot() || !InitSize()) {
        Fail();
        co_return;
    }
    co_await DoLoadCDNFiles();
    if (ended) co_return;
    updateInfo_->state = UpdateInfo::UpdateState::SUCCESS;
    if (onFinish) onFinish(true);
}

engine::Routine SimpleAssetUpdater::DoLoadCDNFiles() {
    for (size_t i = 0; i < bundleList.size(); ++i) {
        const std::string name = Hashed(bundleList[i]);
        const std::string file = name + std::string(Global::BundleExtName);
        const std::string url = Env::RemoteAssetsUrl() + file;
        Log().warning("Download : {}", url);
        const auto target = AssetFilePath(Env::StorePath(), file);
        const AssetFileNode* node = AssetConfigHandle::GetRemoteFileList(name);
        const AssetFileInfo expected = node->assetFiles.front();
        bool ok = target.has_value();
        std::shared_ptr<engine::WebRequest> request;
        if (ok) {
            request = engine::WebRequest::Get(url);
            request->SetKind(engine::WebRequestKind::Download);
            request->SetTimeout(kDownloadTimeoutSeconds);
            request->Send();
            while (!request->isDone()) {
                UpdateProgress(i, request->downloadProgress());
                engine::MessageBus::Broadcast("UpdateDownloadState", *updateInfo_);
                co_await engine::NextFrame();
            }
            ok = !request->isNetworkError() && !request->isHttpError();
            if (ok && (request->text().size() != expected.size ||
                       Digest(request->text()) != expected.md5)) {
                Log().error("the download of {} does not match its list entry", url);
                ok = false;
            }
            if (ok && !engine::AtomicFile::Write(*target, request->text())) ok = false;
        }
        if (!ok) {
            Log().error("request download fail {}", url);
            EventLogger::Instance()->LogEvent("DownloadGloopFailure", nullptr);
            ended = true;
            Fail();
            co_return;
        }
        UpdateProgress(i, 1.0f);
        UpdateVersion(name);
    }
    co_await engine::EndOfFrame();
}

void SimpleAssetUpdater::UpdateVersion(const std::string& gameName) {
    if (const AssetGameVersion* remote = AssetConfigHandle::GetRemoteVersion(gameName)) {
        const std::string version = remote->version;
        AssetConfigHandle::SetLocalVersion(gameName, version);
    }
    if (const AssetFileNode* node = AssetConfigHandle::GetRemoteFileList(gameName)) {
        const AssetFileNode copy = *node;
        AssetConfigHandle::SetLocalAssetFileList(copy);
    }
}

void SimpleAssetUpdater::OnUpdateComplete(bool success) {
    updateInfo_->state =
        success ? UpdateInfo::UpdateState::SUCCESS : UpdateInfo::UpdateState::FAILED;
    engine::MessageBus::Broadcast("UpdateDownloadState", *updateInfo_);
}

bool AssetModel::NeedDownload() {
    status = SimpleAssetUpdater::GetAssetStatus(gameName);
    return status != AssetUpdateStatus::Updated;
}

AssetUIStatus AssetModel::GetStatus() {
    if (!NeedDownload()) return AssetUIStatus::Updated;
    const auto& info = updater->updateInfo();
    if (info && info->state == UpdateInfo::UpdateState::WORKING) return AssetUIStatus::Updating;
    return AssetUIStatus::WaitUpdate;
}

void AssetModel::StartUpdate() {
    const auto& info = updater->updateInfo();
    if (info && info->state == UpdateInfo::UpdateState::WORKING) return;
    std::vector<std::string> list;
    if (status != AssetUpdateStatus::Updated) list.push_back(gameName);
    updater->StartUpdate(list);
    updater->updateInfo()->gameName = gameName;
}
