/*
 * Converts points between world, viewport and screen space for a camera, builds its matrices and
 * keeps a list of the cameras alive. A world point goes through worldToCameraMatrix and
 * projectionMatrix to viewport coordinates, then through pixelRect to target pixels; the way back
 * undoes those steps in reverse, and rays are built on it. Nothing derived is cached, so a changed
 * field or target size shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderPipeline.h"

namespace engine {

namespace {

std::vector<Camera*>& registry() {
    static std::vector<Camera*> all;
    return all;
}

bool IsLive(const Camera* c) {
    // A camera marked for destruction stays registered until its destructor runs, so it has to be
    // filtered out here.
    return c->isActiveAndEnabled() && !c->IsDestroying();
}

}  // namespace

Camera::Camera() { registry().push_back(this); }

Camera::~Camera() {
    auto& all = registry();
    // std::remove keeps the order of the rest, which main() and allCameras() rely on for creation
    // order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Camera*>& Camera::All() { return registry(); }

Camera* Camera::main() {
    for (Camera* c : registry())
        if (IsLive(c) && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : registry())
        if (IsLive(c)) out.push_back(c);
    return out;
}

Camera* Camera::current() { return RenderPipeline::currentCamera(); }

int Camera::targetWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::targetHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(targetWidth()), h = static_cast<float>(targetHeight());
    // Edges are clamped one by one, so a rect hanging off the target is cut, not shifted: a span
    // of -0.5 to 0.5 on an 800 pixel wide target becomes pixels 0 to 400.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f), x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return Rect::MinMaxRect(x0 * w, y0 * h, x1 * w, y1 * h);
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
    // Zero or less means no override, so SetAspect(0) acts like ResetAspect.
    if (aspect_ > 0.0f) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (orthographic)
        return Matrix4x4::Ortho(-orthographicSize * a, orthographicSize * a, -orthographicSize,
                                orthographicSize, nearClipPlane, farClipPlane);
    return Matrix4x4::Perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    if (!t) return Matrix4x4::identity;
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one);
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 v = worldToCameraMatrix().MultiplyPoint3x4(world);
    const Vector4 clip = projectionMatrix() * Vector4{v.x, v.y, v.z, 1.0f};
    // Where w is 0 the divide is skipped and the point lands at the viewport centre (0.5, 0.5)
    // instead of at infinity.
    const float iw = clip.w != 0.0f ? 1.0f / clip.w : 0.0f;
    return {clip.x * iw * 0.5f + 0.5f, clip.y * iw * 0.5f + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Matrix4x4 p = projectionMatrix();
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f, z = viewport.z;
    Vector3 v;
    // Solves x and y from the projection's terms without inverting the matrix. In perspective nx =
    // m00 * x / z, so with m00 = 1 and z = 10, viewport x 0.75 gives nx 0.5 and x = 5.
    // Orthographic size does not depend on z, but the matrix offset must be subtracted.
    if (orthographic) {
        v = {(nx - p.m03()) / p.m00(), (ny - p.m13()) / p.m11(), z};
    } else {
        v = {nx * z / p.m00(), ny * z / p.m11(), z};
    }
    return cameraToWorldMatrix().MultiplyPoint3x4(v);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const Rect r = pixelRect();
    return {r.width != 0.0f ? (screen.x - r.x) / r.width : 0.0f,
            r.height != 0.0f ? (screen.y - r.y) / r.height : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    const Transform* t = transform();
    // Orthographic rays all run parallel. Without a transform, cameraToWorldMatrix is the
    // identity, and the world forward axis matches it.
    if (orthographic || !t) return Ray(origin, t ? t->forward() : Vector3::forward);
    return Ray(origin, origin - t->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

void Camera::Render() { RenderPipeline::RenderCamera(*this); }

}  // namespace engine
