// PNG pictures: content, downloaded packages and the player's saved pictures.
#include "FuzzSupport.h"
#include "engine/render/PngCodec.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    for (bool bottomFirst : {false, true}) {
        engine::PngImage image;
        std::string error;
        engine::PngCodec::Decode(bytes, image, bottomFirst, /*forceAlpha=*/bottomFirst, &error);
    }
    return 0;
}
