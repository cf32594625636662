// Meshes (".mesh.json") from content and downloaded packages; a parsed mesh is written back.
#include "FuzzSupport.h"
#include "engine/render/MeshJson.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (auto mesh = engine::MeshJson::Parse(fuzz::Text(data, size), &error))
        (void)engine::MeshJson::Write(*mesh);
    return 0;
}
