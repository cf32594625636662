#include "services/assets/AssetListTypes.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

using ojson = nlohmann::ordered_json;

engine::Logger& Log() {
    return engine::Log::Get("AssetConfigHandle");
}

// True when the JSON number `v` is a whole number that `T` holds (a float too large for it
// would be undefined behaviour to convert). Values that are not numbers are left to `get`.
template <class T>
bool FitsWhole(const ojson& v) {
    using L = std::numeric_limits<T>;
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= uint64_t(L::max());
    if (v.is_number_integer()) {
        const int64_t x = v.get<int64_t>();
        return x >= int64_t(L::min()) && (x < 0 || uint64_t(x) <= uint64_t(L::max()));
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        return std::isfinite(d) && d == std::floor(d) && d >= double(L::min()) &&
               d < std::ldexp(1.0, L::digits);
    }
    return true;
}

// Reads `key` into `out` when present; a value of the wrong type or out of range is an error.
template <class T>
void Take(const ojson& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        if (!FitsWhole<T>(*it))
            throw std::invalid_argument(std::string("\"") + key +
                                        "\" is not a whole number in range");
    }
    out = it->get<T>();
}

template <class T, class F>
void TakeArray(const ojson& j, const char* key, std::vector<T>& out, F&& each) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw std::invalid_argument(std::string("\"") + key + "\" is not a list");
    for (const ojson& e : *it) {
        if (!e.is_object())
            throw std::invalid_argument(std::string("an entry of \"") + key +
                                        "\" is not an object");
        out.push_back(each(e));
    }
}

template <class Root, class F>
std::optional<Root> ParseRoot(std::string_view text, std::string_view what, F&& fill) {
    try {
        ojson j = ojson::parse(text);
        if (!j.is_object()) throw std::invalid_argument("not a JSON object");
        Root root;
        fill(j, root);
        return root;
    } catch (const std::exception& e) {
        Log().error("{} cannot be read, ignoring it: {}", what, e.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<AssetGameVersions> AssetGameVersions::Parse(std::string_view text,
                                                          std::string_view what) {
    return ParseRoot<AssetGameVersions>(text, what, [](const ojson& j, AssetGameVersions& r) {
        TakeArray(j, "assetGameVersions", r.assetGameVersions, [](const ojson& e) {
            AssetGameVersion v;
            Take(e, "gameName", v.gameName);
            Take(e, "version", v.version);
            Take(e, "isSplit", v.isSplit);
            Take(e, "isPreload", v.isPreload);
            return v;
        });
    });
}

std::string AssetGameVersions::ToJson() const {
    ojson list = ojson::array();
    for (const auto& v : assetGameVersions)
        list.push_back({{"gameName", v.gameName},
                        {"version", v.version},
                        {"isSplit", v.isSplit},
                        {"isPreload", v.isPreload}});
    ojson root;
    root["assetGameVersions"] = std::move(list);
    return root.dump();
}

std::optional<AssetFileRoot> AssetFileRoot::Parse(std::string_view text, std::string_view what) {
    return ParseRoot<AssetFileRoot>(text, what, [](const ojson& j, AssetFileRoot& r) {
        TakeArray(j, "assetNodes", r.assetNodes, [](const ojson& e) {
            AssetFileNode n;
            Take(e, "gameName", n.gameName);
            TakeArray(e, "assetFiles", n.assetFiles, [](const ojson& f) {
                AssetFileInfo info;
                Take(f, "fileName", info.fileName);
                Take(f, "md5", info.md5);
                Take(f, "size", info.size);
                return info;
            });
            return n;
        });
    });
}

std::string AssetFileRoot::ToJson() const {
    ojson nodes = ojson::array();
    for (const auto& n : assetNodes) {
        ojson files = ojson::array();
        for (const auto& f : n.assetFiles)
            files.push_back({{"fileName", f.fileName}, {"md5", f.md5}, {"size", f.size}});
        nodes.push_back({{"gameName", n.gameName}, {"assetFiles", std::move(files)}});
    }
    ojson root;
    root["assetNodes"] = std::move(nodes);
    return root.dump();
}

std::optional<AssetVersionNumber> AssetVersionNumber::Parse(std::string_view text) {
    AssetVersionNumber v;
    int count = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view part = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part.empty() || count == 4) return std::nullopt;
        long long n = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (ec != std::errc() || end != part.data() + part.size() || n < 0) return std::nullopt;
        v.parts_[count++] = n;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (count < 2) return std::nullopt;
    return v;
}
