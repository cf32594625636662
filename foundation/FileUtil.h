#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class WebRequest;
}

// File and folder operations on the device's file system. Stateless and lock-free: every
// operation may run on any thread (the finger save writes from worker tasks). File-system errors
// (missing file or folder, access denied, full disk) are not caught: they reach the caller as
// std::filesystem::filesystem_error, after every stream has been closed. Only the operations that
// say so log and return nothing instead.
// Texts are written as UTF-8 without a byte-order mark, lines end in "\n"; texts are read as
// UTF-8, honouring a UTF-8 or UTF-16 byte-order mark. Sizes are kilobytes, each file's bytes / 1024
// rounded down.
class FileUtil {
public:
    // Unpacking from the application package (this platform reads it directly). Each is a
    // routine for the caller to start or co_await; both finish in their first step.
    // Deletes `destPath` when it exists and copies `sourcePath` there. A failed copy raises inside
    // the routine (the routine host logs it) and leaves no half-written target behind.
    static engine::Routine ShearOutFile(std::string sourcePath, std::string destPath);
    // Calls `action` with the whole text of `path` when the file exists; nothing otherwise.
    static engine::Routine ReadOutFile(std::string path,
                                       std::function<void(const std::string&)> action);

    // The longest DownloadSync waits by default.
    static constexpr double kDownloadSyncTimeoutSeconds = 30.0;
    // Fetches `path` (through UtilSet::GetWWWPath) and waits on the calling thread until the
    // request is done, at most `timeoutSeconds`: a request still running then is aborted. Returns
    // the finished request (its bytes, text and error).
    static std::shared_ptr<engine::WebRequest> DownloadSync(
        const std::string& path, double timeoutSeconds = kDownloadSyncTimeoutSeconds);
    // Steps the request on the calling thread until it is done or `timeoutSeconds` have passed,
    // then aborts it if it is still running.
    static void YieldToStop(const std::shared_ptr<engine::WebRequest>& www,
                            double timeoutSeconds = kDownloadSyncTimeoutSeconds);
    // A routine that waits until `www` is done.
    static engine::Routine DownloadEnumerator(std::shared_ptr<engine::WebRequest> www);

    // Creates the folder part of `pathName` with its parents; nothing for an empty path, a bare
    // file name or an existing folder.
    static void CreateFolderForFile(const std::string& pathName);
    // Creates a missing folder and returns it; an existing one is logged ("CreateFolder failed:
    // folder is exists") and left alone, and nothing is returned.
    static std::optional<std::filesystem::path> CreateFolder(const std::string& pathName);
    // Deletes an existing folder with everything in it (whatever `isForce` says), then creates it.
    static std::optional<std::filesystem::path> CreateFolder(const std::string& floderPath,
                                                             bool isForce);
    static void DeleteFolder(const std::string& floderPath);
    // Creates a missing source and destination, copies the source's files, then recurses into
    // each sub-folder (destination + sub-folder name).
    static void CopyFolder(const std::string& srcPath, const std::string& destPath);
    // Copies each file directly inside folder `srcPath` into folder `destPath`, replacing.
    static void CopyFile(const std::string& srcPath, const std::string& destPath);
    // Copies file `srcPath` into folder `destPath` under its own name, replacing.
    static void CopyOneFile(const std::string& srcPath, const std::string& destPath);
    static int GetAllFileSize(const std::string& folderName);
    // 0 for a missing folder `path`; otherwise the size of `path` + `fileName` (plain
    // concatenation).
    static int GetFileSize(const std::string& path, const std::string& fileName);
    // Full paths of every file matching `searchPattern` (* and ?) in the folder and below, each
    // folder's files in name order before its sub-folders; nothing for a missing folder.
    static std::optional<std::vector<std::string>> GetFilePaths(const std::string& rootPath,
                                                                const std::string& searchPattern);

    // An open writer on a new empty file (the caller closes it); an existing file is logged
    // ("CreateFile failed: File is exists") and nothing is returned.
    static std::unique_ptr<std::ofstream> CreateFile(const std::string& pathName);
    // Create or truncate, then write.
    static void CoverFile(const std::string& pathName, std::string_view content);
    static void CoverFile(const std::string& pathName, std::span<const uint8_t> datas);
    static void WriteFileCover(const std::string& pathName, std::string_view content);
    static void WriteFileCover(const std::string& pathName,
                               const std::vector<std::string>& contents);
    // Appends, creating the file when missing.
    static void WriteFileFromEnd(const std::string& pathName, std::string_view content);
    // Replaces the file with the text and a line end (despite the name, it does not append).
    static void WriteFileLineFromEnd(const std::string& pathName, std::string_view content);
    static std::vector<uint8_t> ReadFileBytes(const std::string& pathName);
    // All bytes of an existing file; a missing one is logged and nothing is returned.
    static std::optional<std::vector<uint8_t>> ReadFileWithByte(const std::string& pathName);
    // The whole text. A missing file is created empty (giving "") when `isNullToCreate`, else
    // logged, and nothing is returned.
    static std::optional<std::string> ReadFile(const std::string& pathName,
                                               bool isNullToCreate = true);
    // ReadFile of `pathName` + `filenme` (plain concatenation, no separator added).
    static std::optional<std::string> ReadFile(const std::string& pathName,
                                               const std::string& filenme,
                                               bool isNullToCreate = true);
    static std::optional<std::string> ReadFile(const std::string& pathName, const char* filenme,
                                               bool isNullToCreate = true) {
        return ReadFile(pathName, std::string(filenme ? filenme : ""), isNullToCreate);
    }
    static bool DeleteFile(const std::string& pathName);
    // Moves `source` to `destination`; an existing destination is kept (nothing moves) unless
    // `bDeleteIfExit`, in which case it is deleted first.
    static void RenameFile(const std::string& source, const std::string& destination,
                           bool bDeleteIfExit = false);
    // The file name without its folder and without its last extension.
    static std::string GetFileName(const std::string& path);

    // Decodes file bytes as text: strips a UTF-8 mark, converts UTF-16 marked text to UTF-8.
    static std::string DecodeText(std::span<const uint8_t> bytes);
};
