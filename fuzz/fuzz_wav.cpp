// WAV sounds from content and downloaded packages.
#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Refused bytes give no clip; for an accepted one the samples are requested too, so that
    // access is also exercised.
    if (auto clip = engine::AudioClip::FromWav(fuzz::Text(data, size), "fuzz"))
        (void)clip->samples();
    return 0;
}
