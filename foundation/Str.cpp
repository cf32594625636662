/*
 * Works on UTF-8 text in two ways. Operations that count, cut or reorder characters decode to code
 * points first, while plain searching and replacing stay on bytes, which is enough because a valid
 * UTF-8 character cannot be found in the middle of another one. Wildcard matching and counting
 * rest on helpers that take decoded text. Nothing is kept between calls.
 */
#include "foundation/Str.h"

#include <algorithm>

#include "foundation/ArgumentException.h"
#include "foundation/Arr.h"
#include "foundation/Base64.h"
#include "foundation/Guard.h"
#include "foundation/Utf8.h"
#include "foundation/UtilSet.h"

namespace {

bool IgnoresCase(StringComparison c) {
    return c == StringComparison::CurrentCultureIgnoreCase ||
           c == StringComparison::InvariantCultureIgnoreCase ||
           c == StringComparison::OrdinalIgnoreCase;
}

// Wildcard match where '*' covers any run without a line break; dynamic programming over the
// pattern so that many stars cannot blow up.
bool WildcardMatch(std::u32string_view p, std::u32string_view v) {
    // prev[j] tells whether the pattern characters handled so far match the first j characters of
    // the value; slot 0 stands for the empty value. Time grows with pattern length times value
    // length.
    std::vector<char> prev(v.size() + 1, 0), cur(v.size() + 1, 0);
    prev[0] = 1;
    for (size_t j = 1; j <= v.size(); ++j) prev[j] = 0;
    for (size_t i = 1; i <= p.size(); ++i) {
        char32_t pc = p[i - 1];
        cur[0] = pc == U'*' ? prev[0] : 0;
        for (size_t j = 1; j <= v.size(); ++j) {
            // A star either covers nothing (prev[j]) or stretches over one more character (cur[j -
            // 1]), unless that is a line break. For "a*" and "abc" the row for "a" is true at 1
            // only, and the star then carries it on to 2 and 3.
            if (pc == U'*')
                cur[j] = prev[j] || (cur[j - 1] && v[j - 1] != U'\n');
            else
                cur[j] = prev[j - 1] && pc == v[j - 1];
        }
        // The newest row ends up in prev, which is why the result is read there.
        std::swap(prev, cur);
    }
    return prev[v.size()] != 0;
}

// Index of `needle` inside hay[start, start + count), or -1.
int IndexIn(const std::u32string& hay, const std::u32string& needle, int start, int count,
            bool ignoreCase) {
    const int n = static_cast<int>(needle.size());
    // The bound keeps the whole needle inside the range: with start 2, count 3 and a needle of 2,
    // i takes 2 and 3. The range must lie within hay, as the indexing is unchecked.
    for (int i = start; i + n <= start + count; ++i) {
        bool ok = true;
        for (int k = 0; k < n && ok; ++k) {
            char32_t a = hay[static_cast<size_t>(i + k)], b = needle[static_cast<size_t>(k)];
            ok = ignoreCase ? Utf8::ToLower(a) == Utf8::ToLower(b) : a == b;
        }
        if (ok) return i;
    }
    return -1;
}

std::string Sub(const std::u32string& chars, size_t from, size_t count) {
    return Utf8::Encode(std::u32string_view(chars).substr(from, count));
}

}  // namespace

bool Str::Is(std::string_view pattern, std::string_view value) {
    if (pattern == value) return true;
    std::u32string p = Utf8::Decode(pattern), v = Utf8::Decode(value);
    if (WildcardMatch(p, v)) return true;
    // A star does not cross a line break, so "a*" fails on "ab" plus a line feed at first and
    // matches once that final break is dropped.
    return !v.empty() && v.back() == U'\n' &&
           WildcardMatch(p, std::u32string_view(v).substr(0, v.size() - 1));
}

std::string Str::AsteriskWildcard(std::string_view pattern) {
    std::string out;
    for (char c : pattern) {
        switch (c) {
            case '*':
                out += ".*?";
                break;
            case '\\':
            case '+':
            case '?':
            case '|':
            case '{':
            case '[':
            case '(':
            case ')':
            case '^':
            case '$':
            case '.':
            case '#':
            case ' ':
                out.push_back('\\');
                out.push_back(c);
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                out.push_back(c);
        }
    }
    return out;
}

std::vector<std::string> Str::Split(std::string_view str, int length) {
    Guard::Requires<ArgumentOutOfRangeException>(length > 0);
    std::u32string chars = Utf8::Decode(str);
    std::vector<std::string> out;
    // substr shortens the last piece by itself: "abcde" with length 2 gives "ab", "cd" and "e". An
    // empty text gives no pieces.
    for (size_t at = 0; at < chars.size(); at += static_cast<size_t>(length))
        out.push_back(Sub(chars, at, static_cast<size_t>(length)));
    return out;
}

std::string Str::Repeat(std::string_view str, int num) {
    Guard::Requires<ArgumentOutOfRangeException>(num >= 0);
    if (num == 0) return std::string(str);
    std::string out;
    out.reserve(str.size() * static_cast<size_t>(num));
    for (int i = 0; i < num; ++i) out.append(str);
    return out;
}

std::string Str::Shuffle(std::string_view str, std::optional<int> seed) {
    RandomGenerator g = UtilSet::MakeRandom(seed);
    std::u32string chars = Utf8::Decode(str);
    const int len = static_cast<int>(chars.size());
    std::vector<std::string> slots(chars.size());
    // One string per character, so a swap moves whole characters whatever their byte length.
    for (size_t i = 0; i < chars.size(); ++i) slots[i] = Utf8::Encode(std::u32string(1, chars[i]));
    for (int i = 0; i < len; ++i) {
        int j = g.Next(0, len - 1);
        if (i != j) std::swap(slots[static_cast<size_t>(i)], slots[static_cast<size_t>(j)]);
    }
    return *Arr::Reduce<std::string>(
        slots,
        [](const std::optional<std::string>& acc, const std::string& s) {
            return acc.value_or("") + s;
        },
        std::string());
}

int Str::SubstringCount(std::string_view str, std::string_view subStr, int start,
                        std::optional<int> length, StringComparison comparison) {
    // An empty needle would be found at every position without the search moving on.
    if (subStr.empty()) return 0;
    std::u32string hay = Utf8::Decode(str), needle = Utf8::Decode(subStr);
    UtilSet::NormalizationPosition(static_cast<int>(hay.size()), start, length);
    int remaining = *length, count = 0;
    const bool ignoreCase = IgnoresCase(comparison);
    const int n = static_cast<int>(needle.size());
    while (remaining > 0) {
        int found = IndexIn(hay, needle, start, remaining, ignoreCase);
        if (found < 0) break;
        ++count;
        // start + remaining stays at the end of the range. For "aa" in "aaaa" the match at 0
        // leaves start 2 and remaining 2, the match at 2 leaves remaining 0, and the count is 2.
        remaining -= found + n - start;
        start = found + n;
    }
    return count;
}

std::string Str::Reverse(std::string_view str) {
    std::u32string chars = Utf8::Decode(str);
    std::reverse(chars.begin(), chars.end());
    return Utf8::Encode(chars);
}

std::string Str::Pad(std::string_view str, int length, const std::optional<std::string>& padStr,
                     PadTypes type) {
    std::u32string chars = Utf8::Decode(str);
    int need = length - static_cast<int>(chars.size());
    if (need <= 0) return std::string(str);
    int left = 0, right = 0;
    switch (type) {
        case PadTypes::Both:
            left = need / 2;
            right = need - left;
            break;
        case PadTypes::Left:
            left = need;
            break;
        case PadTypes::Right:
            right = need;
            break;
    }
    // The pad must not be empty, or the loop in side would never end.
    std::u32string pad = padStr && !padStr->empty() ? Utf8::Decode(*padStr) : std::u32string(U" ");
    // Repeats the pad and cuts it to count characters. "ab" padded to 7 with "xy" on both sides
    // needs 5: left 2 gives "xy", right 3 gives "xyx", so the result is "xyabxyx".
    auto side = [&](int count) {
        std::u32string s;
        while (static_cast<int>(s.size()) < count) s += pad;
        s.resize(static_cast<size_t>(count));
        return s;
    };
    return Utf8::Encode(side(left) + chars + side(right));
}

std::string Str::After(std::string_view str, std::string_view search) {
    size_t at = str.find(search);
    if (at == std::string_view::npos) return std::string(str);
    return std::string(str.substr(at + search.size()));
}

// An empty needle is found in every text and gives true; an empty list gives false.
bool Str::Contains(std::string_view str, const std::vector<std::string>& needles) {
    for (const std::string& n : needles)
        if (str.find(n) != std::string_view::npos) return true;
    return false;
}

std::string Str::Replace(const std::vector<std::string>& matches, std::string_view replace,
                         std::string str) {
    for (const std::string& m : matches) {
        // An empty match would be found again at the same position forever.
        if (m.empty()) continue;
        std::string out;
        size_t from = 0, at;
        while ((at = str.find(m, from)) != std::string::npos) {
            out.append(str, from, at - from);
            out.append(replace);
            // Resuming after the match keeps the inserted text out of this search, so replacing
            // "a" with "aa" ends.
            from = at + m.size();
        }
        out.append(str, from, std::string::npos);
        str = std::move(out);
    }
    return str;
}

std::string Str::ReplaceFirst(std::string_view match, std::string_view replace, std::string str) {
    // An empty match is found at 0, so the replacement goes in front.
    size_t at = str.find(match);
    if (at != std::string::npos) str.replace(at, match.size(), replace);
    return str;
}

std::string Str::ReplaceLast(std::string_view match, std::string_view replace, std::string str) {
    // rfind places an empty match at the end, so the replacement is appended.
    size_t at = str.rfind(match);
    if (at != std::string::npos) str.replace(at, match.size(), replace);
    return str;
}

std::string Str::Random(int length, std::optional<int> seed) {
    Guard::Requires<ArgumentOutOfRangeException>(length > 0);
    RandomGenerator g = UtilSet::MakeRandom(seed);
    std::string result;
    while (static_cast<int>(result.size()) < length) {
        // A pass draws as many bytes as characters are missing. For 16, the 16 bytes become 24
        // Base64 characters, two of them "=", and what is left after filtering is cut to 16; if
        // filtering leaves fewer, another pass fills the gap.
        size_t missing = static_cast<size_t>(length) - result.size();
        std::vector<uint8_t> bytes(missing);
        g.NextBytes(bytes);
        std::string encoded = Base64::Encode(bytes);
        std::erase_if(encoded, [](char c) { return c == '/' || c == '+' || c == '='; });
        result.append(encoded, 0, std::min(missing, encoded.size()));
    }
    return result;
}

std::string Str::Truncate(std::string_view str, int length, const Separator& separator,
                          const std::optional<std::string>& mission) {
    std::u32string chars = Utf8::Decode(str);
    if (length > static_cast<int>(chars.size())) return std::string(str);
    const std::string tail = mission ? *mission : std::string("...");
    const int end = length - static_cast<int>(Utf8::Decode(tail).size());
    // With no room for even one character of the text, the result is the tail alone, whatever its
    // length.
    if (end < 1) return tail;
    std::string result = Sub(chars, 0, static_cast<size_t>(end));

    if (const auto* re = std::get_if<std::regex>(&separator)) {
        // Cut before the rightmost match of the expression inside what is kept.
        std::sregex_iterator it(result.begin(), result.end(), *re), last, done;
        for (; it != done; ++it) last = it;
        // The match position is a byte offset, as is the size of result, so multi-byte text is cut
        // in the right place.
        if (last != done) result.resize(static_cast<size_t>(last->position(0)));
        return result + tail;
    }
    if (const auto* text = std::get_if<std::string>(&separator)) {
        if (text->empty()) return result + tail;
        // The cut already falls on a separator when the first one starts right at the cut.
        std::u32string sep = Utf8::Decode(*text);
        size_t first = chars.find(sep);
        if (first != std::u32string::npos && first == static_cast<size_t>(end))
            return result + tail;
        // "hello world foo" cut to 11 at " " has end 8 and keeps "hello wo"; the last space is at
        // 5, which gives "hello...". With length 8, end is 5, where the first space starts, so the
        // check above has already returned "hello...".
        size_t lastSep = result.rfind(*text);
        if (lastSep != std::string::npos) result.resize(lastSep);
    }
    return result + tail;
}
