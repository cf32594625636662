// Touch scripts (--replay): text written by --record or by hand.
#include "FuzzSupport.h"
#include "engine/input/TouchScriptText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    (void)engine::TouchScriptText::Parse(text, "fuzz", 540, 1080);
    (void)engine::TouchScriptText::Parse(text, "fuzz", 1, 1);
    return 0;
}
