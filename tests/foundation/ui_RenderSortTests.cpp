/*
 * Checks how drawing orders pass from one object to others. A follower keeps a SortingGroup at its
 * target's order plus an offset, while an effect-depth root hands out rising numbers to the
 * renderers and groups below it. The follower tests change a target, run a frame and only then
 * read the group, because the frame carries the change across. The numbering test calls the depth
 * component directly and needs no frame.
 */
#include "ui_Fixture.h"

#include "engine/core/Template.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/RenderSortComponent.h"
#include "foundation/ui/UIEffectDepth.h"

using namespace engine;

namespace ui_test {
namespace {

class RenderSortTest : public FoundationUiTest {};

// One template: a canvas (order 5) holding a sprite (order 20) and an effect-depth root (order 30),
// and three followers, one per kind of target, each 2 above it.
TEST_F(RenderSortTest, FollowersKeepTheirGroupAnOffsetAboveEachKindOfTarget) {
    // The kinds 1, 3 and 4 select canvas, renderer and effect depth. OverCanvas names Sprite as
    // its target, which has no canvas of its own, so its order has to come from the canvas on
    // Screen. OverSprite starts with a group at -3, a value that cannot be mistaken for a followed
    // one.
    auto tpl = Template::Parse(R"({"root": {"name": "Screen", "components": [
        {"type": "RectTransform"}, {"type": "Canvas", "fields": {"sortingOrder": 5}}],
      "children": [
        {"name": "Sprite", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 20}}]},
        {"name": "Depth", "components": [{"type": "UIEffectDepth", "fields": {"order": 30}}],
         "children": [{"name": "Fx", "components": [{"type": "SpriteRenderer"}]}]},
        {"name": "OverCanvas", "components": [{"type": "RenderSortComponent",
          "fields": {"targetRenderType": 1, "target": "Sprite", "offset": 2}}]},
        {"name": "OverSprite", "components": [{"type": "SortingGroup", "fields": {"sortingOrder": -3}},
          {"type": "RenderSortComponent",
           "fields": {"targetRenderType": 3, "target": "Sprite", "offset": 2}}]},
        {"name": "OverDepth", "components": [{"type": "RenderSortComponent",
          "fields": {"targetRenderType": 4, "target": "Depth", "offset": 2}}]}]}})",
                               "Screen");
    ASSERT_TRUE(tpl);
    GameObject* screen = Instantiate(tpl);
    ASSERT_TRUE(screen);
    auto follower = [&](const char* name) {
        return screen->transform()->Find(name)->gameObject()->GetComponent<RenderSortComponent>();
    };
    auto* depth = screen->transform()->Find("Depth")->gameObject()->GetComponent<UIEffectDepth>();
    depth->SetDepth();  // hands out 31: the last order is 31
    host->RunFrame();
    struct Expect {
        const char* name;
        int order;
    };
    // 5 + 2 = 7 for the canvas and 20 + 2 = 22 for the sprite. OverDepth gets 31 + 2 = 33, counted
    // from the last order handed out; counting from the base order of 30 would give 32.
    for (Expect e : {Expect{"OverCanvas", 7}, {"OverSprite", 22}, {"OverDepth", 33}}) {
        RenderSortComponent* f = follower(e.name);
        ASSERT_TRUE(f && f->sortingGroup()) << e.name;
        EXPECT_EQ(f->sortingGroup()->sortingOrder(), e.order) << e.name;
    }
    // The follower took the group already there instead of adding a second one.
    EXPECT_EQ(
        screen->transform()->Find("OverSprite")->gameObject()->GetComponents<SortingGroup>().size(),
        1u);

    // Later changes are followed on the next frame.
    screen->GetComponent<Canvas>()->sortingOrder = 9;
    screen->transform()
        ->Find("Sprite")
        ->gameObject()
        ->GetComponent<SpriteRenderer>()
        ->SetSortingOrder(0);
    host->RunFrame();
    // 9 + 2 = 11 for the canvas and 0 + 2 = 2 for the sprite, so a follower moves down as well as
    // up.
    EXPECT_EQ(follower("OverCanvas")->sortingGroup()->sortingOrder(), 11);
    EXPECT_EQ(follower("OverSprite")->sortingGroup()->sortingOrder(), 2);

    // Set directly: a new canvas and offset.
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<RectTransform>();
    auto* otherCanvas = other->AddComponent<Canvas>();
    otherCanvas->sortingOrder = 100;
    // Replaces target and offset together: 100 - 1 = 99. A negative offset puts the follower below
    // its target.
    follower("OverCanvas")->SetSortingOrder(otherCanvas, -1);
    host->RunFrame();
    EXPECT_EQ(follower("OverCanvas")->sortingGroup()->sortingOrder(), 99);
}

TEST_F(RenderSortTest, AFollowerWithoutATargetWarnsAndLeavesItsGroupAlone) {
    GameObject* go = GameObject::Create("Lonely");
    auto* f = go->AddComponent<RenderSortComponent>();
    f->targetRenderType = RenderSortType::Renderer;
    host->RunFrame();
    // No group was added here, so the follower makes its own even when it has nothing to follow.
    ASSERT_TRUE(f->sortingGroup());
    EXPECT_EQ(f->sortingGroup()->sortingOrder(), 0);
    EXPECT_TRUE(Logged("no target to follow", LogLevel::Warning));
}

TEST_F(RenderSortTest, EffectDepthNumbersRendererThenSortingGroupThenTheChildBelow) {
    GameObject* root = GameObject::Create("Effects");
    auto* depth = root->AddComponent<UIEffectDepth>();
    depth->order = 10;
    GameObject* child = GameObject::Create("Child", root->transform());
    auto* childRenderer = child->AddComponent<SpriteRenderer>();
    // The child carries a renderer and a group, and each takes a number of its own.
    auto* group = child->AddComponent<SortingGroup>();
    auto* grandChild =
        GameObject::Create("Grandchild", child->transform())->AddComponent<SpriteRenderer>();
    depth->SetDepth();
    // The base order itself is not handed out: from 10 the first number is 11, and the grandchild
    // comes after both components of its parent.
    EXPECT_EQ(childRenderer->sortingOrder(), 11);
    EXPECT_EQ(group->sortingOrder(), 12);
    EXPECT_EQ(grandChild->sortingOrder(), 13);
    depth->same = true;
    // The base order is still 10, and a plain SetDepth does nothing while it is unchanged, so the
    // new `same` value needs the forced call. With `same` set, everything below the root gets
    // exactly 10.
    depth->SetDepthForce();
    EXPECT_EQ(childRenderer->sortingOrder(), 10);
    EXPECT_EQ(group->sortingOrder(), 10);
    EXPECT_EQ(grandChild->sortingOrder(), 10);
}

}  // namespace
}  // namespace ui_test
