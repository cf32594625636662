// Camera projections, conversions between world, viewport and screen, and camera lookup.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Checks a camera's conversions in two ways: by round trips, which prove that they agree with each
// other, and by worked numbers, which prove that they agree with the expected view. The fixture's
// helper builds a camera on a fresh object, and the tests then set its projection, viewport or
// target. The last test follows the static camera lookup as cameras are tagged, disabled,
// deactivated and destroyed. Objects and the screen size are shared by the whole process, so the
// fixture clears both around each test.
class CameraTest : public ::testing::Test {
protected:
    // Clears before the test as well as after it: a camera left alive by other tests would change
    // what main() and allCamerasCount() return.
    void SetUp() override {
        Lifecycle::DestroyAll();
        Screen::ResetForTests();
    }
    void TearDown() override {
        Lifecycle::DestroyAll();
        Screen::ResetForTests();
    }
    Camera* MakeCamera(const char* name, Vector3 pos, Vector3 euler) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps, const char* what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

TEST_F(CameraTest, ConversionsRoundTrip) {
    struct Case {
        const char* name;
        bool ortho;
        Vector3 pos, euler;
        Rect rect;
        int targetW, targetH;  // 0: the screen
    };
    const Case cases[] = {
        {"perspective at origin", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}, 0, 0},
        {"perspective turned, offset viewport", false, {1, 2, -5}, {10, 30, 5}, {0.25f, 0.1f, 0.5f, 0.8f}, 0, 0},
        {"perspective into a texture", false, {0, 1, -3}, {-20, 0, 0}, {0, 0, 1, 1}, 512, 1024},
        {"orthographic", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 1, 1}, 0, 0},
        {"orthographic turned, offset viewport", true, {3, -1, 2}, {0, 90, 0}, {0.5f, 0.5f, 0.5f, 0.5f}, 300, 200},
    };
    const Vector3 points[] = {{0, 0, 5}, {1.5f, -2, 8}, {-3, 4, 20}, {0.2f, 0.1f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* cam = MakeCamera(c.name, c.pos, c.euler);
        cam->orthographic = c.ortho;
        cam->rect = c.rect;
        // The width alone selects the target; with 0 the camera keeps using the screen.
        if (c.targetW) cam->targetTexture = std::make_shared<RenderTexture>(c.targetW, c.targetH, 0);
        for (Vector3 local : points) {
            // Points in front of the camera, given in its own frame.
            const Vector3 world = cam->transform()->TransformPoint(local);
            const Vector3 vp = cam->WorldToViewportPoint(world);
            // Viewport z is the distance along the camera's forward axis, not a 0 to 1 depth, so
            // it equals the local z: 5 for the point {0, 0, 5}. The way back needs it to pick one
            // point along the line of sight.
            EXPECT_NEAR(vp.z, local.z, 1e-3f);
            ExpectNear(cam->ViewportToWorldPoint(vp), world, 2e-3f, "viewport");
            const Vector3 sp = cam->WorldToScreenPoint(world);
            ExpectNear(cam->ScreenToWorldPoint(sp), world, 2e-3f, "screen");
            ExpectNear(cam->ScreenToViewportPoint(sp), vp, 1e-4f, "screen to viewport");
            // The ray through the screen point passes through the world point.
            const Ray ray = cam->ScreenPointToRay(sp);
            const Vector3 toPoint = world - ray.origin;
            // Projects the point onto the ray, which needs a direction of unit length. The foot of
            // the projection equals the point only if the ray passes through it, wherever on the
            // ray the origin lies, so one check serves both projections.
            const Vector3 along = ray.direction * Vector3::Dot(toPoint, ray.direction);
            ExpectNear(ray.origin + along, world, 2e-3f, "ray");
        }
    }
}

TEST_F(CameraTest, KnownProjections) {
    // Half as wide as high, so a mix-up of width and height shows up in the numbers below.
    Screen::SetSize(400, 800);
    Camera* cam = MakeCamera("Cam", {0, 0, -10}, {0, 0, 0});
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    // The centre of the view, at any distance.
    ExpectNear(cam->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 20}, 1e-5f, "centre");
    ExpectNear(cam->WorldToScreenPoint({0, 0, 0}), {200, 400, 10}, 1e-3f, "centre px");
    // Top edge of a 60 degree view at distance d is d * tan(30).
    const float d = 10, top = d * std::tan(30.0f * Mathf::Deg2Rad);
    EXPECT_NEAR(cam->WorldToViewportPoint({0, top, 0}).y, 1.0f, 1e-5f);
    // The aspect of 0.5 halves the horizontal extent: at distance 10 the top edge is at about 5.77
    // and the right edge at about 2.89.
    EXPECT_NEAR(cam->WorldToViewportPoint({top * 0.5f, 0, 0}).x, 1.0f, 1e-5f);
    // Orthographic: size is half the height; width follows the aspect.
    cam->orthographic = true;
    cam->orthographicSize = 4;
    // Half the height is 4 and half the width is 4 * 0.5 = 2, so {2, 4} is the upper right corner.
    // The z of 10 is still the distance from the camera at -10.
    ExpectNear(cam->WorldToViewportPoint({2, 4, 0}), {1, 1, 10}, 1e-5f, "ortho corner");
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {-2, -4, 0}, 1e-4f, "ortho origin px");
    const Ray r = cam->ScreenPointToRay({400, 800, 0});
    ExpectNear(r.direction, {0, 0, 1}, 1e-6f, "ortho ray");
    // An orthographic ray starts at its own pixel's place in the view, not at the camera's
    // position, and 0.3 in front of the camera.
    ExpectNear(r.origin, {2, 4, -10 + 0.3f}, 1e-4f, "ortho ray origin");
    // A set aspect wins until reset.
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    EXPECT_EQ(cam->pixelWidth(), 400);
    cam->rect = Rect{0, 0, 0.5f, 0.25f};
    EXPECT_EQ(cam->pixelWidth(), 200);
    EXPECT_EQ(cam->pixelHeight(), 200);
    // The viewport is 400 * 0.5 = 200 by 800 * 0.25 = 200 pixels, so the aspect comes from the
    // viewport's pixels and not from the whole screen.
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
}

TEST_F(CameraTest, MainAndAllCameras) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera("A", {}, {});
    Camera* b = MakeCamera("B", {}, {});
    EXPECT_EQ(Camera::main(), nullptr);  // nobody tagged
    b->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);
    EXPECT_EQ(Camera::allCamerasCount(), 2);
    b->SetEnabled(false);
    // The tag is still there, but a disabled camera is not found through it, and the untagged one
    // does not stand in.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{a});
    b->SetEnabled(true);
    // Deactivating the object hides its camera just as disabling the component does. This camera
    // stays inactive to the end, which is why destroying the other leaves a count of 0.
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{b});
    Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

}  // namespace
}  // namespace engine
