#pragma once

#include <any>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/RandomGenerator.h"

namespace engine {
class Transform;
}

// Small shared helpers: file and text digests, path fixes, byte-size texts, seeded generators,
// the (start, length) normalisation of the array and string toolkits, and one-line conveniences.
// All may run on any thread except Broadcast, CheckDebugEnable and Translate, which use the
// engine on the main thread.
class UtilSet {
public:
    // MD5 of the file's bytes, 32 lower-case hex digits. Throws std::runtime_error
    // "md5file() fail, error:" + cause when the file cannot be read.
    static std::string MD5File(const std::string& file);
    // The empty text for an empty `str` (not the digest of nothing); else MD5 of its bytes.
    static std::string MD5String(std::string_view str);

    static std::string FixPathEndWith(const std::string& str, std::string_view extName);
    static std::string FixPathEndWithSlash(const std::string& str);
    static std::string ReplacePathSlash(std::string path);
    static std::string GetWWWPath(const std::string& path) { return path; }

    // "1023B", "2KB", "1MB"...: divided by 1024 per unit, rounded half to even, no space. Sizes of
    // 1024 PB and more stay in PB.
    static std::string FormatByteSize(double size);

    static RandomGenerator MakeRandom(std::optional<int> seed = std::nullopt);
    // Milliseconds since start (32-bit) XOR a fresh random value.
    static int MakeSeed();

    // Normalises (start, length) against a source of `sourceLength` elements: a negative start
    // counts from the end, no length means up to the end, a negative length leaves that many off
    // the end; both are clamped into the source. `length` always holds a value afterwards.
    static void NormalizationPosition(int sourceLength, int& start, std::optional<int>& length);

    // Runs `a` when `condition`, else `b`; nothing unless both are set.
    static void DoMethod(bool condition, const std::function<void()>& a,
                         const std::function<void()>& b);

    // Broadcasts `evt` on the message bus with 1, 2 or 3 arguments (each a std::any, so listeners
    // subscribe with std::any parameters) when `args` holds exactly that many; with no argument
    // when it is empty or longer than 3.
    static void Broadcast(const std::string& evt, std::span<const std::any> args);

    // Moves `target` by `speed` along its own up axis.
    static void Translate(engine::Transform* target, float speed);

    // Switches the engine console on or off.
    static void CheckDebugEnable(bool enbale = true);

    // True only for addresses starting with "http://".
    static bool IsValidUrl(std::string_view address);

    // The characters in reverse order; an empty text raises ArgumentException.
    static std::string Reverse(std::string_view str);

    static bool Approximately(float a, float b);
};
