#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Records of the package lists: "assetVersion.txt" (one entry per package) and "assetList.txt"
// (per package its files with digest and size). Read by key (absent keys keep their defaults,
// other keys are ignored); written as one compact line, keys in field order.
struct AssetGameVersion {
    std::string gameName;
    std::string version;
    bool isSplit = false;
    bool isPreload = false;
};

struct AssetGameVersions {
    std::vector<AssetGameVersion> assetGameVersions;

    // Nothing (after logging why under `owner`) for text that is not such a list.
    static std::optional<AssetGameVersions> Parse(std::string_view text, std::string_view what);
    std::string ToJson() const;
};

struct AssetFileInfo {
    std::string fileName;
    std::string md5;
    uint64_t size = 0;
};

struct AssetFileNode {
    std::string gameName;
    std::vector<AssetFileInfo> assetFiles;
};

struct AssetFileRoot {
    std::vector<AssetFileNode> assetNodes;

    static std::optional<AssetFileRoot> Parse(std::string_view text, std::string_view what);
    std::string ToJson() const;
};

// A package version: two to four dot-separated whole numbers. Compared component by component
// from the left; an absent component ranks below any present one ("1.0" < "1.0.0").
class AssetVersionNumber {
public:
    static std::optional<AssetVersionNumber> Parse(std::string_view text);
    auto operator<=>(const AssetVersionNumber&) const = default;
    bool operator==(const AssetVersionNumber&) const = default;

private:
    long long parts_[4] = {-1, -1, -1, -1};
};

// The version that stands for a package without a local entry.
inline constexpr std::string_view kNoInstalledVersion = "0.0.0.0";
