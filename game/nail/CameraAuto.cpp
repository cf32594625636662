/*
 * Sets the camera's orthographic size once on waking, from its aspect ratio.
 */
#include "game/nail/CameraAuto.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"

float CameraAuto::OrthographicSize(float a, float current) {
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(a > 0.0f)) return current;  // no viewport yet: keep the scene's size
    // An aspect of 0.45 gives 466.4409 / 0.45, about 1036.5.
    if (a < kReferenceAspect) return kHalfWidth / a;
    if (a > kReferenceAspect) return a * kWideFactor;
    return current;
}

void CameraAuto::Awake() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Get("CameraAuto").error("no camera on '{}'", gameObject()->name);
        return;
    }
    camera->orthographicSize = OrthographicSize(camera->aspect(), camera->orthographicSize);
}
