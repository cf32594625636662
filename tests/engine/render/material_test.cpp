// Materials: shader defaults, named properties, copies and per-renderer instances.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {

// Checks that a material starts from its shader's defaults, keeps its own values under property
// names, and can be copied without the copy and the source affecting each other. The renderer test
// builds on this: reading a renderer's own material replaces the shared one in that renderer with
// a private copy, while other renderers keep the shared one. The last test covers the table of
// sorting layers that renderers refer to by name or ID. These are plain tests without a fixture,
// so those that create objects or change the table clean up themselves.
TEST(MaterialTest, ShaderDefaults) {
    struct Case {
        const char* shader;
        int queue;
        int zWrite;
        CullMode cull;
        RasterBlend blend;
    };
    const Case cases[] = {
        {"Standard", 2000, 1, CullMode::Back, RasterBlend::Opaque},
        {"Unlit/Texture", 2000, 1, CullMode::Back, RasterBlend::Opaque},
        {"Unlit/Transparent", 3000, 0, CullMode::Back, RasterBlend::Alpha},
        {"Sprites/Default", 3000, 0, CullMode::Off, RasterBlend::Alpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shader);
        auto shader = Shader::Find(c.shader);
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader, Shader::Find(c.shader));  // one shared shader per name
        Material m(shader);
        EXPECT_EQ(m.renderQueue(), c.queue);
        EXPECT_EQ(m.GetInt("_ZWrite"), c.zWrite);
        EXPECT_EQ(m.zWrite(), c.zWrite != 0);
        EXPECT_EQ(m.cull(), c.cull);
        EXPECT_EQ(m.zTest(), CompareFunction::LessEqual);
        EXPECT_EQ(shader->blend(), c.blend);
        EXPECT_EQ(m.color(), Color::white);
        EXPECT_EQ(m.mainTexture(), nullptr);
    }
    EXPECT_EQ(Shader::Find("Hidden/Nothing"), nullptr);
    // A null shader is accepted and replaced by Standard, so the material still has a shader to
    // read its name from.
    Material fallback(nullptr);
    EXPECT_EQ(fallback.shader()->name, "Standard");
}

TEST(MaterialTest, NamedProperties) {
    Material m(Shader::Find("Standard"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.5f);
    m.SetFloat("_Metallic", 0.27f);
    m.SetFloat("_Glossiness", 0.6f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Metallic"), 0.27f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.6f);
    // Ints and floats share storage, as the depth-test switch is used both ways.
    m.SetInt("_ZTest", 2);
    EXPECT_EQ(m.zTest(), CompareFunction::Less);
    EXPECT_FLOAT_EQ(m.GetFloat("_ZTest"), 2.0f);
    // Zero is a stored value like any other here: it selects Disabled and does not fall back to
    // the shader's LessEqual.
    m.SetInt("_ZTest", 0);
    EXPECT_EQ(m.zTest(), CompareFunction::Disabled);
    m.SetInt("_Cull", 0);
    EXPECT_EQ(m.cull(), CullMode::Off);
    m.SetColor("_FrontColor", Color::red);
    EXPECT_EQ(m.GetColor("_FrontColor"), Color::red);
    EXPECT_TRUE(m.HasProperty("_FrontColor"));
    EXPECT_TRUE(m.HasProperty("_Metallic"));
    EXPECT_FALSE(m.HasProperty("_Alpha"));
    // Reading a name that was never set gives 0 and is not an error, so HasProperty is the way to
    // tell a missing value from a stored zero.
    EXPECT_EQ(m.GetFloat("_Unknown"), 0.0f);
    m.SetRenderQueue(3100);
    EXPECT_TRUE(m.isTransparent());
    // A negative queue removes the override: the material goes from 3100 back to the 2000 of its
    // shader.
    m.SetRenderQueue(-1);
    EXPECT_EQ(m.renderQueue(), 2000);
}

TEST(MaterialTest, CopiesAreIndependent) {
    Material a(Shader::Find("Unlit/Texture"));
    a.SetColor(Color::green);
    a.SetFloat("_Alpha", 0.5f);
    Material b(a);
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
    EXPECT_EQ(b.color(), Color::green);
    // Written after the copy was made, so storage shared between the two would show up as a change
    // in the first material.
    b.SetColor(Color::blue);
    b.SetFloat("_Alpha", 1.0f);
    EXPECT_EQ(a.color(), Color::green);
    EXPECT_FLOAT_EQ(a.GetFloat("_Alpha"), 0.5f);
}

TEST(MaterialTest, RendererMaterialInstancing) {
    // Removes objects left by other tests; the call at the end does the same for the two made
    // here.
    Lifecycle::DestroyAll();
    auto shared = std::make_shared<Material>(Shader::Find("Standard"));
    auto second = std::make_shared<Material>(Shader::Find("Sprites/Default"));
    GameObject* g1 = GameObject::Create("One");
    GameObject* g2 = GameObject::Create("Two");
    auto* r1 = g1->AddComponent<MeshRenderer>();
    auto* r2 = g2->AddComponent<MeshRenderer>();
    r1->SetSharedMaterials({shared, second});
    r2->SetSharedMaterial(shared);
    // Reading material() makes one copy, once.
    auto own = r1->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(r1->material(), own);
    // The copy takes the shared material's slot in this renderer, so later reads through either
    // accessor return the same object.
    EXPECT_EQ(r1->sharedMaterial(), own);
    own->SetColor(Color::red);
    EXPECT_EQ(shared->color(), Color::white);
    EXPECT_EQ(r2->sharedMaterial(), shared);
    // materials() copies the rest; the first stays the same copy.
    auto all = r1->materials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], own);
    // Until now only the first slot had been copied; this call copies the second, which keeps its
    // shader but is a new object.
    EXPECT_NE(all[1], second);
    EXPECT_EQ(all[1]->shader()->name, "Sprites/Default");
    // Assigning a shared material again drops the copy.
    r1->SetSharedMaterial(shared);
    EXPECT_EQ(r1->sharedMaterial(), shared);
    // The earlier copy is not brought back: the next read starts again from the shared material
    // and makes a new one.
    EXPECT_NE(r1->material(), shared);
    Lifecycle::DestroyAll();
}

TEST(MaterialTest, SortingLayersByName) {
    SortingLayer::SetLayers({"Back", "Default", "UI"});
    // An ID and a value are different things. Default has ID 0 although it stands second in the
    // list, while the value is the position: 0 for Back and 2 for UI.
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Back"), 0);
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("UI"), 2);
    const int ui = SortingLayer::NameToID("UI");
    EXPECT_EQ(SortingLayer::IDToName(ui), "UI");
    // An unknown name gives 0, which is also the ID of Default, so the result alone cannot reveal
    // a misspelt name.
    EXPECT_EQ(SortingLayer::NameToID("Typo"), 0);
    Lifecycle::DestroyAll();
    GameObject* go = GameObject::Create("R");
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetSortingLayerName("UI");
    EXPECT_EQ(r->sortingLayerID(), ui);
    EXPECT_EQ(r->sortingLayerName(), "UI");
    r->SetSortingLayerID(12345);
    // An ID that belongs to no layer reads back as Default.
    EXPECT_EQ(r->sortingLayerName(), "Default");
    Lifecycle::DestroyAll();
    // The table is static and would otherwise keep these three layers for later tests.
    SortingLayer::ResetForTests();
}

}  // namespace
}  // namespace engine
