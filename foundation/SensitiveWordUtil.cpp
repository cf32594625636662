/*
 * Replaces dictionary words in a text with a chosen character. LoadDictionary files each word in a
 * slot indexed by its first UTF-16 unit; Filter walks the text, looks up the slot for the
 * normalised unit at the cursor and has Check match the rest of each word there. Check works on
 * the shared cursor and text_ and leaves the matched length in wordlenght, which Filter must read
 * before the next Check resets it.
 */
#include "foundation/SensitiveWordUtil.h"

#include <algorithm>

#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "foundation/Utf8.h"

namespace Qor::Utils {

SensitiveWordUtil::SensitiveWordUtil() : MEMORYLEXICON(kSlots) {}

SensitiveWordUtil::SensitiveWordUtil(std::string path) : SensitiveWordUtil() {
    // LoadDictionary reads this member, so the path has to be stored before the call.
    dictionaryPath = std::move(path);
    LoadDictionary();
}

std::u16string SensitiveWordUtil::ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (char32_t c : Utf8::Decode(utf8)) {
        if (c >= 0x10000) {
            // Characters beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600 here, which
            // splits into 0xD83D and 0xDE00.
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return out;
}

std::string SensitiveWordUtil::ToUtf8(std::u16string_view s) {
    std::u32string chars;
    chars.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
            s[i + 1] <= 0xDFFF) {
            // Reverses the split: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = U+1F600. The
            // extra step of i skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // half a pair (a match may cut one): no invalid UTF-8 out
        }
        chars.push_back(c);
    }
    return Utf8::Encode(chars);
}

bool SensitiveWordUtil::isCHS(char16_t c) {
    return c >= 0x4E00 && c <= 0x9FA5;
}

bool SensitiveWordUtil::isNum(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool SensitiveWordUtil::isAlphabet(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Works unit for unit and keeps the length, so an index into the result fits the input as well;
// Filter relies on this when it uses one cursor for both.
std::u16string SensitiveWordUtil::ToDBC(std::u16string_view input) {
    std::u16string out(input);
    for (char16_t& c : out) {
        if (c == 0x3000)
            c = u' ';
        else if (c >= 0xFF01 && c <= 0xFF5E)
            c = static_cast<char16_t>(c - 0xFEE0);
        if (c < 0xD800 || c > 0xDFFF) c = static_cast<char16_t>(Utf8::ToLower(c));
    }
    return out;
}

bool SensitiveWordUtil::LoadDictionary() {
    // Without a path the lexicon stays as it is and the call counts as a success.
    if (dictionaryPath.empty()) return true;
    // The old words go before the asset is loaded, so a failed load leaves the lexicon empty.
    for (auto& slot : MEMORYLEXICON) slot.reset();
    auto asset = engine::Resources::Load<engine::TextAsset>(dictionaryPath);
    if (!asset) return false;

    std::vector<std::u16string> words;
    std::u16string all = ToUtf16(asset->text());
    size_t start = 0;
    // The <= lets the piece after a final bar through, even an empty one. For "a|b", start goes 0,
    // 2, 4 and the loop ends, as 4 is above the size 3.
    while (start <= all.size()) {
        size_t bar = all.find(u'|', start);
        if (bar == std::u16string::npos) bar = all.size();
        words.push_back(ToDBC(std::u16string_view(all).substr(start, bar - start)));
        start = bar + 1;
    }
    // The sort is needed because unique removes only neighbouring duplicates.
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    for (const auto& w : words) {
        if (w.empty() || w[0] == 0xFFFF) continue;
        auto& slot = MEMORYLEXICON[w[0]];
        if (!slot) slot = std::make_unique<WordGroup>();
        // The slot stands for the first unit, so only the rest is stored. A one-unit word leaves
        // an empty rest, which Filter takes as a match without calling Check.
        slot->Add(w.substr(1));
    }
    return true;
}

std::string SensitiveWordUtil::Filter(char16_t replaceChar) {
    if (sourctText.empty()) return {};
    text_ = ToUtf16(sourctText);
    const std::u16string normal = ToDBC(text_);
    std::u16string out = text_;
    const int length = static_cast<int>(text_.size());
    for (cursor = 0; cursor < length; ++cursor) {
        const char16_t key = normal[static_cast<size_t>(cursor)];
        const WordGroup* group = key == 0xFFFF ? nullptr : MEMORYLEXICON[key].get();
        if (!group) continue;
        for (int i = 0; i < group->Count(); ++i) {
            const std::u16string& w = group->GetWord(i);
            int further = 0;
            if (!w.empty()) {
                if (!Check(w)) continue;
                further = wordlenght;
            }
            const size_t from = static_cast<size_t>(cursor);
            // Check leaves the first unit out of wordlenght, so it is added here.
            const size_t count = static_cast<size_t>(further) + 1;
            illegalWords.push_back(ToUtf8(std::u16string_view(out).substr(from, count)));
            std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(from), count, replaceChar);
            // Puts the cursor on the last unit of the match, not behind it, because the outer loop
            // adds one more.
            cursor += further;
        }
    }
    return ToUtf8(out);
}

bool SensitiveWordUtil::Check(const std::u16string& blackWord) {
    wordlenght = 0;
    nextCursor = cursor + 1;
    if (blackWord.empty()) return false;
    const int length = static_cast<int>(text_.size());
    bool matched = false;
    for (char16_t c : blackWord) {
        if (nextCursor >= length) return matched;  // cut off by the end: found if begun
        int offset = 0;
        while (nextCursor + offset < length &&
               IsSeparator(text_[static_cast<size_t>(nextCursor + offset)]))
            ++offset;
        if (nextCursor + offset >= length) return false;
        // Skipped separators count towards the length, so that Filter masks them too: a rest of
        // "bc" with one separator between its letters gives 3.
        wordlenght += offset;
        if (c != text_[static_cast<size_t>(nextCursor + offset)]) return false;
        nextCursor += offset + 1;
        ++wordlenght;
        matched = true;
    }
    return true;
}

}  // namespace Qor::Utils
