#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "foundation/CommonEnum.h"

// Progress record sent with "UpdateDownloadState".
struct UpdateInfo {
    enum class UpdateState { WORKING = 0, SUCCESS = 1, FAILED = 2 };
    UpdateState state = UpdateState::WORKING;
    float progress = 0.0f;
    std::string gameName;
};

enum class AssetUpdateStatus { NotExsited = 0, NeedUpdate = 1, Updated = 2 };
enum class AssetUIStatus { Updated = 0, WaitUpdate = 1, Updating = 2 };

// Downloads packages that are one file each ("<name>.orvane3d" in the store) one after the
// other from the remote asset base, with byte-weighted progress, and records each one's remote
// version and file list as installed. A file that does not match its list entry (size and
// digest) is not installed and ends the run as failed. A package without a remote file node
// ends the run as failed before anything is fetched.
class SimpleAssetUpdater : public std::enable_shared_from_this<SimpleAssetUpdater> {
public:
    static constexpr double kDownloadTimeoutSeconds = 60.0;

    void StartUpdate(std::vector<std::string> bundleList);
    static AssetUpdateStatus GetAssetStatus(const std::string& bundleName);
    static bool NeedUpdate(const std::string& bundleName);
    // Share of the list's bytes done with package `index` at `itemProgress` (0..1).
    void UpdateProgress(size_t index, float itemProgress);
    void OnUpdateComplete(bool success);

    const std::shared_ptr<UpdateInfo>& updateInfo() const { return updateInfo_; }
    float progress = 0.0f;
    std::function<void(float)> OnUpdateProgress;

    // Sizes taken from the remote lists (tests set them to check the progress rule).
    std::vector<uint64_t> totalSize;
    std::vector<uint64_t> downloadSize;
    uint64_t entireSize = 0;

private:
    bool InitSize();
    engine::Routine Updater();
    engine::Routine DoLoadCDNFiles();
    static void UpdateVersion(const std::string& gameName);
    void Fail();

    std::vector<std::string> bundleList;
    std::function<void(bool)> onFinish;
    std::shared_ptr<UpdateInfo> updateInfo_;
    bool ended = false;
};

// One package as a package screen shows it.
class AssetModel {
public:
    CommonEnum::GAME_TYPE gameType = CommonEnum::GAME_TYPE::FREE;
    std::string gameName;
    AssetUpdateStatus status = AssetUpdateStatus::NotExsited;
    std::shared_ptr<SimpleAssetUpdater> updater = std::make_shared<SimpleAssetUpdater>();

    bool NeedDownload();
    AssetUIStatus GetStatus();
    void StartUpdate();
};
