// SVG shapes from content and downloaded packages, and their colours on their own.
#include "FuzzSupport.h"
#include "engine/paint/SvgDocument.h"
#include "engine/paint/SvgPaint.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    std::string error;
    (void)engine::SvgDocument::Parse(text, {}, &error);
    (void)engine::SvgPaint::Parse(text.substr(0, 64));
    return 0;
}
