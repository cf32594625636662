/*
 * Runs the base brush tool with a fixed set of test options fed through the constructor, and
 * replaces its projection of a point onto the nail plate with one along the world z axis. The
 * colour setter stands apart from that and acts on the paint spheres only.
 */
#include "debug/NailBrushToolTest.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintSphere.h"
#include "foundation/ui/FollowTarget.h"

using namespace engine;

namespace {

BrushToolSettings TestBrushSettings() {
    BrushToolSettings s;
    s.setUp = BrushToolSettings::SetUp::OnStart;
    s.pose = BrushToolSettings::Pose::Touching;
    s.pressWeight = 60.0f;
    s.tilt = BrushToolSettings::Tilt::IntegerAboutX;
    s.uiTestTouchStart = false;
    s.uiTestSwipeStart = false;
    s.uiTestSwipe = false;
    s.brushPoint = BrushToolSettings::BrushPoint::Never;
    s.offset = BrushToolSettings::Offset::AtSwipeStart;
    return s;
}

}  // namespace

NailBrushToolTest::NailBrushToolTest() : BrushTool(TestBrushSettings()) {}

void NailBrushToolTest::Load() {
    BrushTool::Load();
    // Comes after the base Load; without a tip object `brushPointFollow` keeps the value it had.
    if (GameObject* tip = brushPointObject.Get())
        brushPointFollow = tip->GetComponentInChildren<FollowTarget>(true);
}

Vector3 NailBrushToolTest::GetPositionAxes(Vector3 position) {
    const float d = m_Plane.GetDistanceToPoint(position);
    const Vector3 n = nailPlateTransform ? -nailPlateTransform->forward() : m_Plane.normal;
    // k is how much the distance to the plane changes per unit of z, so moving z by -d / k brings
    // the distance to zero. With d = 2 and k = -0.5, z grows by 4 and the distance changes by 4 *
    // -0.5 = -2.
    const float k = Vector3::Dot(n, Vector3{0, 0, 1});
    // A plate edge-on to the z axis has no way onto it along z: test the point as it is.
    m_TempAxes =
        std::fabs(k) < 1e-6f ? position : Vector3{position.x, position.y, position.z - d / k};
    return m_TempAxes;
}

void NailBrushToolTest::SetBrushSphereTexture(Color color) {
    GameObject* holder = brushSphere.Get();
    std::vector<PaintSphere*> spheres =
        holder ? holder->GetComponents<PaintSphere>() : std::vector<PaintSphere*>{};
    // Also covers a missing holder, which gives an empty list; in both cases no colour is changed.
    if (spheres.size() < 2) {
        Log::Get("NailBrushToolTest").error("the brush sphere has no second paint sphere");
        return;
    }
    spheres[1]->color = color;
}
