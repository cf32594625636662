// Render components built from templates, and material assets from JSON.
#include <gtest/gtest.h>

#include "engine/core/AssetResolver.h"
#include "engine/core/Template.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "raster_test_support.h"

namespace rastertest {
namespace {

// A key unknown to the top level of the JSON has to sit in the floats or colors map. The material
// then answers both by property name and through typed getters that read the same values.
TEST(RenderTypesTest, MaterialAssetFromJson) {
    auto m = LoadMaterialAsset(R"({"shader": "Sprites/Default", "color": [1, 0, 0, 0.5],
        "renderQueue": 3100, "floats": {"_ZTest": 2, "_Alpha": 0.25},
        "colors": {"_FrontColor": [1, 1, 1, 1]}})",
                               "Materials/Tip.mat");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->shader()->name, "Sprites/Default");
    EXPECT_EQ(m->color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(m->renderQueue(), 3100);
    // The JSON has no depth test key of its own. zTest() reads the "_ZTest" float, so the stored 2
    // comes back as CompareFunction::Less.
    EXPECT_EQ(m->zTest(), CompareFunction::Less);
    EXPECT_FLOAT_EQ(m->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(m->GetColor("_FrontColor"), Color::white);
    // Bad input: logged, null, never a throw.
    EXPECT_EQ(LoadMaterialAsset("{not json", "a.mat"), nullptr);
    // Valid JSON can still fail: here on an unknown shader name, then on text where a float
    // belongs, then on an array at the root.
    EXPECT_EQ(LoadMaterialAsset(R"({"shader": "Nope"})", "b.mat"), nullptr);
    EXPECT_EQ(LoadMaterialAsset(R"({"floats": {"_X": "text"}})", "c.mat"), nullptr);
    EXPECT_EQ(LoadMaterialAsset("[1, 2]", "d.mat"), nullptr);
}

class RenderTemplateTest : public SceneTest {
protected:
    void SetUp() override {
        // The base scene comes first, then the type registration, so that the component names in a
        // template can be resolved when a test instantiates it.
        SceneTest::SetUp();
        RegisterRenderTypes();
        red = Unlit(Color::red);
        quad = Quad(4, 4);
        // One offset per vertex: the first two stay put and the last two move 4 units along x.
        quad->AddBlendShape("Wide", {{0, 0, 0}, {0, 0, 0}, {4, 0, 0}, {4, 0, 0}});
        // A request must match in both path and type; everything else gets a null object. The
        // lambda captures the fixture, so it must not stay installed after the test.
        AssetResolver::Install([this](std::string_view path, std::type_index type) {
            if (path == "Materials/Red" && type == typeid(Material)) return std::shared_ptr<Object>(red);
            if (path == "Meshes/Quad" && type == typeid(Mesh)) return std::shared_ptr<Object>(quad);
            return std::shared_ptr<Object>();
        });
    }
    void TearDown() override {
        AssetResolver::Install(nullptr);
        SceneTest::TearDown();
    }
    std::shared_ptr<Material> red;
    std::shared_ptr<Mesh> quad;
};

TEST_F(RenderTemplateTest, ComponentsAndFieldsFromATemplate) {
    auto tpl = Template::Parse(R"({"root": {"name": "Thing", "children": [
        {"name": "Cam", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {
            "orthographic": true, "orthographicSize": 3, "clearFlags": 2,
            "backgroundColor": [0, 0, 1, 1], "cullingMask": 5, "depth": 2}}]},
        {"name": "Plate", "components": [
            {"type": "MeshFilter", "fields": {"sharedMesh": "Meshes/Quad"}},
            {"type": "MeshRenderer", "fields": {"sharedMaterials": ["Materials/Red"],
                "sortingOrder": 4}}]},
        {"name": "Brush", "components": [
            {"type": "SkinnedMeshRenderer", "fields": {"sharedMesh": "Meshes/Quad",
                "sharedMaterials": ["Materials/Red"], "blendShapeWeights": [100],
                "enabled": false}}]}]}})",
                               "Thing");
    ASSERT_NE(tpl, nullptr);
    GameObject* go = Instantiate(tpl);
    ASSERT_NE(go, nullptr);
    auto* cam = go->transform()->Find("Cam")->gameObject()->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->backgroundColor, Color::blue);
    EXPECT_EQ(cam->cullingMask, 5);
    EXPECT_FLOAT_EQ(cam->depth, 2);
    auto* mr = go->transform()->Find("Plate")->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(mr, nullptr);
    // Compares pointers, not contents: the resolver hands out the fixture's own material, and the
    // renderer must hold that same one.
    EXPECT_EQ(mr->sharedMaterial(), red);
    EXPECT_EQ(mr->sortingOrder(), 4);
    // The MeshRenderer entry names no mesh; it draws the one given to the MeshFilter on the same
    // object.
    EXPECT_EQ(mr->drawMesh(), quad.get());
    auto* smr = go->transform()->Find("Brush")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_NE(smr, nullptr);
    EXPECT_FLOAT_EQ(smr->GetBlendShapeWeight(0), 100);
    EXPECT_FALSE(smr->enabled());
    // A live copy keeps the values.
    GameObject* copy = Instantiate(go);
    auto* cam2 = copy->transform()->Find("Cam")->gameObject()->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(cam2->orthographicSize, 3);
    // And it draws: the quad seen by the template's camera into our target.
    cam->targetTexture = target;
    // The template's mask 5 has only bits 0 and 2 set; -1 sets every bit, so no layer is culled.
    cam->cullingMask = -1;
    cam->orthographicSize = 8;
    cam->Render();
    // The centre pixel is the red quad, and the corner pixel shows the blue backgroundColor that
    // came from the template.
    EXPECT_EQ(Pixel(8, 8), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(1, 1), (Color32{0, 0, 255, 255}));
}

}  // namespace
}  // namespace rastertest
