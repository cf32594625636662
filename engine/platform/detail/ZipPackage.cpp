/*
 * Reads named entries out of a ZIP archive through libzip. Open yields a shared object that owns
 * the archive handle, Read unpacks a whole entry into memory, and lookups and reads take the
 * object's mutex because they use that one handle. Failures come back as null or nullopt, with the
 * reason in `error` when the caller passed one.
 */
#include "engine/platform/detail/ZipPackage.h"

#include <zip.h>

namespace engine::platform_detail {

std::shared_ptr<ZipPackage> ZipPackage::Open(const std::filesystem::path& file,
                                             std::string password, std::string* error) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        if (error) *error = zip_error_strerror(&e);
        zip_error_fini(&e);
        return nullptr;
    }
    // The constructor is private, so make_shared could not call it; the new object takes over the
    // handle.
    return std::shared_ptr<ZipPackage>(new ZipPackage(file, std::move(password), archive));
}

ZipPackage::~ZipPackage() {
    // Discarding frees the archive without writing anything back to the file.
    if (archive_) zip_discard(archive_);
}

bool ZipPackage::Contains(const std::string& name) {
    std::lock_guard lock(mutex_);
    return zip_name_locate(archive_, name.c_str(), 0) >= 0;
}

std::optional<std::string> ZipPackage::Read(const std::string& name, std::string* error) {
    std::lock_guard lock(mutex_);
    zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
    if (index < 0) {
        if (error) *error = "no entry " + name;
        return std::nullopt;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(archive_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        if (error) *error = zip_strerror(archive_);
        return std::nullopt;
    }
    zip_file_t* entry = zip_fopen_index_encrypted(archive_, index, 0,
                                                  password_.empty() ? nullptr : password_.c_str());
    if (!entry) {
        if (error) *error = zip_strerror(archive_);
        return std::nullopt;
    }
    std::string data(st.size, '\0');
    zip_int64_t got = zip_fread(entry, data.data(), data.size());
    std::string readError = got < 0 ? zip_file_strerror(entry) : "";
    // Closing reports a checksum mismatch of a damaged entry.
    const int closeError = zip_fclose(entry);
    if (closeError != 0 && readError.empty()) {
        zip_error_t e;
        zip_error_init_with_code(&e, closeError);
        readError = zip_error_strerror(&e);
        zip_error_fini(&e);
    }
    // Read, close and length must all agree: 80 bytes from an entry recorded as 100 is an error,
    // not a shortened result.
    if (got < 0 || closeError != 0 || static_cast<zip_uint64_t>(got) != st.size) {
        if (error) *error = readError.empty() ? "entry shorter than recorded" : readError;
        return std::nullopt;
    }
    return data;
}

}  // namespace engine::platform_detail
