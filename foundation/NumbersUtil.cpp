#include "foundation/NumbersUtil.h"

#include "foundation/TextFormatter.h"

std::string NumbersUtil::FormatNumber(int64_t num) {
    // Each further factor of 1000 adds one more "K".
    if (num > 999999) return FormatNumber(num / 1000) + "K";
    // The group separator is fixed to "," whatever the device's language.
    if (num < 100000) return TextFormatter::Format("{0:#,0}", num);
    return TextFormatter::Format("{0:0.00}K", static_cast<double>(num) / 1000.0);
}
