/*
 * Parses one hand-written JSON template, instantiates it and checks that the level data arrives on
 * the live components. References in the JSON are a path plus a component name, and the test
 * follows them from the root's NailModel to the sponge and paper components on the child Steps,
 * then on to the layer below. Fields the JSON leaves out show which defaults survive loading.
 */
#include <gtest/gtest.h>

#include "game/data/GameDataTypes.h"
#include "game/data/NailModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"

namespace {

// A guided tool template carries its level data: the design, its step components and layers.
const char* kSpongeTool = R"({"root": {
  "name": "SpongeTool",
  "components": [{"type": "NailModel", "fields": {
      "MetaName": "RAINBOW1", "NailPlateNum": 3, "NailPlateName": "jiapian003",
      "Steps": "fix sponge sticker", "StepCount": 139,
      "SpongeModel": {"path": "Steps", "component": "SpongeModel"},
      "PaperModel": {"path": "Steps", "component": "PaperModel"}}}],
  "children": [{"name": "Steps", "components": [
      {"type": "SpongeModel", "fields": {"LayerImageName": "sponge_layer"}},
      {"type": "PaperModel", "fields": {"LayerCount": 1,
          "LayerArray": [{"path": "Steps/Layer", "component": "LayerModel"}]}}],
    "children": [{"name": "Layer", "components": [{"type": "LayerModel", "fields": {
        "LayerImageName": "paper", "LayerImageMaskName": "paper_mask",
        "LayerImagePaperName": "paper_sheet", "LayerImagePositionX": 12,
        "LayerImagePositionY": -4}}]}]}]
}})";

TEST(StepModelTemplateTest, ToolTemplateCarriesLevelData) {
    // The JSON names its component types as strings, so both sets of types are registered before
    // the template is used.
    engine::TypeRegistry::RegisterCoreTypes();
    RegisterGameDataTypes();
    auto tpl = engine::Template::Parse(kSpongeTool, "SpongeTool");
    ASSERT_TRUE(tpl);
    engine::GameObject* go = engine::Instantiate(tpl);
    ASSERT_NE(go, nullptr);
    auto* model = go->GetComponent<NailModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->MetaName, "RAINBOW1");
    EXPECT_EQ(model->StepCount, 139);
    EXPECT_EQ(model->NailPlateName, "jiapian003");
    // NailPlateNames is absent from the JSON, so this list comes from the component's own
    // defaults; index 4 is the fifth plate.
    EXPECT_EQ(model->NailPlateNames[4], "jiapian005");
    ASSERT_TRUE(model->SpongeModel);
    EXPECT_EQ(model->SpongeModel->LayerImageName, "sponge_layer");
    EXPECT_EQ(model->SpongeModel->Description, "SpongeModel");
    ASSERT_TRUE(model->PaperModel);
    LayerModel* layer = model->PaperModel->FirstLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LayerImageMaskName, "paper_mask");
    EXPECT_EQ(layer->LayerImagePaperName, "paper_sheet");
    EXPECT_EQ(layer->LayerImagePositionX, 12);
    EXPECT_EQ(layer->LayerImagePositionY, -4);
    // The template gives no PointModel reference, so the field stays empty while its two siblings
    // resolve.
    EXPECT_FALSE(model->PointModel);
    // With no layers at all, FirstLayer answers null instead of reading the front of an empty
    // list.
    EXPECT_EQ(NailComponentModel().FirstLayer(), nullptr);

    engine::Lifecycle::DestroyAll();
    engine::SceneManager::Reset();
}

}  // namespace
