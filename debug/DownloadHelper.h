#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/core/Routine.h"
#include "foundation/Singleton.h"

// Caps on what one downloaded archive may hold; counted on the bytes actually read.
struct ZipExtractLimits {
    std::size_t maxArchiveBytes = 64u << 20;
    std::size_t maxEntries = 4096;
    std::uint64_t maxEntryBytes = 64u << 20;
    std::uint64_t maxTotalBytes = 256u << 20;
};

// Test component: fetches a ZIP archive from the remote resource store and extracts it into
// "Zip" of the persistent data folder. Only a test scene holds it; on start it fetches
// "Test.zip" and logs the outcome. The archive is outside input: entries are written only below
// the extraction folder (names that climb out are skipped) and sizes are capped.
class DownloadHelper : public Singleton<DownloadHelper> {
public:
    // (success, text): the extraction folder on success, otherwise what went wrong.
    using FinishHandler = std::function<void(bool, const std::string&)>;

    using Limits = ZipExtractLimits;

    static constexpr double kRequestTimeoutSeconds = 5;

    void DownloadZip(const std::string& zipName, FinishHandler onUnZipFinish);

    // Extracts an archive held in memory below `rootPath`; an empty `password` means none.
    static bool SaveZip(const std::string& rootPath, std::span<const std::uint8_t> ZipByte,
                        const std::string& password, const Limits& limits = {});

    // True when the preference store holds the int 1 under type + "_" + name.
    static bool IsLocalExsit(const std::string& type, const std::string& name);

    // resource base address + "/resources/Lacquerly/test/" + zipName.
    static std::string ArchiveAddress(const std::string& zipName);
    // The persistent data folder + "/Zip/".
    static std::string ExtractionFolder();

    Limits limits;

protected:
    void Start() override;

private:
    engine::Routine downLoadResZip(std::string zipName, FinishHandler onUnZipFinish);
};
