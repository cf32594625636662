/*
 * Turns pair lists, property text, colours and version strings into the forms the mediation SDK
 * uses; it keeps no state. Both version comparisons rest on Split and Piece, the tagged one first
 * cutting out a platform's part with Tagged. The property writer and the property reader use
 * different separators, so the output of one is not input for the other.
 */
#include "services/mediation/MediationSdkUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include <fmt/format.h>

namespace MivraMediation {

namespace {

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep)) parts.push_back(part);
    // getline yields nothing after a final separator, so the empty last piece is added here: "1."
    // gives "1" and "".
    if (!text.empty() && text.back() == sep) parts.emplace_back();
    return parts;
}

long long Piece(const std::string& s) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must fill the whole piece: "3b", an empty piece and a value too large for long
    // long give 0.
    return ec == std::errc() && end == s.data() + s.size() ? value : 0;
}

int Byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The part of a tagged version that starts with `tag`, without the tag.
std::string Tagged(const std::string& version, const std::string& tag) {
    for (const std::string& part : Split(version, '_'))
        if (part.rfind(tag, 0) == 0) return part.substr(tag.size());
    return {};
}

}  // namespace

std::string MediationSdkUtils::DictToPropsString(const std::optional<Pairs>& dictionary) {
    if (!dictionary) return {};
    std::string out;
    for (const auto& [key, value] : *dictionary) {
        if (!key || !value) continue;
        out += *key;
        out += '\x1C';
        out += *value;
        out += '\x1D';
    }
    return out;
}

std::map<std::string, std::string> MediationSdkUtils::PropsStringToDict(const std::string& text) {
    std::map<std::string, std::string> dict;
    for (const std::string& line : Split(text, '\n')) {
        // Only the first "=" splits, so "a=b=c" stores "b=c" under "a".
        const size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        dict.emplace(line.substr(0, eq), line.substr(eq + 1));  // the first one stays
    }
    return dict;
}

std::string MediationSdkUtils::ParseColor(float r, float g, float b, float a) {
    // Alpha leads: r 1, g 0.5, b 0, a 1 gives "#FFFF8000", as 127.5 rounds up to 128.
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(a), Byte(r), Byte(g), Byte(b));
}

int MediationSdkUtils::CompareVersions(const std::string& versionA, const std::string& versionB) {
    if (versionA == versionB) return 0;
    const auto a = Split(versionA, '.');
    const auto b = Split(versionB, '.');
    const size_t n = std::max(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Pieces compare as numbers, so "1.10" is above "1.9", and "1.2" equals "1.2.0" because
        // the shorter side is filled with 0.
        const long long x = i < a.size() ? Piece(a[i]) : 0;
        const long long y = i < b.size() ? Piece(b[i]) : 0;
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int MediationSdkUtils::CompareOrvaneMediationVersions(const std::string& versionA,
                                                      const std::string& versionB) {
    // A version without the tag yields "", which compares as all zeros.
    const int android = CompareVersions(Tagged(versionA, "android"), Tagged(versionB, "android"));
    if (android != 0) return android;
    return CompareVersions(Tagged(versionA, "ios"), Tagged(versionB, "ios"));
}

}  // namespace MivraMediation
