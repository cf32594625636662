/*
 * Turns backslash plus "n" into a real line feed in one pass; a backslash before anything else, or
 * at the end of the text, is kept.
 */
#include "foundation/StringExtensions.h"

namespace ZanCommon {

std::string StringExtensions::WrapLines(std::string curStr) {
    if (curStr.find("\\n") == std::string::npos) return curStr;
    std::string out;
    out.reserve(curStr.size());
    for (size_t i = 0; i < curStr.size(); ++i) {
        if (curStr[i] == '\\' && i + 1 < curStr.size() && curStr[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(curStr[i]);
        }
    }
    return out;
}

}  // namespace ZanCommon
