#include "FixingRig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

using namespace engine;

namespace fixing_test {
namespace {

class CutterSlicerTest : public FixingTest {
protected:
    void SetUp() override {
        FixingTest::SetUp();
        auto* blade = GameObject::Create("Blade");
        slicer = blade->AddComponent<CutterSlicer>();
        slicer->overObject = nail;
        slicer->nailDefaultMaterial = std::make_shared<Material>(Shader::Find("Standard"));
        slicer->upMaterial = std::make_shared<Material>(Shader::Find("Standard"));
        // Facing the finger: the part nearer the finger (z below the blade) stays.
        blade->transform()->SetPosition({0, 0, 0.3f});
        blade->transform()->SetLocalEulerAngles({0, 180, 0});
    }
    CutterSlicer* slicer = nullptr;
};

TEST_F(CutterSlicerTest, ImpulseFollowsTheCutNumber) {
    const std::vector<std::pair<int, Vector3>> table = {{0, {5, 0, -5}}, {1, {-5, 0, -5}},
                                                        {2, {1, 0, -1}}, {3, {-0.5f, 0, -0.5f}},
                                                        {4, {2, 0, 2}},  {9, {2, 0, 2}}};
    for (const auto& [count, impulse] : table)
        EXPECT_EQ(CutterSlicer::ImpulseFor(count), impulse) << count;
}

TEST_F(CutterSlicerTest, KeepsTheFingerSideAndDropsTheFreeEdge) {
    const size_t before = nail->GetComponent<MeshFilter>()->sharedMesh()->triangles().size() / 3;
    slicer->SlicedAction();

    GameObject* upper = slicer->overObject.Get();
    ASSERT_NE(upper, nail);
    ASSERT_NE(upper, nullptr);
    EXPECT_FALSE(nail->activeSelf());
    EXPECT_EQ(upper->transform()->parent(), bone->transform());
    EXPECT_EQ(slicer->SliceCount, 1);
    ASSERT_EQ(slicer->lowerNailList.size(), 1u);
    GameObject* lower = slicer->lowerNailList[0].Get();

    auto upperMesh = upper->GetComponent<MeshFilter>()->sharedMesh();
    auto lowerMesh = lower->GetComponent<MeshFilter>()->sharedMesh();
    for (const Vector3& v : upperMesh->vertices()) EXPECT_LE(v.z, 0.3f + 1e-4f);
    for (const Vector3& v : lowerMesh->vertices()) EXPECT_GE(v.z, 0.3f - 1e-4f);
    // The cut splits triangles, so the parts hold at least what the nail held.
    EXPECT_GE(upperMesh->triangles().size() + lowerMesh->triangles().size(), before * 3);
    // UVs survive the cut: the kept part still spans the plate from its root.
    float minV = 1, maxV = 0;
    for (const Vector2& uv : upperMesh->uv())
        minV = std::min(minV, uv.y), maxV = std::max(maxV, uv.y);
    EXPECT_NEAR(minV, 0.0f, 1e-4f);
    EXPECT_NEAR(maxV, 0.8f, 1e-3f);

    // Kept part: mesh collider, surface material then the cut-face material.
    EXPECT_NE(upper->GetComponent<MeshCollider>(), nullptr);
    auto slots = upper->GetComponent<MeshRenderer>()->sharedMaterials();
    ASSERT_EQ(slots.size(), size_t(upperMesh->subMeshCount()));
    ASSERT_GE(slots.size(), 2u);
    EXPECT_EQ(slots[0], slicer->nailDefaultMaterial);
    for (size_t i = 1; i < slots.size(); ++i) EXPECT_EQ(slots[i], slicer->upMaterial);

    // Cut-off piece: a falling body with a box, pushed by the first cut's impulse.
    auto* body = lower->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_NE(lower->GetComponent<BoxCollider>(), nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 0.5f);
    EXPECT_EQ(body->collisionDetectionMode, CollisionDetectionMode::ContinuousSpeculative);
    const float y0 = lower->transform()->position().y;
    Frames(30);
    EXPECT_LT(lower->transform()->position().y, y0);
    EXPECT_GT(lower->transform()->position().x, 0.5f);   // pushed along +x
    EXPECT_LT(lower->transform()->position().z, -0.5f);  // and -z
    Frames(35);                                          // one second after the cut it is gone
    EXPECT_FALSE(slicer->lowerNailList[0]);
    EXPECT_TRUE(slicer->overObject);
}

TEST_F(CutterSlicerTest, ABladeMissingTheNailCutsNothing) {
    slicer->transform()->SetPosition({0, 0, 2});
    slicer->SlicedAction();
    EXPECT_EQ(slicer->overObject.Get(), nail);
    EXPECT_TRUE(nail->activeSelf());
    EXPECT_EQ(slicer->SliceCount, 0);
    EXPECT_TRUE(slicer->lowerNailList.empty());
    EXPECT_TRUE(Logged("misses", LogLevel::Warning));

    slicer->overObject = GameObject::Create("NoMesh");
    slicer->SlicedAction();
    EXPECT_EQ(slicer->SliceCount, 0);
    EXPECT_TRUE(Logged("no mesh", LogLevel::Error));
}

}  // namespace
}  // namespace fixing_test
