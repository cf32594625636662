#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/render/RenderTexture.h"

namespace engine {

enum class CameraClearFlags {
    Skybox = 1,  // no sky here: cleared to the background colour
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

// A view into the scene, drawn each frame (in `depth` order, lowest first) into its target
// texture or, without one, the screen's back buffer, within its normalised viewport `rect`.
// Camera space looks down +z from the object's position with its rotation (scale ignored).
// Screen points are pixels of the target from its bottom-left corner; viewport points are 0..1
// over the camera's rect. In both, z is the distance in world units along the camera's forward
// axis. A disabled camera is skipped by the frame but still draws on `Render()`.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the viewport's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.192f, 0.302f, 0.475f, 0.0f};
    int cullingMask = -1;  // layers drawn, bit per layer
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height of the viewport unless set; ResetAspect goes back to following it.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.0f; }

    // Size of the target in pixels (target texture or screen), and the viewport within it.
    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the point: away from the eye (perspective) or along forward.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // Draws this camera into its target now.
    void Render();

    // The first enabled camera tagged "MainCamera" on an active object; null if none.
    static Camera* main();
    // Enabled cameras on active objects, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }
    // The camera being drawn, while it is; null otherwise.
    static Camera* current();
    // Every camera alive, enabled or not.
    static const std::vector<Camera*>& All();

private:
    float aspect_ = 0.0f;
};

}  // namespace engine
