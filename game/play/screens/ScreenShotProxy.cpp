/*
 * Captures what the rig's child camera sees into a texture with alpha. GetDecorationTex finds the
 * camera, sets its projection and hands it to takeTransparentScreenshot, which borrows the camera
 * for one render and restores the settings it changed. The result is null without a camera or with
 * a size that is not positive.
 */
#include "game/play/screens/ScreenShotProxy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

using namespace engine;

std::shared_ptr<Texture2D> ScreenShotProxy::takeTransparentScreenshot(Camera* cam, int width,
                                                                      int height) {
    if (!cam || width <= 0 || height <= 0) return nullptr;
    // Saved because the capture overwrites them.
    const CameraClearFlags clear = cam->clearFlags;
    const Color background = cam->backgroundColor;
    const std::shared_ptr<RenderTexture> target = cam->targetTexture;
    RenderTexture* previous = RenderTexture::active;
    auto result = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32, false);
    std::shared_ptr<RenderTexture> temp = RenderTexture::GetTemporary(width, height, 24);
    RenderTexture::active = temp.get();
    cam->targetTexture = temp;
    cam->clearFlags = CameraClearFlags::SolidColor;
    // Alpha 0 keeps pixels where nothing is drawn transparent, and the RGBA32 result preserves it.
    cam->backgroundColor = Color{0, 0, 0, 0};
    cam->Render();
    result->ReadPixels(Rect{0, 0, float(width), float(height)}, 0, 0);
    result->Apply();
    cam->clearFlags = clear;
    cam->backgroundColor = background;
    cam->targetTexture = target;
    RenderTexture::active = previous;
    // Released only when neither the camera nor RenderTexture::active uses it, as the pool may
    // hand it out again.
    RenderTexture::ReleaseTemporary(temp);
    return result;
}

// The finger number is ignored: the picture shows whatever is active in front of the camera.
std::shared_ptr<Texture2D> ScreenShotProxy::GetDecorationTex(int) {
    Camera* cam = gameObject()->GetComponentInChildren<Camera>(true);
    if (!cam) {
        Log::Get("ScreenShotProxy").error("the capture rig has no camera");
        return nullptr;
    }
    cam->orthographic = !isPespective;
    return takeTransparentScreenshot(cam, 512, 1024);
}
