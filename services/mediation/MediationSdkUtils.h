#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace MivraMediation {

// Text helpers of the mediation SDK facade: the SDK's property-string format, colours as the SDK
// writes them and version comparison.
class MediationSdkUtils {
public:
    // A pair list whose keys or values may be missing, as the property writer takes it.
    using Pairs = std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>>;

    // key, 0x1C, value, 0x1D for each pair with both set; absent pairs give "".
    static std::string DictToPropsString(const std::optional<Pairs>& dictionary);
    // One pair per line with "=" after its first character; the first occurrence of a key wins.
    static std::map<std::string, std::string> PropsStringToDict(const std::string& text);
    // "#AARRGGBB", upper case, each channel times 255 to the nearest byte.
    static std::string ParseColor(float r, float g, float b, float a);
    static bool IsTablet() { return false; }
    static float GetScreenDensity() { return -1.0f; }
    // -1, 0 or 1 comparing dotted versions piece by piece (missing or non-numeric pieces count 0).
    static int CompareVersions(const std::string& versionA, const std::string& versionB);
    // Versions made of an "android" and an "ios" part joined by "_": the android parts decide,
    // the ios parts break a tie.
    static int CompareOrvaneMediationVersions(const std::string& versionA,
                                              const std::string& versionB);
};

}  // namespace MivraMediation
