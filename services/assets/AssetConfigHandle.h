#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/assets/AssetListTypes.h"
#include "engine/core/Routine.h"

// Reads the package lists (version list and file list, each installed in the persistent store,
// shipped in the app content and offered by the content location) into six cached roots on
// demand, answers look-ups by package and file name, and writes the two installed lists. A root is
// read only while empty; Clear empties all six. A list that cannot be fetched or read leaves its
// root empty (logged), so callers see the package as absent. Main thread.
class AssetConfigHandle {
public:
    static const std::optional<AssetGameVersions>& LocalVersion() { return localVersion; }
    static const std::optional<AssetGameVersions>& AppVersion() { return appVersion; }
    static const std::optional<AssetGameVersions>& RemoteVersion() { return remoteVersion; }
    static const std::optional<AssetFileRoot>& LocalFileRoot() { return localFileRoot; }
    static const std::optional<AssetFileRoot>& AppFileRoot() { return appFileRoot; }
    static const std::optional<AssetFileRoot>& RemoteFileRoot() { return remoteFileRoot; }

    static void ReadLocalVersion();
    static void ReadLocalFileList();
    // Routines; `call` runs only when the root is filled.
    static engine::Routine ReadAPPVersion(std::function<void()> call = {});
    static engine::Routine ReadAppFileList(std::function<void()> call = {});
    static engine::Routine ReadRemoteVersion(std::function<void()> call = {});
    static engine::Routine ReadRemoteFileList(std::function<void()> call = {});

    // Sets (adds at the end) the package's version; an empty version removes its entry. The
    // installed list is then rewritten whole.
    static void SetLocalVersion(const std::string& gameName, const std::string& version);
    // Replaces (or appends) the package's node in the installed file list and rewrites it.
    static void SetLocalAssetFileList(const AssetFileNode& fileNode);

    static const AssetGameVersion* GetAPPVersionInfo(const std::string& gameName);
    static const AssetGameVersion* GetLocalVersionInfo(const std::string& gameName);
    static const AssetGameVersion* GetRemoteVersion(const std::string& gameName);
    static const AssetGameVersion* GetRuntimeVersionInfo(const std::string& gameName);
    static const AssetGameVersion* GetGameVersion(const std::optional<AssetGameVersions>& versions,
                                                  const std::string& gameName);
    static std::vector<AssetGameVersion> GetPreloadGames();
    static const AssetFileNode* GetAppFileList(const std::string& gameName);
    static const AssetFileNode* GetRemoteFileList(const std::string& gameName);
    static const AssetFileNode* GetLocalFileList(const std::string& gameName);
    static const AssetFileInfo* GetAssetFileInfo(const AssetFileNode* node,
                                                 const std::string& fileName);

    static void Clear();

private:
    static engine::Routine ReadRemote(std::string url, bool isVersion, std::function<void()> call);

    static inline std::optional<AssetGameVersions> localVersion, appVersion, remoteVersion;
    static inline std::optional<AssetFileRoot> localFileRoot, appFileRoot, remoteFileRoot;
};
