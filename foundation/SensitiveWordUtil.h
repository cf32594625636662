#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/WordGroup.h"

namespace Qor::Utils {

// Masks forbidden words in a text. The word list is a built-in text resource of words separated
// by "|"; it is folded to half-width lower case and indexed by each word's first character.
// Filtering scans the text once: at each position the words of that character's group are
// tried in order, separators (anything but CJK ideographs, digits and Latin letters) between a
// word's characters are tolerated, and every match - separators included - is replaced by the
// chosen character and recorded.
//
// Texts go in and come out as UTF-8; the matching itself works on UTF-16 units, one replacement
// character per unit, so a masked Chinese word keeps its length in characters. Only a match's
// first character is folded before the lookup; its further characters must already be in the
// list's half-width lower-case form. The list is sorted by code unit (a word always sorts
// before its extensions, which the matching order relies on).
class SensitiveWordUtil {
public:
    SensitiveWordUtil();
    // Stores the path and loads the list (see LoadDictionary).
    explicit SensitiveWordUtil(std::string dictionaryPath);

    const std::string& DictionaryPath() const { return dictionaryPath; }
    void SetDictionaryPath(std::string path) { dictionaryPath = std::move(path); }
    const std::string& SourctText() const { return sourctText; }
    void SetSourctText(std::string text) {
        sourctText = std::move(text);
        text_ = ToUtf16(sourctText);
    }
    // Every word found by every Filter so far, as it stood in the output when found.
    const std::vector<std::string>& IllegalWords() const { return illegalWords; }

    // (Re)builds the table from the resource at DictionaryPath; nothing happens for an empty
    // path. The table is cleared first, so a missing resource (logged by the resource loader)
    // leaves a filter that finds nothing; false then.
    bool LoadDictionary();

    // The filtered copy of SourctText.
    std::string Filter(char16_t replaceChar = u'*');

    // Whether `blackWord` (a word without its first character) continues the text after the
    // current scan position; sets wordlenght and nextCursor.
    bool Check(const std::u16string& blackWord);

    static bool isCHS(char16_t character);
    static bool isNum(char16_t character);
    static bool isAlphabet(char16_t character);
    // Ideographic space to space, full-width forms to ASCII, then lower case.
    static std::u16string ToDBC(std::u16string_view input);

    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);

private:
    static constexpr size_t kSlots = 65535;  // one per UTF-16 unit U+0000..U+FFFE

    bool IsSeparator(char16_t c) const { return !isCHS(c) && !isNum(c) && !isAlphabet(c); }

    std::string dictionaryPath;
    std::vector<std::unique_ptr<WordGroup>> MEMORYLEXICON;
    std::string sourctText;
    int cursor = 0;
    int wordlenght = 0;
    int nextCursor = 0;
    std::vector<std::string> illegalWords;

    std::u16string text_;  // the text being filtered, as UTF-16
};

}  // namespace Qor::Utils
