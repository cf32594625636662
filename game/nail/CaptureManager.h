#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "foundation/Singleton.h"

namespace engine {
class RenderTexture;
class Texture2D;
}  // namespace engine

// Receives a captured texture; the receiver owns it.
using CaptureDelegate = std::function<void(std::shared_ptr<engine::Texture2D>)>;

// Screen captures: a rectangle of the screen read into a texture once the frame has been drawn,
// and a render texture written out as a PNG file.
class CaptureManager : public Singleton<CaptureManager> {
public:
    // Starts the capture of `rect` (pixels from the bottom-left) and returns at once; `del`
    // gets an RGB texture of the rectangle's whole-pixel size after this frame's rendering.
    void CaptureRect(engine::Rect rect, CaptureDelegate del);

    // Writes the content of `rt` as a PNG file at `path` before it returns. A file that cannot
    // be written raises std::filesystem::filesystem_error; the active render texture is put
    // back either way. A null `rt` is logged and writes nothing.
    void SaveRenderTextureToPNG(const std::shared_ptr<engine::RenderTexture>& rt,
                                const std::string& path);

private:
    engine::Routine CaptureRoutine(engine::Rect rect, CaptureDelegate del);
};
