#include "services/assets/AssetConfigHandle.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/WebRequest.h"
#include "foundation/FileUtil.h"
#include "state/Env.h"
#include "state/Global.h"

namespace {

engine::Logger& Log() {
    return engine::Log::Get("AssetConfigHandle");
}

std::optional<std::string> ReadText(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

// Replaces the file whole (temporary file and rename), so a crash mid-write leaves the old list.
void WriteList(const std::string& path, const std::string& text) {
    try {
        FileUtil::CreateFolderForFile(path);
        if (!engine::AtomicFile::Write(path, text))
            Log().error("cannot write the package list {}", path);
    } catch (const std::exception& e) {
        Log().error("cannot write the package list {}: {}", path, e.what());
    }
}

template <class Root, class Item>
const Item* FindByName(const std::optional<Root>& root, std::vector<Item> Root::*items,
                       const std::string& gameName) {
    if (!root) return nullptr;
    for (const Item& i : (*root).*items)
        if (i.gameName == gameName) return &i;
    return nullptr;
}

}  // namespace

void AssetConfigHandle::ReadLocalVersion() {
    if (localVersion) return;
    if (auto text = ReadText(Env::LocalAssetVersionPath()))
        localVersion = AssetGameVersions::Parse(*text, "the installed version list");
}

void AssetConfigHandle::ReadLocalFileList() {
    if (localFileRoot) return;
    if (auto text = ReadText(Env::LocalAssetListPath()))
        localFileRoot = AssetFileRoot::Parse(*text, "the installed file list");
}

engine::Routine AssetConfigHandle::ReadAPPVersion(std::function<void()> call) {
    if (!appVersion) {
        const std::string path = Env::AppAssetVersionPath();
        Log().warning("{}", path);
        auto text = ReadText(path);
        if (!text) {
            Log().error("the app's version list {} cannot be read", path);
            co_return;
        }
        appVersion = AssetGameVersions::Parse(*text, "the app's version list");
        if (!appVersion) co_return;
    }
    if (call) call();
}

engine::Routine AssetConfigHandle::ReadAppFileList(std::function<void()> call) {
    if (!appFileRoot) {
        const std::string path = Env::AppAssetListPath();
        auto text = ReadText(path);
        if (!text) {
            Log().error("the app's file list {} cannot be read", path);
            co_return;
        }
        appFileRoot = AssetFileRoot::Parse(*text, "the app's file list");
        if (!appFileRoot) co_return;
    }
    if (call) call();
}

engine::Routine AssetConfigHandle::ReadRemote(std::string url, bool isVersion,
                                              std::function<void()> call) {
    const bool filled = isVersion ? remoteVersion.has_value() : remoteFileRoot.has_value();
    if (!filled) {
        auto request = engine::WebRequest::Get(url);
        request->SetTimeout(Global::NET_TIME_OUT);
        Log().warning("{}{}", isVersion ? "ReadRemoteVersion:" : "ReadRemoteFileList:", url);
        request->Send();
        auto done = engine::WaitUntil([request] { return request->isDone(); });
        co_await done;
        Log().warning("{}{}", isVersion ? "RemoteVersion:" : "RemoteFileRoot:", request->text());
        if (request->isNetworkError() || request->isHttpError()) co_return;
        if (isVersion) {
            remoteVersion = AssetGameVersions::Parse(request->text(), "the remote version list");
            if (!remoteVersion) co_return;
        } else {
            remoteFileRoot = AssetFileRoot::Parse(request->text(), "the remote file list");
            if (!remoteFileRoot) co_return;
        }
    }
    if (call) call();
}

engine::Routine AssetConfigHandle::ReadRemoteVersion(std::function<void()> call) {
    return ReadRemote(Env::RemoteAssetVersionPath(), true, std::move(call));
}

engine::Routine AssetConfigHandle::ReadRemoteFileList(std::function<void()> call) {
    return ReadRemote(Env::RemoteAssetListPath(), false, std::move(call));
}

void AssetConfigHandle::SetLocalVersion(const std::string& gameName, const std::string& version) {
    ReadLocalVersion();
    if (version.empty()) {
        if (!localVersion) return;
        auto& list = localVersion->assetGameVersions;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->gameName == gameName) {
                list.erase(it);
                break;
            }
        }
    } else if (!localVersion) {
        localVersion = AssetGameVersions{{AssetGameVersion{gameName, version, false, false}}};
    } else {
        auto& list = localVersion->assetGameVersions;
        auto it = std::find_if(list.begin(), list.end(),
                               [&](const AssetGameVersion& v) { return v.gameName == gameName; });
        if (it == list.end())
            list.push_back({gameName, version, false, false});
        else
            it->version = version;
    }
    if (localVersion) WriteList(Env::LocalAssetVersionPath(), localVersion->ToJson());
}

void AssetConfigHandle::SetLocalAssetFileList(const AssetFileNode& fileNode) {
    ReadLocalFileList();
    if (!localFileRoot) {
        localFileRoot = AssetFileRoot{{fileNode}};
    } else {
        auto& nodes = localFileRoot->assetNodes;
        auto it = std::find_if(nodes.begin(), nodes.end(), [&](const AssetFileNode& n) {
            return n.gameName == fileNode.gameName;
        });
        if (it == nodes.end())
            nodes.push_back(fileNode);
        else
            *it = fileNode;
    }
    WriteList(Env::LocalAssetListPath(), localFileRoot->ToJson());
}

const AssetGameVersion* AssetConfigHandle::GetGameVersion(
    const std::optional<AssetGameVersions>& versions, const std::string& gameName) {
    return FindByName(versions, &AssetGameVersions::assetGameVersions, gameName);
}

const AssetGameVersion* AssetConfigHandle::GetAPPVersionInfo(const std::string& gameName) {
    return GetGameVersion(appVersion, gameName);
}

const AssetGameVersion* AssetConfigHandle::GetLocalVersionInfo(const std::string& gameName) {
    ReadLocalVersion();
    return GetGameVersion(localVersion, gameName);
}

const AssetGameVersion* AssetConfigHandle::GetRemoteVersion(const std::string& gameName) {
    return GetGameVersion(remoteVersion, gameName);
}

const AssetGameVersion* AssetConfigHandle::GetRuntimeVersionInfo(const std::string& gameName) {
    if (const AssetGameVersion* local = GetLocalVersionInfo(gameName)) return local;
    return GetAPPVersionInfo(gameName);
}

std::vector<AssetGameVersion> AssetConfigHandle::GetPreloadGames() {
    std::vector<AssetGameVersion> out;
    if (remoteVersion)
        for (const auto& v : remoteVersion->assetGameVersions)
            if (v.isPreload) out.push_back(v);
    return out;
}

const AssetFileNode* AssetConfigHandle::GetAppFileList(const std::string& gameName) {
    return FindByName(appFileRoot, &AssetFileRoot::assetNodes, gameName);
}

const AssetFileNode* AssetConfigHandle::GetRemoteFileList(const std::string& gameName) {
    return FindByName(remoteFileRoot, &AssetFileRoot::assetNodes, gameName);
}

const AssetFileNode* AssetConfigHandle::GetLocalFileList(const std::string& gameName) {
    ReadLocalFileList();
    return FindByName(localFileRoot, &AssetFileRoot::assetNodes, gameName);
}

const AssetFileInfo* AssetConfigHandle::GetAssetFileInfo(const AssetFileNode* node,
                                                         const std::string& fileName) {
    if (!node) return nullptr;
    for (const auto& f : node->assetFiles)
        if (f.fileName == fileName) return &f;
    return nullptr;
}

void AssetConfigHandle::Clear() {
    localVersion.reset();
    appVersion.reset();
    remoteVersion.reset();
    localFileRoot.reset();
    appFileRoot.reset();
    remoteFileRoot.reset();
}
