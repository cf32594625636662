#pragma once

#include <cstdint>
#include <string>

// Short texts for large counts: "12,345", "123.46K", "1,000K", "123.46KK".
class NumbersUtil {
public:
    static std::string FormatNumber(int64_t num);
};
