#pragma once

#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text comparison modes. The culture-aware modes compare like the ordinal ones here (no
// linguistic collation); the ignore-case modes fold Latin, Greek and Cyrillic letters.
enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

// Text operations in the manner of a scripting language's string library: wildcard matching,
// splitting, repeating, padding, shuffling, counting, replacing, random texts and truncation.
// Lengths and positions count characters (code points of the UTF-8 text). Argument errors are
// raised before anything else happens.
class Str {
public:
    enum class PadTypes { Both = 0, Left = 1, Right = 2 };

    // A truncation separator: none, a text, or a regular expression.
    using Separator = std::variant<std::monostate, std::string, std::regex>;

    // True when `pattern` equals `value`, or `value` matches it with "*" standing for any run of
    // characters except a line break (a single line break ending `value` is tolerated).
    static bool Is(std::string_view pattern, std::string_view value);
    // The pattern as a regular expression: metacharacters escaped, each "*" as ".*?".
    static std::string AsteriskWildcard(std::string_view pattern);

    // Pieces of `length` characters, the last holding the rest. length <= 0: out of range.
    static std::vector<std::string> Split(std::string_view str, int length = 1);
    // `str` repeated `num` times; 0 gives one copy. num < 0: out of range.
    static std::string Repeat(std::string_view str, int num);
    // The characters reordered like Arr::Shuffle (two characters always come back swapped).
    static std::string Shuffle(std::string_view str, std::optional<int> seed = std::nullopt);
    // Non-overlapping occurrences of `subStr` in the normalised range; 0 for an empty `subStr`.
    static int SubstringCount(
        std::string_view str, std::string_view subStr, int start = 0,
        std::optional<int> length = std::nullopt,
        StringComparison comparison = StringComparison::CurrentCultureIgnoreCase);
    static std::string Reverse(std::string_view str);
    // `str` padded to `length` characters with `padStr` (a space when absent or empty); with
    // Both the odd character goes right.
    static std::string Pad(std::string_view str, int length,
                           const std::optional<std::string>& padStr = std::nullopt,
                           PadTypes type = PadTypes::Right);
    // The text after the first occurrence of `search`; `str` itself when it does not occur.
    static std::string After(std::string_view str, std::string_view search);
    static bool Contains(std::string_view str, const std::vector<std::string>& needles);
    // Each match, in order, replaced everywhere (later matches see earlier results). Empty
    // matches are skipped.
    static std::string Replace(const std::vector<std::string>& matches, std::string_view replace,
                               std::string str);
    static std::string ReplaceFirst(std::string_view match, std::string_view replace,
                                    std::string str);
    static std::string ReplaceLast(std::string_view match, std::string_view replace,
                                   std::string str);
    // `length` letters and digits (from Base64 of random bytes). length <= 0: out of range.
    static std::string Random(int length = 16, std::optional<int> seed = std::nullopt);
    // `str` cut to at most `length` characters ending in `mission` ("..." when absent), cut back
    // to the last separator when one is given. A text exactly `length` long is still cut.
    static std::string Truncate(std::string_view str, int length, const Separator& separator = {},
                                const std::optional<std::string>& mission = std::nullopt);
};
