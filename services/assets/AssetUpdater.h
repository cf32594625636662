#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/assets/AssetListTypes.h"
#include "engine/core/Routine.h"

// Progress record sent with "UPDATE_PROGRESS".
struct AssetUpdaterDownloadInfo {
    int total = 0;
    int downloaded = 0;
    std::string gameName;
    float sizeProgress = 0.0f;
    // downloaded / total; 1 when there is nothing to fetch.
    float Progress() const { return total <= 0 ? 1.0f : static_cast<float>(downloaded) / total; }
};

// Message names of the package layer (each value is its name).
namespace AssetHotDefine {
inline constexpr const char* CHECK_APPVERSION = "CHECK_APPVERSION";
inline constexpr const char* UPDATE_MESSAGE = "UPDATE_MESSAGE";
inline constexpr const char* UPDATE_EXTRACT = "UPDATE_EXTRACT";
inline constexpr const char* UNPACK_COMPLETE = "UNPACK_COMPLETE";
inline constexpr const char* UPDATE_PROGRESS = "UPDATE_PROGRESS";
inline constexpr const char* UPDATE_COMPLETE = "UPDATE_COMPLETE";
inline constexpr const char* UPDATE_FAIL = "UPDATE_FAIL";
inline constexpr const char* HOTRES_UPDATE_START = "HOTRES_UPDATE_START";
inline constexpr const char* DOWNLOAD_NEWCLIENT = "DOWNLOAD_NEWCLIENT";
inline constexpr const char* OPTIONAL_NEWCLINET = "OPTIONAL_NEWCLINET";
inline constexpr const char* CHECK_HOTSERVER = "CHECK_HOTSERVER";
inline constexpr const char* CHECK_HOTSEVEREND = "CHECK_HOTSEVEREND";
}  // namespace AssetHotDefine

// Where a list entry's file lives under `base`: only plain relative names with "/" separators
// and no "." or ".." parts are accepted; anything else is refused (nothing).
std::optional<std::filesystem::path> AssetFilePath(const std::string& base,
                                                   const std::string& fileName);

// MD5 of `bytes` as 32 lower-case hexadecimal digits (also for no bytes).
std::string Digest(const std::string& bytes);

// Brings one package into the persistent store from the app content: checks whether it must be
// unpacked (no installed entry, no folder, or an older installed version), copies the files
// whose installed digest differs, records the installed version and file list, and reports
// completion ("UPDATE_COMPLETE") in every case. Its routines run on ThreadManager.
class AssetUpdater : public std::enable_shared_from_this<AssetUpdater> {
public:
    enum class WorkState { FREE = 0, PAUSE = 1, WORKING = 2 };

    AssetUpdater(std::string gameName, std::function<void()> onFinish);
    ~AssetUpdater();
    // Starts the check (its first steps run at once).
    void Start();

    bool IsWoring() const { return state == WorkState::WORKING; }
    const AssetUpdaterDownloadInfo& DownloadInfo() const { return loadInfo; }
    const std::string& GameName() const { return gameName; }
    WorkState State() const { return state; }
    bool NeedUnpack() const { return needUnPack; }

    void UnPack();
    void Finish();
    // Ends the running routines and empties the file maps; the updater is FREE afterwards.
    void Stop();
    void Pause() { state = WorkState::PAUSE; }
    void Continue() { state = WorkState::WORKING; }

    // The name the package goes by in the store and in the lists.
    static std::string FolderName(const std::string& gameName);

    // Remote half: bring the package to the version the content location offers.
    // Starts the remote check (and, when files differ, the download).
    void Update();
    // The offered new application is declined: the run completes.
    void OptionalUpdate() { Finish(); }
    // A game-info answer announces a new application (offered or required).
    bool NeedDownLoad() const;
    void DownLoad();
    uint64_t GetUpdateSize() const;
    bool IsExceedSize() const;
    // Files waiting for download and files whose download failed, by file name.
    const std::map<std::string, AssetFileInfo>& WaitingFiles() const { return dicWaitDownload; }
    int RetryPassesLeft() const { return m_trydownloadTime; }
    // The longest one file download may take.
    static constexpr double kDownloadTimeoutSeconds = 60.0;

private:
    engine::Routine CheckDo();
    engine::Routine NeedUnPack();
    engine::Routine UnPackRoutine();
    engine::Routine UpdateRoutine(bool isOverride);
    engine::Routine OnUpdateRoutine();
    engine::Routine DoLoadCDNFiles(std::map<std::string, AssetFileInfo> downfiles);
    engine::Routine UpdateVersionRoutine();
    // Copies through a temporary file, so a failed copy leaves no half-written target.
    static bool CopyInto(const std::filesystem::path& source, const std::filesystem::path& target);

    bool needUnPack = false;
    WorkState state = WorkState::FREE;
    bool isSplit = false;
    AssetUpdaterDownloadInfo loadInfo;
    std::string gameName;
    std::function<void()> onFinish;
    std::map<std::string, AssetFileInfo> dicWaitDownload, m_dicDownloadFails;
    int m_trydownloadTime = 30;
    std::vector<engine::RoutineHandle> routines;
    bool finished = false;
};
