/*
 * Builds small scenes of colliders and checks what rays and overlap spheres report about them. A
 * parameterised table runs shared ray cases against one collider of each kind, covering masks,
 * distances and normals. Separate tests then look at mesh details, transforms and mesh edits, hit
 * ordering, skipped colliders and sphere overlaps. PhysicsTest resets the world and the settings
 * round each test, so a changed query setting does not leak into the next one.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshFilter.h"

using namespace engine;
using physicstest::PhysicsTest;

namespace {

struct RayCase {
    const char* what;
    Vector3 origin;
    Vector3 direction;
    float maxDistance;
    int mask;
    // A null name means a miss is expected; distance and normal are then ignored.
    const char* expected;  // object hit, or nullptr
    float distance;
    Vector3 normal;
};

// One collider of each kind, in a row along x at z = 5, each on its own layer.
class RaycastTable : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
protected:
    // The base reset has to run first, because it destroys all existing objects and would take the
    // new colliders with it.
    void SetUp() override {
        PhysicsTest::SetUp();
        Make<SphereCollider>("Sphere", {0, 0, 5}, 0);
        auto* box = Make<BoxCollider>("Box", {3, 0, 5}, 8);
        box->transform()->SetLocalScale({1, 1, 2});  // front face at z = 4
        auto* capsule = Make<CapsuleCollider>("Capsule", {-3, 0, 5}, 9);
        // Height includes the round ends: the capsule spans y -1 to 1, with cap centres at y =
        // -0.5 and 0.5.
        capsule->radius = 0.5f;
        capsule->height = 2;
        // Layer 13 matches the mask 0x2000 (1 << 13) in the table. The quad covers x -1..1 and y
        // 2..4 here, clear of the sphere below it.
        auto* mesh = Make<MeshCollider>("Mesh", {0, 3, 5}, 13);
        mesh->SetSharedMesh(Quad());
    }
};

TEST_P(RaycastTable, HitsWhatTheMaskAndDistanceAllow) {
    const RayCase& c = GetParam();
    RaycastHit hit;
    bool found = Physics::Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask);
    ASSERT_EQ(found, c.expected != nullptr) << c.what;
    // The overload without a hit result must agree with the full one for the same ray.
    EXPECT_EQ(Physics::Raycast(Ray(c.origin, c.direction), c.maxDistance, c.mask), found);
    // After a miss there is no collider to look at, so the checks below would follow an unset hit.
    if (!found) return;
    EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
    EXPECT_EQ(hit.transform()->gameObject()->name, c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    // Distance is in world units along the normalised direction: the case with direction (0, 0, 7)
    // still reports 4.5, not 4.5 / 7.
    EXPECT_TRUE(
        Vector3::ApproxEquals(hit.point, c.origin + c.direction.normalized() * c.distance, 1e-4f));
    EXPECT_TRUE(Vector3::ApproxEquals(hit.normal, c.normal, 1e-4f))
        << hit.normal.x << " " << hit.normal.y << " " << hit.normal.z;
}

constexpr float kFar = Physics::Infinity;
constexpr int kAll = Physics::AllLayers;

// In the capsule cap case the ray passes at y = 0.9, which is 0.4 above the cap centre at 0.5.
// With radius 0.5 the surface lies sqrt(0.25 - 0.16) = 0.3 in front of z = 5, so the distance is
// 4.7 and the normal is (0, 0.4, -0.3) / 0.5 = (0, 0.8, -0.6). A ray that starts inside the
// sphere, has no direction or has a negative range counts as a miss.
INSTANTIATE_TEST_SUITE_P(
    EachColliderKind, RaycastTable,
    ::testing::Values(
        RayCase{"sphere on layer 0", {0, 0, 0}, {0, 0, 1}, 100, 1, "Sphere", 4.5f, {0, 0, -1}},
        RayCase{
            "sphere, direction not unit", {0, 0, 0}, {0, 0, 7}, 100, 1, "Sphere", 4.5f, {0, 0, -1}},
        RayCase{"sphere masked out", {0, 0, 0}, {0, 0, 1}, 100, 1 << 8, nullptr, 0, {}},
        RayCase{"sphere beyond max distance", {0, 0, 0}, {0, 0, 1}, 4.4f, kAll, nullptr, 0, {}},
        RayCase{"sphere from inside", {0, 0, 5}, {0, 0, 1}, kFar, kAll, nullptr, 0, {}},
        RayCase{"scaled box", {3, 0, 0}, {0, 0, 1}, kFar, 1 << 8, "Box", 4, {0, 0, -1}},
        RayCase{
            "box from the side", {10, 0.2f, 5}, {-1, 0, 0}, kFar, 1 << 8, "Box", 6.5f, {1, 0, 0}},
        RayCase{"box masked out", {3, 0, 0}, {0, 0, 1}, kFar, ~(1 << 8), nullptr, 0, {}},
        RayCase{"capsule side", {-3, 0, 0}, {0, 0, 1}, kFar, 1 << 9, "Capsule", 4.5f, {0, 0, -1}},
        RayCase{"capsule cap",
                {-3, 0.9f, 0},
                {0, 0, 1},
                kFar,
                1 << 9,
                "Capsule",
                4.7f,
                {0, 0.8f, -0.6f}},
        RayCase{"capsule end from below",
                {-3, -9, 5},
                {0, 1, 0},
                kFar,
                1 << 9,
                "Capsule",
                8,
                {0, -1, 0}},
        RayCase{"above the capsule", {-3, 1.1f, 0}, {0, 0, 1}, kFar, kAll, nullptr, 0, {}},
        RayCase{"mesh front", {0.5f, 2.5f, 0}, {0, 0, 1}, 100, 0x2000, "Mesh", 5, {0, 0, -1}},
        RayCase{"mesh back face", {0.5f, 2.5f, 9}, {0, 0, -1}, 100, 0x2000, nullptr, 0, {}},
        RayCase{"mesh masked out", {0.5f, 2.5f, 0}, {0, 0, 1}, 100, 1, nullptr, 0, {}},
        RayCase{"zero direction", {0, 0, 0}, {0, 0, 0}, kFar, kAll, nullptr, 0, {}},
        RayCase{"negative distance", {0, 0, 0}, {0, 0, 1}, -1, kAll, nullptr, 0, {}}));

TEST_F(PhysicsTest, MeshHitGivesTriangleAndInterpolatedTextureCoordinate) {
    auto* mesh = Make<MeshCollider>("Plate", {0, 0, 5});
    mesh->SetSharedMesh(Quad());
    // The quad's UV is (x + 1) / 2 and (y + 1) / 2, so x = 0.5 gives u = 0.75. Points with y
    // greater than x lie above the diagonal in triangle 0; (-0.9, -0.8) is just on that side.
    struct {
        Vector2 at;
        int triangle;
        Vector2 uv;
    } cases[] = {{{0.5f, -0.5f}, 1, {0.75f, 0.25f}},
                 {{-0.5f, 0.5f}, 0, {0.25f, 0.75f}},
                 {{-0.9f, -0.8f}, 0, {0.05f, 0.1f}}};
    for (const auto& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.at.x, c.at.y, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.triangleIndex, c.triangle);
        EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-5f);
        Vector3 b = hit.barycentricCoordinate;
        // The weights of the three corners must add up to 1 for the interpolated UV to hold.
        EXPECT_NEAR(b.x + b.y + b.z, 1, 1e-5f);
    }
}

TEST_F(PhysicsTest, MeshColliderFollowsItsTransformAndMeshEdits) {
    auto* mesh = Make<MeshCollider>("Plate", {0, 0, 5});
    // The pointer is kept so that the mesh can be edited later without telling the collider.
    auto quad = Quad();
    mesh->SetSharedMesh(quad);
    // Turned half round about y the quad faces +z: a ray from the front now meets its back.
    mesh->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    EXPECT_FALSE(Physics::Raycast(Vector3{0.5f, 0.5f, 0}, Vector3{0, 0, 1}));
    // Nothing but this setting differs from the miss above, which pins that miss on the facing of
    // the quad.
    Physics::SetQueriesHitBackfaces(true);
    EXPECT_TRUE(Physics::Raycast(Vector3{0.5f, 0.5f, 0}, Vector3{0, 0, 1}));
    // Switched back so that the hits below have to come from front faces.
    Physics::SetQueriesHitBackfaces(false);

    // Scaled up and moved, then the mesh itself edited: the tree is rebuilt.
    mesh->transform()->SetRotation(Quaternion::identity);
    // The quad now reaches from -3 to 3, so a ray at 2.5 hits only if the scale is applied.
    mesh->transform()->SetLocalScale({3, 3, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{2.5f, 2.5f, 0}, Vector3{0, 0, 1}, hit));
    // World x maps to u as x / 6 + 0.5, about 0.917 here. The point lies on the diagonal, where
    // both triangles give the same u.
    EXPECT_NEAR(hit.textureCoord.x, 2.5f / 6 + 0.5f, 1e-5f);
    quad->SetVertices({{-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}});
    quad->SetTriangles({0, 1, 2, 0, 2, 3});
    ASSERT_TRUE(Physics::Raycast(Vector3{2.5f, 2.5f, 0}, Vector3{0, 0, 1}, hit));
    // The vertices moved to local z = 1 and the object sits at 5, so the distance becomes 6. A
    // stale tree would still answer 5.
    EXPECT_NEAR(hit.distance, 6, 1e-4f);
    // The edit set only vertices and triangles; the old UVs must still apply.
    EXPECT_NEAR(hit.textureCoord.x, 2.5f / 6 + 0.5f, 1e-5f);
}

TEST_F(PhysicsTest, MeshColliderAddedAtRunTimeTakesTheObjectsMesh) {
    auto* filter = Make<MeshFilter>("Hull", {0, 0, 5});
    filter->SetSharedMesh(Quad());
    auto* mesh = filter->gameObject()->AddComponent<MeshCollider>();
    EXPECT_EQ(mesh->sharedMesh(), filter->sharedMesh());
    // This ray meets the quad exactly on the diagonal shared by its triangles, which must not open
    // a gap.
    EXPECT_TRUE(Physics::Raycast(Vector3{0, 0, 0}, Vector3{0, 0, 1}));
    mesh->SetSharedMesh(nullptr);  // an explicit "no mesh" sticks
    // The filter still holds its quad, so falling back to it would produce a hit here.
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 0, 0}, Vector3{0, 0, 1}));
}

TEST_F(PhysicsTest, MirroredMeshStillHitsFromTheFront) {
    auto* mesh = Make<MeshCollider>("Plate", {0, 0, 5});
    mesh->SetSharedMesh(Quad());
    // A negative scale on one axis reverses the triangle winding in world space. Without allowance
    // for that, the front would be culled as a back face.
    mesh->transform()->SetLocalScale({-1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{0.5f, -0.5f, 0}, Vector3{0, 0, 1}, hit));
    EXPECT_TRUE(Vector3::ApproxEquals(hit.normal, Vector3{0, 0, -1}, 1e-5f));
    // World x = 0.5 is local x = -0.5, which gives u = (-0.5 + 1) / 2 = 0.25.
    EXPECT_NEAR(hit.textureCoord.x, 0.25f, 1e-5f);  // x mirrored
}

TEST_F(PhysicsTest, LargeMeshFindsTheNearestTriangle) {
    // A 64 x 64 grid folded into two sheets at z = 0 and z = 1: the tree must pick the near one.
    auto m = std::make_shared<Mesh>("Sheets");
    std::vector<Vector3> v;
    std::vector<int> t;
    const int n = 64;
    // The far sheet goes first, so taking the first triangle found in list order would report 11
    // instead of 10.
    for (int sheet = 1; sheet >= 0; --sheet) {
        int base = int(v.size());
        for (int y = 0; y <= n; ++y)
            for (int x = 0; x <= n; ++x) v.push_back({float(x), float(y), float(sheet)});
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                int i = base + y * (n + 1) + x;
                // Each cell is split like the fixture's quad, upper-left triangle first, and wound
                // to face -z, towards the ray.
                t.insert(t.end(), {i, i + n + 1, i + n + 2, i, i + n + 2, i + 1});
            }
    }
    m->SetVertices(v);
    m->SetTriangles(t);
    auto* mesh = Make<MeshCollider>("Sheets", {0, 0, 10});
    mesh->SetSharedMesh(m);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{10.25f, 20.75f, 0}, Vector3{0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 10, 1e-4f);
    // Sheet 0 comes second in the index list: its triangles are numbered after sheet 1's.
    int cell = 20 * n + 10;
    // Sheet 1 takes up 2 * 64 * 64 = 8192 triangles, and cell 20 * 64 + 10 = 1290 adds 2580,
    // giving 10772. Within the cell the ray is at (0.25, 0.75), above the diagonal, so it hits the
    // first triangle of the pair.
    EXPECT_EQ(hit.triangleIndex, 2 * n * n + cell * 2);
}

TEST_F(PhysicsTest, NearestHitFirstAndOneHitPerCollider) {
    // The farther object is created first, so creation order cannot pass for distance order.
    auto* far = Make<SphereCollider>("Far", {0, 0, 10});
    auto* near = Make<BoxCollider>("Near", {0, 0, 4});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit));
    EXPECT_EQ(hit.collider, near);
    auto all = Physics::RaycastAll(Vector3::zero, Vector3::forward);
    // The ray enters and leaves both shapes, yet each collider is listed once.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, near);
    EXPECT_EQ(all[1].collider, far);
    EXPECT_NEAR(all[1].distance, 9.5f, 1e-4f);
    // The far sphere starts at 10 - 0.5 = 9.5, beyond the limit of 9.
    EXPECT_EQ(Physics::RaycastAll(Vector3::zero, Vector3::forward, 9).size(), 1u);
}

TEST_F(PhysicsTest, DisabledInactiveAndTriggerCollidersAreSkippedAsConfigured) {
    auto* near = Make<SphereCollider>("Near", {0, 0, 3});
    auto* mid = Make<SphereCollider>("Mid", {0, 0, 6});
    auto* far = Make<SphereCollider>("Far", {0, 0, 9});
    auto* ignored = Make<SphereCollider>("Ignored", {0, 0, 1}, 2);  // "Ignore Raycast"
    // Uses the default mask, which leaves out layer 2; otherwise the collider at z = 1 would win
    // every time.
    auto first = [] {
        RaycastHit hit;
        return Physics::Raycast(Vector3::zero, Vector3::forward, hit) ? hit.collider : nullptr;
    };
    EXPECT_EQ(first(), near);
    near->SetEnabled(false);
    EXPECT_EQ(first(), mid);
    mid->gameObject()->SetActive(false);
    EXPECT_EQ(first(), far);
    // Being a trigger alone does not hide a collider; the query setting below does.
    far->SetIsTrigger(true);
    EXPECT_EQ(first(), far);
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(first(), nullptr);
    RaycastHit hit;
    // The explicit mask brings layer 2 back in. The hit is not a trigger, so the setting above
    // does not affect it.
    ASSERT_TRUE(Physics::Raycast(Vector3::zero, Vector3::forward, hit, 100, Physics::AllLayers));
    EXPECT_EQ(hit.collider, ignored);
    // A collider destroyed at once is gone from queries.
    Object::DestroyImmediate(ignored->gameObject());
    // The other three stay out for their own reasons: one is disabled, one inactive, and one a
    // trigger while triggers are skipped.
    EXPECT_FALSE(Physics::Raycast(Vector3::zero, Vector3::forward, 100, Physics::AllLayers));
}

TEST_F(PhysicsTest, OverlapSphereFindsEachKindThatTouches) {
    auto* sphere = Make<SphereCollider>("Sphere", {0, 0, 0});
    auto* box = Make<BoxCollider>("Box", {3, 0, 0});
    // Turned by 45 degrees, the unit box points an edge along x, so its reach grows from 0.5 to
    // sqrt(0.5), about 0.707.
    box->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    auto* capsule = Make<CapsuleCollider>("Capsule", {0, 0, 3}, 9);
    capsule->direction = 0;  // along x, from -0.5 to 0.5 (core segment)
    auto* mesh = Make<MeshCollider>("Mesh", {0, 3, 0});
    mesh->SetSharedMesh(Quad());

    auto at = [](Vector3 p, float r, int mask = Physics::AllLayers) {
        return Physics::OverlapSphere(p, r, mask);
    };
    // The query sphere reaches down to 0.9 - 0.45 = 0.45, inside the radius of 0.5. At 1.1 it
    // stops at 0.65 and misses. Comparing whole lists also rules out extra colliders.
    EXPECT_EQ(at({0, 0, 0.9f}, 0.45f), std::vector<Collider*>{sphere});
    EXPECT_TRUE(at({0, 0, 1.1f}, 0.45f).empty());
    // The turned box reaches sqrt(0.5) along x.
    EXPECT_EQ(at({3 - 0.7071f - 0.2f, 0, 0}, 0.25f), std::vector<Collider*>{box});
    EXPECT_TRUE(at({3 - 0.7071f - 0.3f, 0, 0}, 0.25f).empty());
    // The core ends at 0.5 and the radius adds another 0.5, so the capsule reaches x = 1; the
    // query sphere reaches 1.2 - 0.25 = 0.95.
    EXPECT_EQ(at({1.2f, 0, 3}, 0.25f), std::vector<Collider*>{capsule});
    // Same place, but mask 1 admits only layer 0 and the capsule is on layer 9.
    EXPECT_TRUE(at({1.2f, 0, 3}, 0.25f, 1).empty());
    // The quad has no thickness, so the gap is the plain z distance: 0.2 is within the radius of
    // 0.25 and 0.3 is not.
    EXPECT_EQ(at({0.5f, 3.5f, -0.2f}, 0.25f), std::vector<Collider*>{mesh});
    EXPECT_TRUE(at({0.5f, 3.5f, -0.3f}, 0.25f).empty());
}

}  // namespace
