/*
 * Checks the shipped content instead of test data: the sticker template must have its parts wired,
 * the nail plates must have points, and the names in the catalogue must lead to textures. A
 * failure here points to a content file as readily as to the code that loads it.
 */
#include <gtest/gtest.h>

#include "DecorTestScene.h"
#include "game/data/GameData.h"
#include "game/play/decor/StickerProxy.h"
#include "engine/core/Template.h"
#include "engine/paint/PaintDecal.h"

namespace decortest {
namespace {

// The game's own content: the layer templates and every image the catalogue names.
class DecorContentTest : public DecorTestScene {
public:
    void SetUp() override {
        DecorTestScene::SetUp();
        // Two roots are searched, the authored content and the generated one.
        Resources::SetRoots({LQ_CONTENT_DIR, LQ_GENERATED_CONTENT_DIR});
    }
};

TEST_F(DecorContentTest, StickerProxyTemplateCarriesItsDecalAndQuad) {
    auto tpl = Resources::Load<Template>("Prefab/Object/StickerProxy.prefab");
    ASSERT_TRUE(tpl);
    GameObject* go = InstantiateInactive(tpl);
    auto* proxy = go->GetComponent<StickerProxy>();
    ASSERT_NE(proxy, nullptr);
    ASSERT_TRUE(proxy->DecalPrefab);
    ASSERT_TRUE(proxy->Quad);
    EXPECT_TRUE(proxy->Quad->GetComponent<MeshFilter>()->sharedMesh());
    for (int plate = 1; plate <= 5; ++plate) {
        auto points = GameData::GetNailPoints(plate);
        ASSERT_TRUE(points) << plate;
        // Has to stop the test on failure, because front() on an empty list is undefined.
        ASSERT_FALSE(points->roots().empty());
        EXPECT_GT(points->roots().front().children.size(), 0u);
    }
}

TEST_F(DecorContentTest, EveryCatalogueStickerAndDecorationHasItsTexture) {
    std::ifstream in(std::string(LQ_CONTENT_DIR) + "/LocalData/Data.json");
    // A missing or broken file throws here, and `at` throws on a missing key, so both fail the
    // test.
    const auto j = nlohmann::json::parse(in);
    int count = 0;
    for (const auto& type : j.at("StickerTypes"))
        for (const auto& s : type.at("Stickers")) {
            EXPECT_TRUE(GameData::GetStickerTexture(s.at("Name").get<std::string>())) << s;
            ++count;
        }
    for (const auto& type : j.at("DecorationTypes"))
        for (const auto& d : type.at("Decorations")) {
            EXPECT_TRUE(GameData::GetDecorationTexture(d.at("Name").get<std::string>())) << d;
            ++count;
        }
    // With empty lists the loops would check nothing and still pass; the count rules that out.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace decortest
