// Sorting groups: their members draw as one unit at the group's place in the transparent order.
#include <gtest/gtest.h>

#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "raster_test_support.h"

namespace rastertest {
namespace {

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

class SortingGroupTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        auto tex = std::make_shared<Texture2D>(4, 4);
        tex->SetPixels32(std::vector<Color32>(16, kWhite));
        tex->Apply();
        sprite = Sprite::Create(tex, Rect{0, 0, 4, 4}, {0.5f, 0.5f}, 0.5f);  // 8 x 8 units
    }

    SpriteRenderer* Make(const char* name, Color c, Vector2 at, int order, Transform* parent) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition({at.x, at.y, 0});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->color = c;
        sr->SetSortingOrder(order);
        return sr;
    }

    std::shared_ptr<Sprite> sprite;
};

// A (green, order -10) and B (blue, order 10) in a group; R (red, order 5) outside. Pixel
// (5, 10) sees A and R only, (8, 5) A and B only, (11, 10) B and R only.
TEST_F(SortingGroupTest, MembersDrawAsOneUnitAtTheGroupsOrder) {
    GameObject* groupObject = GameObject::Create("Group");
    auto* group = groupObject->AddComponent<SortingGroup>();
    Make("A", Color::green, {-2, 0}, -10, groupObject->transform());
    Make("B", Color::blue, {2, 0}, 10, groupObject->transform());
    Make("R", Color::red, {0, 4}, 5, nullptr);

    struct Case {
        const char* name;
        bool groupOn;
        int groupOrder;
        Color32 aAndR, aAndB, bAndR;
    };
    const Case cases[] = {
        // The whole group below R, although B's own order is above R's.
        {"group below", true, 0, kRed, kBlue, kRed},
        // The whole group above R, although A's own order is below R's.
        {"group above", true, 10, kGreen, kBlue, kBlue},
        // Without it each draw sorts by its own order: R between A and B.
        {"group disabled", false, 0, kRed, kBlue, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        group->SetEnabled(c.groupOn);
        group->SetSortingOrder(c.groupOrder);
        camera->Render();
        EXPECT_EQ(Pixel(5, 10), c.aAndR);
        EXPECT_EQ(Pixel(8, 5), c.aAndB);
        EXPECT_EQ(Pixel(11, 10), c.bAndR);
    }
    // On an inactive object the group and its members are gone; R stays.
    group->SetEnabled(true);
    groupObject->SetActive(false);
    camera->Render();
    EXPECT_EQ(Pixel(5, 10), kRed);
    EXPECT_EQ(Pixel(8, 5), (Color32{0, 0, 0, 255}));
}

TEST_F(SortingGroupTest, NestedGroupsSortInsideTheOuterOneAndLayersStillComeFirst) {
    SortingLayer::SetLayers({"Default", "Front"});
    GameObject* outer = GameObject::Create("Outer");
    auto* outerGroup = outer->AddComponent<SortingGroup>();
    GameObject* inner = GameObject::Create("Inner", outer->transform());
    auto* innerGroup = inner->AddComponent<SortingGroup>();
    innerGroup->SetSortingOrder(5);
    // C is inside the inner group with a very low order, D beside it in the outer group.
    Make("C", Color::green, {0, 0}, -100, inner->transform());
    SpriteRenderer* d = Make("D", Color::blue, {0, 0}, 3, outer->transform());
    SpriteRenderer* r = Make("R", Color::red, {0, 0}, 50, nullptr);
    camera->Render();
    EXPECT_EQ(Pixel(8, 8), kRed);  // the outer group (0) is below R (50)
    r->SetSortingOrder(-50);
    camera->Render();
    EXPECT_EQ(Pixel(8, 8), kGreen);  // inner unit (5) above D (3)
    innerGroup->SetSortingOrder(2);
    camera->Render();
    EXPECT_EQ(Pixel(8, 8), kBlue);
    // A later sorting layer on the outer group beats R's order; on D it only counts inside.
    r->SetSortingOrder(1000);
    outerGroup->SetSortingLayerName("Front");
    camera->Render();
    EXPECT_EQ(Pixel(8, 8), kBlue);
    d->SetSortingLayerName("Front");
    innerGroup->SetSortingLayerName("Front");
    innerGroup->SetSortingOrder(4);
    camera->Render();
    EXPECT_EQ(Pixel(8, 8), kGreen);
}

}  // namespace
}  // namespace rastertest
