/*
 * Attaches a saved finger's display to the hand and replaces its surface texture with the image
 * the record names. Load sets the parent, then the mesh, then the picture, and a failure in the
 * image step is logged without undoing the earlier ones.
 */
#include "game/nail/NailDataProxy.h"

#include <stdexcept>

#include "game/data/FingerNailData.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "foundation/FileUtil.h"

using namespace engine;

namespace {

// Chinese for "failed to load the record"; the exception's text is appended directly after it.
constexpr const char* kLoadFailed = "加载记录失败";

// The record names a file in the finger-image folder; anything that could point elsewhere
// (a separator, a parent step) is refused rather than read.
bool IsPlainFileName(const std::string& name) {
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name != "." && name != ".." && name.find('\0') == std::string::npos;
}

}  // namespace

void NailDataProxy::Load(const FingerNailData& data, Transform* parent,
                         std::shared_ptr<Mesh> mesh) {
    transform()->SetParent(parent);
    MeshRenderer* surface = BaseMap.Get();
    if (!surface) {
        Log::Get("NailDataProxy").error("'{}' has no BaseMap surface", gameObject()->name);
        return;
    }
    if (auto* filter = surface->GetComponent<MeshFilter>())
        filter->SetSharedMesh(std::move(mesh));
    else
        Log::Get("NailDataProxy")
            .error("the BaseMap surface of '{}' has no mesh filter", gameObject()->name);
    // Runs even if the mesh filter was missing. LoadImage uses `BaseMap` without a test, so it
    // relies on the check above.
    LoadImage(data);
}

void NailDataProxy::LoadImage(const FingerNailData& data) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    // A record without an image is a normal case and is not logged.
    if (data.FinalMap.empty()) return;
    try {
        if (!IsPlainFileName(data.FinalMap))
            throw std::invalid_argument("not a file name in Fingers: \"" + data.FinalMap + "\"");
        const std::string path = Application::persistentDataPath() + "/Fingers/" + data.FinalMap;
        const std::vector<uint8_t> bytes = FileUtil::ReadFileBytes(path);
        if (!texture->LoadImage(bytes))
            throw std::runtime_error("\"" + path + "\" is not a PNG image");
        // Reached only after the name, the read and the decoding have succeeded, which is why a
        // failure leaves the old texture in place.
        BaseMap->material()->SetMainTexture(texture);
    } catch (const std::exception& e) {
        Log::Get("NailDataProxy").error("{}{}", kLoadFailed, e.what());
    }
}
