/*
 * Finds, loads and caches content by relative path and type, using one mutex-guarded registry of
 * packages, roots, loaders, cached assets and pending requests. A request is normalised, expanded
 * into candidate file names, looked up in the packages and then the roots, and handed to the
 * loader of the matching type. Asynchronous requests wait in a queue until Update runs them
 * through the same Load. The mutex is not recursive, so loaders and completion callbacks, which
 * may call back into Resources, run with it released. The helpers that take a Registry do not
 * lock; their callers do.
 */
#include "engine/platform/Resources.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/AssetResolver.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonAsset.h"
#include "engine/platform/TextAsset.h"
#include "engine/platform/detail/ZipPackage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

Logger& log() {
    return Log::Get("Resources");
}

struct LoaderEntry {
    std::type_index type;
    std::string typeName;
    std::vector<std::string> extensions;
    Resources::Loader load;
};

using platform_detail::ZipPackage;

struct CacheEntry {
    std::shared_ptr<Object> asset;
    // Only compared with the address of a package being unmounted, never dereferenced; null for an
    // asset read from a root.
    const ZipPackage* package = nullptr;  // the package it came from, if any
};

struct Registry {
    std::mutex mutex;
    std::vector<fs::path> roots;
    std::vector<std::shared_ptr<ZipPackage>> packages;  // searched before the roots
    std::vector<LoaderEntry> loaders;                   // in registration order
    std::map<std::pair<std::type_index, std::string>, CacheEntry> cache;
    std::deque<std::shared_ptr<ResourceRequest>> pending;

    Registry() { AddBuiltins(); }

    void AddBuiltins();
    // Does not lock: RegisterLoader and ResetForTests hold the mutex, and the constructor runs
    // before the registry can be shared. A type has one entry, and a new one replaces the old in
    // place, so the search order of the types stays the same.
    void Register(LoaderEntry entry) {
        for (auto& e : loaders)
            if (e.type == entry.type) {
                e = std::move(entry);
                return;
            }
        loaders.push_back(std::move(entry));
    }
};

std::shared_ptr<Object> LoadText(const AssetSource& s) {
    return std::make_shared<TextAsset>(s.name, s.data);
}

std::shared_ptr<Object> LoadJson(const AssetSource& s) {
    // Content may come from a downloaded package: bounded like any outside input.
    std::string why;
    auto json = ParseJsonWithin<nlohmann::ordered_json>(s.data, JsonLimits{64u << 20, 256}, &why);
    // A document that fails to parse comes back as a discarded value, which becomes a null asset
    // that Load reports and does not cache.
    if (json.is_discarded()) {
        log().error("{} is not valid JSON ({})", s.path, why);
        return nullptr;
    }
    return std::make_shared<JsonAsset>(s.name, std::move(json));
}

// The order matters for requests of type Object, which consider every loader. TextAsset and
// JsonAsset both claim ".json", so an untyped load of "data/a.json" gives a TextAsset, and only a
// load that names JsonAsset gives the parsed form.
void Registry::AddBuiltins() {
    Register({typeid(TextAsset),
              "TextAsset",
              {".txt", ".json", ".bytes", ".xml", ".csv", ".yaml", ".html", ".htm", ".fnt"},
              LoadText});
    Register({typeid(JsonAsset), "JsonAsset", {".json"}, LoadJson});
    Register({typeid(Template), "Template", {".prefab"}, [](const AssetSource& s) {
                  return std::shared_ptr<Object>(Template::Parse(s.data, s.name));
              }});
}

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

// Content paths are relative and stay inside the roots: a path built from
// catalogue or server data must not reach other files. "." and empty parts
// are dropped; "..", absolute paths, backslashes and NULs are refused.
std::optional<std::string> NormalisePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return std::nullopt;
    std::string out;
    size_t start = 0;
    // Splits at each slash and rebuilds the path from the parts worth keeping, so "a//./b/"
    // becomes "a/b". Different spellings of one path thus share a cache key. With `<=`, a trailing
    // slash just yields one last empty part, which is dropped.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Only a whole part is refused; a name such as "a..b" passes.
        if (part == "..") return std::nullopt;
        if (part.find('\\') != std::string_view::npos || part.find('\0') != std::string_view::npos)
            return std::nullopt;
        if (!part.empty() && part != ".") {
            if (!out.empty()) out += '/';
            out += part;
        }
        start = end + 1;
    }
    // Reached with nothing kept for a path such as "." or "./.", which names no file.
    if (out.empty()) return std::nullopt;
    return out;
}

std::string BaseName(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    // Only the last extension goes: "a/b.c.txt" gives "b.c". A leading dot is part of the name, so
    // ".txt" stays ".txt".
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

struct Candidate {
    std::string path;
    const LoaderEntry* loader;
};

// The path without the extension of its last part ("Sound/Cut.mp3" -> "Sound/Cut"),
// or nothing when that part has none.
std::optional<std::string> WithoutExtension(const std::string& path) {
    size_t slash = path.rfind('/');
    size_t start = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.rfind('.');
    // A dot in a folder name does not count: in "v1.2/Cut" the dot is at 2 and the last part
    // starts at 5. A dot that opens the last part is no extension either.
    if (dot == std::string::npos || dot <= start) return std::nullopt;
    return path.substr(0, dot);
}

// The files that could hold `path` as `type`, in the order they are tried:
// the path as given when its extension belongs to the type, then the path with
// each of the type's extensions added, then - for a typed load whose extension
// is not one of the type's - the type's extensions in place of the given one
// (content asks for "Cut.mp3" where only "Cut.wav" is shipped).
std::vector<Candidate> CandidatesFor(const Registry& r, const std::string& path,
                                     std::type_index type) {
    // Object stands for any type. For a JsonAsset, "a/b.txt" gives "a/b.txt.json" and then
    // "a/b.json", while "a/b.json" gives itself and then "a/b.json.json". The candidates point
    // into `loaders`, so they hold only while the registry stays locked.
    const bool any = type == std::type_index(typeid(Object));
    std::vector<Candidate> out;
    bool ownExtension = false;
    for (const auto& l : r.loaders) {
        if (!any && l.type != type) continue;
        for (const auto& e : l.extensions)
            if (path.size() > e.size() && path.ends_with(e)) {
                out.push_back({path, &l});
                ownExtension = true;
                break;
            }
    }
    for (const auto& l : r.loaders) {
        if (!any && l.type != type) continue;
        for (const auto& e : l.extensions) out.push_back({path + e, &l});
    }
    std::optional<std::string> stem = WithoutExtension(path);
    if (any || ownExtension || !stem) return out;
    for (const auto& l : r.loaders) {
        if (l.type != type) continue;
        for (const auto& e : l.extensions) out.push_back({*stem + e, &l});
    }
    return out;
}

// Where a resource path was found: in a package, or as a file under a root.
struct Location {
    // Shared ownership keeps the package alive while Load reads from it outside the lock, even if
    // it is unmounted meanwhile. When null, `file` is the source.
    std::shared_ptr<ZipPackage> package;
    fs::path file;

    std::string origin(const std::string& path) const {
        return package ? package->file().string() + ":" + path : file.string();
    }
    std::optional<std::string> Read(const std::string& path, std::string* error) const {
        return package ? package->Read(path, error) : AtomicFile::Read(file, error);
    }
};

std::optional<Location> FindFile(const Registry& r, const std::string& path) {
    // The first package mounted wins over later ones, and any package wins over a loose file of
    // the same path.
    for (const auto& package : r.packages)
        if (package->Contains(path)) return Location{package, {}};
    std::error_code ec;
    for (const auto& root : r.roots) {
        fs::path file = root / path;
        // With an error code, a file that cannot be examined counts as absent instead of throwing.
        if (fs::is_regular_file(file, ec)) return Location{nullptr, file};
    }
    return std::nullopt;
}

std::string TypeName(const Registry& r, std::type_index type) {
    if (type == std::type_index(typeid(Object))) return "any asset";
    for (const auto& l : r.loaders)
        if (l.type == type) return l.typeName;
    return type.name();
}

}  // namespace

void Resources::SetRoots(std::vector<fs::path> roots) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // Earlier roots are searched first. Assets already cached stay cached.
    r.roots = std::move(roots);
}

std::vector<fs::path> Resources::roots() {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    return r.roots;
}

void Resources::RegisterLoader(std::type_index type, std::string typeName,
                               std::vector<std::string> extensions, Loader load) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.Register({type, std::move(typeName), std::move(extensions), std::move(load)});
}

bool Resources::HasLoader(std::type_index type) {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    for (const auto& l : r.loaders)
        if (l.type == type) return true;
    return false;
}

std::shared_ptr<Object> Resources::Load(std::string_view requested, std::type_index type) {
    Registry& r = GetRegistry();
    std::optional<std::string> path = NormalisePath(requested);
    if (!path) {
        log().error("refused resource path \"{}\": it must be relative and stay inside the content",
                    requested);
        return nullptr;
    }

    // Find the file and its loader under the lock; run the loader outside it,
    // because loaders load what they refer to (a template its textures).
    AssetSource source;
    Loader load;
    std::type_index loadedType = type;
    std::optional<Location> file;
    {
        std::lock_guard lock(r.mutex);
        const LoaderEntry* entry = nullptr;
        // Each name is looked for everywhere before the next name is tried. A TextAsset "x" is
        // therefore taken from "x.txt" in a root even when a package holds "x.json". A type
        // without a loader has no candidates and ends as not found.
        for (const Candidate& c : CandidatesFor(r, *path, type)) {
            file = FindFile(r, c.path);
            if (file) {
                entry = c.loader;
                source.path = c.path;
                break;
            }
        }
        if (!entry) {
            log().error("{} \"{}\" not found", TypeName(r, type), *path);
            return nullptr;
        }
        // Keyed by the loader's type and the full file name, not by what was asked, so an Object
        // request and a TextAsset request for the same file share one asset.
        auto cached = r.cache.find({entry->type, source.path});
        if (cached != r.cache.end()) return cached->second.asset;
        // Copied, because once the lock is released another registration may replace or move the
        // entry.
        load = entry->load;
        loadedType = entry->type;
        source.origin = file->origin(source.path);
    }

    std::string error;
    std::optional<std::string> data = file->Read(source.path, &error);
    if (!data) {
        log().error("cannot read {}: {}", source.path, error.empty() ? "file vanished" : error);
        return nullptr;
    }
    source.data = std::move(*data);
    source.name = BaseName(source.path);

    std::shared_ptr<Object> asset;
    try {
        asset = load(source);
    } catch (const std::exception& e) {
        log().error("loading {} failed: {}", source.path, e.what());
        return nullptr;
    } catch (...) {
        log().error("loading {} failed", source.path);
        return nullptr;
    }
    // Failures are not cached, so the next request for the path tries again.
    if (!asset) {
        log().error("{} could not be loaded", source.path);
        return nullptr;
    }
    std::lock_guard lock(r.mutex);
    // Another thread may have loaded it meanwhile: keep one copy.
    auto [it, inserted] =
        r.cache.try_emplace({loadedType, source.path}, CacheEntry{asset, file->package.get()});
    // When another thread was first, its asset is returned and the one loaded here is dropped.
    return it->second.asset;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path, std::type_index type) {
    auto request = std::make_shared<ResourceRequest>(std::string(path), type);
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // Only queued here; a bad path or missing file shows up as a null asset when Update finishes
    // the request.
    r.pending.push_back(request);
    return request;
}

void Resources::Update() {
    Registry& r = GetRegistry();
    std::deque<std::shared_ptr<ResourceRequest>> due;
    {
        std::lock_guard lock(r.mutex);
        due.swap(r.pending);  // loads started by the callbacks below wait for the next frame
    }
    // Each load runs in full within this call, so a long queue is worked off in one frame. The
    // lock is already released, which lets callbacks use Resources.
    for (auto& request : due) request->Finish(Load(request->path(), request->type()));
}

bool Resources::Exists(std::string_view requested) {
    std::optional<std::string> path = NormalisePath(requested);
    if (!path) return false;
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    // Looks for the exact file name: "Sound/Cut" is not found when only "Sound/Cut.wav" is there.
    // The typed overload tries the extensions as Load does.
    return FindFile(r, *path).has_value();
}

bool Resources::Exists(std::string_view requested, std::type_index type) {
    std::optional<std::string> path = NormalisePath(requested);
    if (!path) return false;
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    for (const Candidate& c : CandidatesFor(r, *path, type))
        if (FindFile(r, c.path)) return true;
    return false;
}

size_t Resources::UnloadUnusedAssets() {
    Registry& r = GetRegistry();
    size_t total = 0;
    for (;;) {
        std::vector<std::shared_ptr<Object>> unused;
        {
            std::lock_guard lock(r.mutex);
            for (auto it = r.cache.begin(); it != r.cache.end();) {
                // A count of one means that the cache is the only owner. If a template holds the
                // last other reference to a texture, the first pass drops the template, the second
                // the texture, and the third finds nothing and returns 2.
                if (it->second.asset.use_count() == 1) {
                    unused.push_back(std::move(it->second.asset));
                    it = r.cache.erase(it);
                } else {
                    ++it;
                }
            }
        }
        if (unused.empty()) return total;
        total += unused.size();
        // Freed outside the lock; this may release the last hold on assets they
        // refer to, which the next pass then drops.
        unused.clear();
    }
}

void Resources::UnloadAsset(std::string_view requested) {
    std::optional<std::string> path = NormalisePath(requested);
    if (!path) return;
    Registry& r = GetRegistry();
    // Declared before the lock, so it is destroyed after the lock is released and asset
    // destructors run without the mutex.
    std::vector<std::shared_ptr<Object>> dropped;
    std::lock_guard lock(r.mutex);
    for (auto it = r.cache.begin(); it != r.cache.end();) {
        // The path as cached carries its extension; a bare path names all of them.
        const std::string& cached = it->first.second;
        // "Sound/Cut" has 9 characters and matches "Sound/Cut.wav", whose last dot is at 9. It
        // does not match "Sound/Cut2.wav" (dot at 10) or "Sound/Cut.old.wav" (last dot at 13).
        bool match =
            cached == *path || (cached.size() > path->size() && cached.starts_with(*path) &&
                                cached.rfind('.') == path->size());
        if (match) {
            dropped.push_back(std::move(it->second.asset));
            it = r.cache.erase(it);
        } else {
            ++it;
        }
    }
}

void Resources::UnloadAll() {
    Registry& r = GetRegistry();
    // Outlives the lock, so the assets are freed after it is released. Those still held elsewhere
    // live on, but a later load makes a new copy.
    decltype(r.cache) dropped;
    std::lock_guard lock(r.mutex);
    dropped.swap(r.cache);
}

size_t Resources::cachedCount() {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    return r.cache.size();
}

bool Resources::MountPackage(const fs::path& file, std::string password) {
    std::string error;
    auto package = ZipPackage::Open(file, std::move(password), &error);
    if (!package) {
        log().error("cannot open asset package {}: {}", file.string(), error);
        return false;
    }
    // Done after the new package has opened, so a failed open leaves an earlier mount of the file
    // in place. It must also come before the lock below, since UnmountPackage takes the same
    // mutex. A remounted package moves to the end of the search order.
    UnmountPackage(file);
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    r.packages.push_back(std::move(package));
    return true;
}

void Resources::UnmountPackage(const fs::path& file) {
    Registry& r = GetRegistry();
    std::vector<std::shared_ptr<Object>> dropped;
    std::shared_ptr<ZipPackage> removed;
    std::lock_guard lock(r.mutex);
    for (auto it = r.packages.begin(); it != r.packages.end(); ++it)
        if ((*it)->file() == file) {
            removed = *it;
            r.packages.erase(it);
            break;
        }
    if (!removed) return;
    // Later loads must not be answered from a package that is gone.
    for (auto it = r.cache.begin(); it != r.cache.end();) {
        if (it->second.package == removed.get()) {
            dropped.push_back(std::move(it->second.asset));
            it = r.cache.erase(it);
        } else {
            ++it;
        }
    }
}

void Resources::UnmountAllPackages() {
    // Iterates over a copy of the list, because each call removes an entry from the real one.
    for (const auto& file : packages()) UnmountPackage(file);
}

std::vector<fs::path> Resources::packages() {
    Registry& r = GetRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<fs::path> out;
    for (const auto& p : r.packages) out.push_back(p->file());
    return out;
}

void Resources::InstallAsCoreResolver() {
    // Lets code that knows only the core resolver load assets through Load, with the same cache
    // and search order.
    AssetResolver::Install(
        [](std::string_view path, std::type_index type) { return Resources::Load(path, type); });
}

void Resources::ResetForTests() {
    Registry& r = GetRegistry();
    decltype(r.cache) dropped;
    std::deque<std::shared_ptr<ResourceRequest>> pending;
    std::lock_guard lock(r.mutex);
    std::vector<std::shared_ptr<ZipPackage>> packages;
    dropped.swap(r.cache);
    // Pending requests are discarded without being finished, so their callbacks do not run.
    pending.swap(r.pending);
    packages.swap(r.packages);
    r.roots.clear();
    r.loaders.clear();
    // Custom loaders are gone after the clear; the built-in ones are put back in their usual
    // order.
    r.AddBuiltins();
}

}  // namespace engine
