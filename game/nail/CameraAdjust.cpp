/*
 * Scales the camera's field of view once at start, by a factor computed from the screen size
 * alone.
 */
#include "game/nail/CameraAdjust.h"

#include <cfenv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

double CameraAdjust::FieldOfViewFactor(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0;
    const double ratio = double(height) / double(width);
    double b = kReferenceHeight;
    // For 1080 x 2400 the ratio 2.22 exceeds 2.165, so b = 1125 * 2400 / 1080 = 2500 and the
    // factor is 2500 / 2436, about 1.026.
    if (ratio > double(kReferenceHeight) / double(kReferenceWidth)) {
        // Halves go to the even neighbour.
        const int mode = std::fegetround();
        // `nearbyint` follows the thread's rounding mode, so it is set for this call and then put
        // back.
        std::fesetround(FE_TONEAREST);
        b = std::nearbyint(double(kReferenceWidth) * height / width);
        std::fesetround(mode);
    }
    return b / kReferenceHeight;
}

void CameraAdjust::Start() {
    auto* camera = GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Get("CameraAdjust").error("no camera on '{}'", gameObject()->name);
        return;
    }
    camera->fieldOfView = float(
        camera->fieldOfView * FieldOfViewFactor(engine::Screen::width(), engine::Screen::height()));
}
