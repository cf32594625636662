#include "services/assets/AssetUpdater.h"

#include <chrono>

#include "services/assets/AssetConfigHandle.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "foundation/StringUtils.h"
#include "foundation/ThreadManager.h"
#include "state/Env.h"
#include "state/Global.h"

namespace {

engine::Logger& Log() {
    return engine::Log::Get("AssetUpdater");
}

std::optional<AssetVersionNumber> VersionOf(const AssetGameVersion& entry, const char* where) {
    auto v = AssetVersionNumber::Parse(entry.version);
    if (!v)
        Log().error("the {} version \"{}\" of package {} is not a version number; ignoring it",
                    where, entry.version, entry.gameName);
    return v;
}

}  // namespace

std::optional<std::filesystem::path> AssetFilePath(const std::string& base,
                                                   const std::string& fileName) {
    if (fileName.empty() || fileName.front() == '/' || fileName.find('\\') != std::string::npos ||
        fileName.find(':') != std::string::npos || fileName.find('\0') != std::string::npos)
        return std::nullopt;
    size_t start = 0;
    while (start <= fileName.size()) {
        size_t slash = fileName.find('/', start);
        if (slash == std::string::npos) slash = fileName.size();
        const std::string_view part(fileName.data() + start, slash - start);
        if (part.empty() || part == "." || part == "..") return std::nullopt;
        start = slash + 1;
    }
    return std::filesystem::path(base) / fileName;
}

AssetUpdater::AssetUpdater(std::string name, std::function<void()> finish)
    : loadInfo{0, 0, name, 0.0f}, gameName(std::move(name)), onFinish(std::move(finish)) {
    if (gameName.empty()) throw std::invalid_argument("gameName can not be null or empty");
    state = WorkState::WORKING;
}

AssetUpdater::~AssetUpdater() {
    for (const auto& r : routines) engine::Routines::Stop(r);
}

void AssetUpdater::Start() {
    routines.push_back(engine::Routines::Start(ThreadManager::Instance(), CheckDo()));
}

std::string AssetUpdater::FolderName(const std::string& gameName) {
    if (gameName == Global::MainGameName) return gameName;
    return OrvaneQorFoundation::StringUtils::Hash_SHA_1(gameName, false);
}

engine::Routine AssetUpdater::CheckDo() {
    auto self = shared_from_this();
    co_await NeedUnPack();
    if (needUnPack)
        UnPack();
    else
        Finish();
}

engine::Routine AssetUpdater::NeedUnPack() {
    const std::string folder = FolderName(gameName);
    engine::MessageBus::Broadcast(AssetHotDefine::CHECK_APPVERSION, "开始解包资源");
    co_await AssetConfigHandle::ReadAPPVersion();
    const AssetGameVersion* app = AssetConfigHandle::GetAPPVersionInfo(folder);
    if (!app) co_return;
    isSplit = Global::IS_EDITOR ? false : app->isSplit;
    if (isSplit) {
        needUnPack = false;
        co_return;
    }
    const auto appVersion = VersionOf(*app, "app");
    if (!appVersion) {
        needUnPack = false;
        co_return;
    }
    const AssetGameVersion* local = AssetConfigHandle::GetLocalVersionInfo(folder);
    std::optional<AssetVersionNumber> localVersion;
    if (local) localVersion = VersionOf(*local, "installed");
    std::error_code ec;
    const bool folderThere = std::filesystem::is_directory(Env::StorePath() + folder, ec);
    needUnPack = !localVersion || !folderThere || *localVersion < *appVersion;
}

void AssetUpdater::UnPack() {
    routines.push_back(engine::Routines::Start(ThreadManager::Instance(), UnPackRoutine()));
}

bool AssetUpdater::CopyInto(const std::filesystem::path& source,
                            const std::filesystem::path& target) {
    std::error_code ec;
    std::filesystem::path temp = target;
    temp += ".unpacking";
    std::filesystem::create_directories(target.parent_path(), ec);
    ec.clear();
    std::filesystem::copy_file(source, temp, std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec) std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::error_code ignore;
        std::filesystem::remove(temp, ignore);
        Log().error("cannot unpack {}: {}", source.string(), ec.message());
        return false;
    }
    return true;
}

engine::Routine AssetUpdater::UnPackRoutine() {
    auto self = shared_from_this();
    const std::string folder = FolderName(gameName);
    co_await AssetConfigHandle::ReadAppFileList();
    std::optional<AssetFileNode> node;
    if (const AssetFileNode* n = AssetConfigHandle::GetAppFileList(folder)) node = *n;
    std::optional<AssetFileNode> localNode;
    if (const AssetFileNode* n = AssetConfigHandle::GetLocalFileList(folder)) localNode = *n;
    Log().warning("Unpack start {} ", engine::Time::realtimeSinceStartup());
    if (node) {
        engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_MESSAGE, "开始解包资源");
        const int n = static_cast<int>(node->assetFiles.size());
        AssetFileNode installed{node->gameName, {}};
        bool complete = true;
        for (int i = 0; i < n; ++i) {
            const AssetFileInfo file = node->assetFiles[i];
            const auto target = AssetFilePath(Env::StorePath(), file.fileName);
            const auto source = AssetFilePath(Env::AppContentPath(), file.fileName);
            if (!target || !source) {
                // Refused names never become paths; the rest of the package still installs.
                Log().error(
                    "package {} lists the file name \"{}\", which is not a plain relative "
                    "path; skipping it",
                    gameName, file.fileName);
                engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_EXTRACT, i + 1, n);
                co_await engine::EndOfFrame();
                continue;
            }
            const AssetFileInfo* localEntry =
                localNode ? AssetConfigHandle::GetAssetFileInfo(&*localNode, file.fileName)
                          : nullptr;
            std::error_code ec;
            if (localEntry && std::filesystem::exists(*target, ec) && localEntry->md5 == file.md5) {
                installed.assetFiles.push_back(file);
                engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_EXTRACT, i + 1, n);
                co_await engine::EndOfFrame();
                continue;
            }
            Log().warning("Unpack:{}", source->string());
            if (CopyInto(*source, *target)) {
                installed.assetFiles.push_back(file);
            } else {
                complete = false;
            }
            co_await engine::EndOfFrame();
            engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_EXTRACT, i + 1, n);
            co_await engine::EndOfFrame();
        }
        // A file that could not be copied stays out of the installed list and the version stays
        // as it was, so the next launch tries again instead of trusting a stale file.
        if (complete) {
            if (const AssetGameVersion* app = AssetConfigHandle::GetAPPVersionInfo(folder))
                AssetConfigHandle::SetLocalVersion(folder, app->version);
        } else {
            Log().error("package {} was not unpacked completely; it is tried again next launch",
                        gameName);
        }
        AssetConfigHandle::SetLocalAssetFileList(installed);
    }
    engine::MessageBus::Broadcast(AssetHotDefine::UNPACK_COMPLETE, gameName);
    Log().warning("Unpack end {} ", engine::Time::realtimeSinceStartup());
    co_await engine::EndOfFrame();
    Finish();
}

void AssetUpdater::Finish() {
    if (finished) return;
    finished = true;
    auto keep = weak_from_this().lock();
    state = WorkState::FREE;
    dicWaitDownload.clear();
    m_dicDownloadFails.clear();
    loadInfo.total = 1;
    loadInfo.downloaded = 1;
    engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_PROGRESS, loadInfo);
    engine::MessageBus::Broadcast(AssetHotDefine::UPDATE_COMPLETE, gameName);
    if (onFinish) onFinish();
}

void AssetUpdater::Stop() {
    auto keep = weak_from_this().lock();  // a stopped routine may hold the last reference
    state = WorkState::FREE;
    auto running = std::move(routines);
    routines.clear();
    for (const auto& r : running) engine::Routines::Stop(r);
    dicWaitDownload.clear();
    m_dicDownloadFails.clear();
}
