/*
 * Gathers stateless helpers, so calls need no order among themselves. Digests, character decoding,
 * random generation and engine actions are passed on to their own classes; what is worked out here
 * is the path fixing, unit scaling, seed mixing and range clamping.
 */
#include "foundation/UtilSet.h"

#include <chrono>
#include <cmath>
#include <random>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Transform.h"
#include "engine/math/Entropy.h"
#include "foundation/ArgumentException.h"
#include "foundation/Digest.h"
#include "foundation/TextFormatter.h"
#include "foundation/Utf8.h"

std::string UtilSet::MD5File(const std::string& file) {
    try {
        return Digest::Md5FileHex(file);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("md5file() fail, error:") + e.what());
    }
}

std::string UtilSet::MD5String(std::string_view str) {
    if (str.empty()) return {};
    return Digest::Md5Hex(str);
}

std::string UtilSet::FixPathEndWith(const std::string& str, std::string_view extName) {
    // An empty path stays empty; adding "/" to it would turn it into the root.
    if (str.empty() || str.ends_with(extName)) return str;
    return str + std::string(extName);
}

std::string UtilSet::FixPathEndWithSlash(const std::string& str) {
    return FixPathEndWith(str, "/");
}

std::string UtilSet::ReplacePathSlash(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

std::string UtilSet::FormatByteSize(double size) {
    static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB", "TB", "PB"};
    size_t unit = 0;
    // Rounding happens after the unit is chosen, so 1048575 gives "1024KB" and not "1MB". 2560 is
    // 2.5 units and gives "2KB", the even neighbour.
    while (size >= 1024 && unit + 1 < std::size(kUnits)) {
        size /= 1024;
        ++unit;
    }
    double rounded = std::nearbyint(size);  // default rounding mode: halves to even
    return TextFormatter::Format("{0}{1}", static_cast<int64_t>(rounded), kUnits[unit]);
}

RandomGenerator UtilSet::MakeRandom(std::optional<int> seed) {
    return RandomGenerator(seed ? *seed : MakeSeed());
}

int UtilSet::MakeSeed() {
    // In deterministic mode the seed comes from the engine's own source alone; mixing in the clock
    // or the random device would make runs differ.
    if (engine::Entropy::IsDeterministic()) return static_cast<int>(engine::Entropy::Next());
    using namespace std::chrono;
    auto ticks = static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    std::random_device rd;
    return static_cast<int>(ticks ^ rd());
}

void UtilSet::NormalizationPosition(int sourceLength, int& start, std::optional<int>& length) {
    const int n = sourceLength;
    // start has to be settled first, because each length below is measured from it. With 10
    // elements, start -3 and no length become (7, 3); start 2 with length -3 becomes (2, 5), and
    // with length 20 becomes (2, 8).
    start = start >= 0 ? std::min(start, n) : std::max(n + start, 0);
    if (!length)
        length = std::max(n - start, 0);
    else if (*length >= 0)
        length = std::min(*length, n - start);
    else
        length = std::max(n + *length - start, 0);
}

void UtilSet::DoMethod(bool condition, const std::function<void()>& a,
                       const std::function<void()>& b) {
    if (!a || !b) return;
    if (condition)
        a();
    else
        b();
}

void UtilSet::Broadcast(const std::string& evt, std::span<const std::any> args) {
    using engine::MessageBus;
    switch (args.size()) {
        case 1:
            MessageBus::Broadcast(evt, args[0]);
            break;
        case 2:
            MessageBus::Broadcast(evt, args[0], args[1]);
            break;
        case 3:
            MessageBus::Broadcast(evt, args[0], args[1], args[2]);
            break;
        default:
            MessageBus::Broadcast(evt);
            break;
    }
}

void UtilSet::Translate(engine::Transform* target, float speed) {
    // speed is a distance per call, as no frame time is applied here. A null target is ignored.
    if (target) target->Translate(engine::Vector3::up * speed);
}

void UtilSet::CheckDebugEnable(bool enbale) {
    engine::Debug::SetConsoleEnabled(enbale);
}

bool UtilSet::IsValidUrl(std::string_view address) {
    return !address.empty() && address.starts_with("http://");
}

std::string UtilSet::Reverse(std::string_view str) {
    if (str.empty()) throw ArgumentException("str is IsNullOrEmpty！");
    // Reversing code points instead of bytes keeps multi-byte characters whole. A combining mark
    // still ends up ahead of its base letter.
    std::u32string chars = Utf8::Decode(str);
    return Utf8::Encode(std::u32string(chars.rbegin(), chars.rend()));
}

bool UtilSet::Approximately(float a, float b) {
    // The tolerance is absolute, so it suits small values. From 1024 up, neighbouring floats lie
    // more than 0.0001 apart and only equal values pass. NaN gives false.
    return std::fabs(a - b) < 0.0001f;
}
