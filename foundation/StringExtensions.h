#pragma once

#include <string>

namespace ZanCommon {

// Dialog texts come from content with line breaks written as the two characters backslash and n.
class StringExtensions {
public:
    // Every backslash + "n" replaced by a line feed.
    static std::string WrapLines(std::string curStr);
};

}  // namespace ZanCommon
