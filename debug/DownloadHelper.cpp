/*
 * Downloads a ZIP archive in a coroutine and unpacks it from memory into a folder. Start goes
 * through DownloadZip to downLoadResZip, which waits for the request and passes its bytes to
 * SaveZip; Extract then checks the archive and walks its entries, and WriteEntry reads and writes
 * one file. The extraction steps signal failure by throwing ExtractError, which SaveZip turns into
 * a log line and false. Files written before a failure stay in the folder.
 */
#include "debug/DownloadHelper.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "debug/DebugToolSettings.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WebRequest.h"

namespace fs = std::filesystem;

namespace {

// Size of one read. The caps are checked after each read, so a cap is overrun by at most this much
// before extraction stops.
constexpr std::size_t kChunk = 2048;

// Thrown to end the whole extraction, unlike a name that leaves the folder, which is logged and
// skipped.
struct ExtractError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The entry's path below the root, or nothing when the name would leave it (absolute names,
// drive letters, ".." parts).
std::optional<std::string> SafeRelativeName(std::string name) {
    // Done first, so that the checks below see one separator: "a\..\b" becomes "a/../b" and is
    // refused.
    for (char& c : name)
        if (c == '\\') c = '/';
    if (name.empty() || name.front() == '/' || name.find(':') != std::string::npos)
        return std::nullopt;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        // Whole parts are compared, so "a/../b" is refused while "..a/b" passes.
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return std::nullopt;
        start = end + 1;
    }
    return name;
}

// True when `dir` (which exists) resolves, links followed, to `root` or a folder below it.
bool ResolvesInside(const fs::path& dir, const fs::path& canonicalRoot) {
    std::error_code ec;
    fs::path resolved = fs::canonical(dir, ec);
    if (ec) return false;
    auto r = canonicalRoot.begin();
    // Compared part by part, not as text: with the root /data/Zip, /data/Zip/a passes and
    // /data/Zip2 fails at the last part.
    for (auto d = resolved.begin(); r != canonicalRoot.end(); ++r, ++d)
        if (d == resolved.end() || *d != *r) return false;
    return true;
}

// Discards instead of closing: the archive is only read, so there is nothing to write back.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

void WriteEntry(zip_t* archive, zip_uint64_t index, const std::string& name, const fs::path& target,
                const DownloadHelper::Limits& limits, std::uint64_t& total) {
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) throw ExtractError("cannot open entry " + name + ": " + zip_strerror(archive));
    std::error_code ec;
    // Removes the link itself, not what it points to, so the entry gets a file of its own here.
    if (fs::is_symlink(fs::symlink_status(target, ec))) fs::remove(target, ec);
    // The entry is read whole (it is bounded) and then written through the atomic write: a
    // damaged entry or a crash leaves the file that was there, never half of the new one.
    std::string content;
    char buffer[kChunk];
    for (;;) {
        zip_int64_t n = zip_fread(entry.get(), buffer, sizeof buffer);
        if (n < 0)
            throw ExtractError("cannot read entry " + name + ": " + zip_file_strerror(entry.get()));
        if (n == 0) break;
        // Counts across entries, since Extract passes the same total each time. Both caps are
        // checked before the append, so content never grows past maxEntryBytes; an entry of
        // exactly that size still passes.
        total += static_cast<std::uint64_t>(n);
        if (content.size() + static_cast<std::uint64_t>(n) > limits.maxEntryBytes)
            throw ExtractError("entry " + name + " is larger than the limit");
        if (total > limits.maxTotalBytes)
            throw ExtractError("the archive unpacks to more than the limit");
        content.append(buffer, static_cast<size_t>(n));
    }
    // Closed by hand to see the result code. release() comes first, so the deleter does not close
    // the entry a second time.
    if (int rc = zip_fclose(entry.release()); rc != 0) {
        zip_error_t error;
        zip_error_init_with_code(&error, rc);
        // Copied before zip_error_fini, which frees the message.
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ExtractError("entry " + name + " is damaged: " + text);
    }
    std::string why;
    if (!engine::AtomicFile::Write(target, content, &why))
        throw ExtractError("cannot write file " + target.string() + ": " + why);
}

void Extract(const fs::path& root, std::span<const std::uint8_t> bytes, const std::string& password,
             const DownloadHelper::Limits& limits) {
    if (bytes.empty()) throw ExtractError("the archive is empty");
    if (bytes.size() > limits.maxArchiveBytes) throw ExtractError("the archive is too large");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller: libzip reads from these bytes in place, so they
    // must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ExtractError("cannot read the archive: " + text);
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        // On failure the source still belongs to this function; on success the archive has taken
        // it over and frees it.
        zip_source_free(source);
        std::string text = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw ExtractError("not a readable ZIP archive: " + text);
    }
    zip_error_fini(&error);
    if (!password.empty() && zip_set_default_password(archive.get(), password.c_str()) != 0)
        throw ExtractError("cannot set the archive password");

    std::error_code ec;
    fs::create_directories(root, ec);
    // canonical fails on a missing folder, so the check below also covers a failed
    // create_directories, whose error code is overwritten here.
    const fs::path canonicalRoot = fs::canonical(root, ec);
    if (ec) throw ExtractError("cannot create the folder " + root.string());

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > limits.maxEntries)
        throw ExtractError("the archive holds too many entries");
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        if (!raw)
            throw ExtractError(std::string("cannot read an entry name: ") +
                               zip_strerror(archive.get()));
        const std::string name = raw;
        if (name.empty()) continue;
        std::optional<std::string> relative = SafeRelativeName(name);
        if (!relative) {
            engine::Debug::LogWarning("skipped archive entry outside the folder: " + name);
            continue;
        }
        const fs::path target = root / *relative;
        // Tested on the converted name, so an entry called "dir\" counts as a folder too.
        if (relative->back() == '/') {
            fs::create_directories(target, ec);
            if (ec || !ResolvesInside(target, canonicalRoot))
                throw ExtractError("cannot create folder " + target.string());
            continue;
        }
        // Folders come only from their own entries.
        const fs::path parent = target.parent_path();
        // An archive that lists a/b.txt before a/ fails here, unless the folder already exists
        // from an earlier extraction.
        if (!fs::is_directory(parent, ec))
            throw ExtractError("no folder for entry " + name + ": " + parent.string());
        if (!ResolvesInside(parent, canonicalRoot))
            throw ExtractError("entry " + name + " resolves outside the folder");
        WriteEntry(archive.get(), index, name, target, limits, total);
    }
}

}  // namespace

bool DownloadHelper::SaveZip(const std::string& rootPath, std::span<const std::uint8_t> ZipByte,
                             const std::string& password, const Limits& limits) {
    try {
        Extract(fs::path(rootPath), ZipByte, password, limits);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("archive extraction failed: ") + e.what());
        return false;
    }
}

bool DownloadHelper::IsLocalExsit(const std::string& type, const std::string& name) {
    // A missing key reads as 0 and so gives false.
    return engine::PlayerPrefs::GetInt(type + "_" + name, 0) == 1;
}

std::string DownloadHelper::ArchiveAddress(const std::string& zipName) {
    return DebugToolSettings::Current().resource_base_url + "/resources/Lacquerly/test/" + zipName;
}

std::string DownloadHelper::ExtractionFolder() {
    return engine::Application::persistentDataPath() + "/Zip/";
}

void DownloadHelper::Start() {
    DownloadZip("Test.zip", [](bool, const std::string& text) { engine::Debug::LogError(text); });
}

void DownloadHelper::DownloadZip(const std::string& zipName, FinishHandler onUnZipFinish) {
    StartCoroutine(downLoadResZip(zipName, std::move(onUnZipFinish)));
}

// Both parameters are values, not references: the coroutine goes on after DownloadZip has
// returned.
engine::Routine DownloadHelper::downLoadResZip(std::string zipName, FinishHandler onUnZipFinish) {
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::Get(ArchiveAddress(zipName));
    request->SetTimeout(kRequestTimeoutSeconds);
    request->Send();
    auto done = engine::WaitUntil([request] { return request->isDone(); });
    co_await done;
    if (request->error() != engine::WebRequestError::None) {
        if (onUnZipFinish) onUnZipFinish(false, request->errorMessage());
        co_return;
    }
    co_await engine::WaitForEndOfFrame();
    const std::string folder = ExtractionFolder();
    // Runs to its end without a pause, while request still holds the bytes. The exact reason for a
    // failure goes to the log; the handler gets only a general text.
    const bool extracted = SaveZip(folder, request->data(),
                                   DebugToolSettings::Current().test_archive_password, limits);
    co_await engine::NextFrame();
    // A failed extraction is reported too, so a waiting caller is not left hanging.
    if (onUnZipFinish) onUnZipFinish(extracted, extracted ? folder : "archive extraction failed");
}
