// The asset server's lists: game versions, file lists, version numbers.
#include "FuzzSupport.h"
#include "services/assets/AssetListTypes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    (void)AssetGameVersions::Parse(text, "fuzz");
    (void)AssetFileRoot::Parse(text, "fuzz");
    (void)AssetVersionNumber::Parse(text);
    return 0;
}
