#pragma once

#include <string>
#include <string_view>

// UTF-8 texts as sequences of characters (code points) for the text toolkits, which count,
// cut and reorder by character. Malformed bytes decode to U+FFFD, so a bad text never throws.
// Case mapping is the simple one-to-one kind over Latin, Greek and Cyrillic letters; characters of
// other scripts are left as they are.
class Utf8 {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view chars);
    static void Append(std::string& out, char32_t c);

    static char32_t ToLower(char32_t c);
    static char32_t ToUpper(char32_t c);
    static std::string ToLower(std::string_view text);
    static std::string ToUpper(std::string_view text);
};
