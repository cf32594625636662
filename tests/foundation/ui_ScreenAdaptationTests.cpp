/*
 * Checks the helpers that fit, fade, search and remove interface objects. The adaptation tests set
 * the screen size before building the helper, because it reads the screen as its object becomes
 * active. The last test reuses one panel throughout, so its later index checks depend on the
 * children added earlier. Fades and delays are read after RunSeconds has let time pass.
 */
#include "ui_Fixture.h"

#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/GameUIUtils.h"
#include "foundation/ui/IOSAdaptorHelper.h"
#include "foundation/ui/ObjectDestroySelf.h"
#include "foundation/ui/TransitionUtil.h"

using namespace engine;

namespace ui_test {
namespace {

class ScreenAdaptationTest : public FoundationUiTest {
protected:
    // A rect of 100 x 40 whose helper scales by the screen class: 2 tall phone, 3 ordinary,
    // 4 tablet, 5 tall Android tablet.
    IOSAdaptorHelper* Make(AdaptorType type, bool androidIpad) {
        GameObject* go = GameObject::Create("Adapted");
        // The object stays inactive while the fields are filled, so the helper wakes with its
        // final values. The callers read the result without running a frame.
        go->SetActive(false);
        go->AddComponent<RectTransform>()->SetSizeDelta({100, 40});
        auto* h = go->AddComponent<IOSAdaptorHelper>();
        h->Type = type;
        h->IphoneXScale = 2;
        h->Iphone8Scale = 3;
        h->IpadScale = 4;
        h->AndroidIpadScale = 5;
        h->IpadOffset = {7, 8};
        h->AdaptorAndroidIpad = androidIpad;
        go->SetActive(true);
        return h;
    }
};

TEST_F(ScreenAdaptationTest, ScreenClassPicksTheValues) {
    struct Case {
        int w, h;
        bool androidIpad;
        float scale;
    };
    // Height over width is about 2.17, 1.33, 1.78, 1.6 and 1.6. The Android tablet flag matters
    // only in the 1.6 pair, giving 5 with it and 3 without; at 1.78 the screen stays ordinary even
    // with the flag.
    for (Case c :
         {Case{1080, 2340, false, 2}, Case{1536, 2048, false, 4}, Case{1080, 1920, true, 3},
          Case{1200, 1920, true, 5}, Case{1200, 1920, false, 3}}) {
        Screen::SetSize(c.w, c.h);
        IOSAdaptorHelper* h = Make(AdaptorType::Scale, c.androidIpad);
        EXPECT_EQ(h->transform()->localScale(), Vector3(c.scale, c.scale, c.scale))
            << c.w << "x" << c.h;
    }
    Screen::SetSize(1536, 2048);
    auto* rt = static_cast<RectTransform*>(Make(AdaptorType::Size, false)->transform());
    // The tablet scale of 4 goes into the size here, 100 x 4 by 40 x 4, and the tablet offset
    // becomes the position.
    EXPECT_EQ(rt->sizeDelta(), Vector2(400, 160));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(7, 8));
}

TEST_F(ScreenAdaptationTest, KeepSizeScaleKeepsTheDrawnSize) {
    IOSAdaptorHelper* h = Make(AdaptorType::KeepSizeScale, false);
    h->HandleAdaptor(0.5f, 0, 0);
    auto* rt = static_cast<RectTransform*>(h->transform());
    EXPECT_EQ(rt->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    // The size is divided by the scale, 100 / 0.5 = 200 and 40 / 0.5 = 80, so 200 x 0.5 still
    // draws 100.
    EXPECT_EQ(rt->sizeDelta(), Vector2(200, 80));
    h->OnlyY = true;
    h->HandleAdaptor(0.5f, 0, 0);
    EXPECT_EQ(rt->localScale(), Vector3(1, 0.5f, 1));
    // The second call starts from the original 100 x 40, not from 200 x 80; otherwise the height
    // would reach 160. With OnlyY the width and its scale go back to their first values.
    EXPECT_EQ(rt->sizeDelta(), Vector2(100, 80));
}

TEST_F(ScreenAdaptationTest, FadesHierarchyIndexAndTimedDestruction) {
    GameObject* panel = GameObject::Create("Panel");
    int done = 0;
    TransitionUtil::FadeOut(panel, [&done] { ++done; });
    RunSeconds(0.4f);
    // The panel was made without a CanvasGroup, so the fade adds one. Fading out stops at 0.2, not
    // at full transparency.
    EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 0.2f, 1e-4f);
    EXPECT_EQ(done, 1);
    TransitionUtil::FadeInto(panel, nullptr);
    // Fading in drops alpha to 0 at once, before a frame runs, and accepts an empty callback.
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.0f);
    RunSeconds(0.4f);
    EXPECT_NEAR(panel->GetComponent<CanvasGroup>()->alpha, 1.0f, 1e-4f);

    GameObject* first = GameObject::Create("Same", panel->transform());
    GameObject* mid = GameObject::Create("Mid", panel->transform());
    GameObject* second = GameObject::Create("Same", mid->transform());
    mid->SetActive(false);
    auto map = GameUIUtils::CollectAllGameObjects(panel);
    // Four objects but three names: Panel itself, Mid and Same. Inactive branches are searched
    // too, and the later object of a repeated name replaces the earlier one.
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map["Same"], second);
    EXPECT_NE(first, second);

    auto tpl = Template::Parse(R"({"root": {"name": "Row"}})", "Row");
    EXPECT_EQ(GameUIUtils::AddViewByPrefab(nullptr, panel, 0), nullptr);
    GameObject* row = GameUIUtils::AddViewByPrefab(tpl, panel, 0);
    // The panel already holds two children. Index 0 leaves the new row last, at 2, while index 1
    // below really becomes the sibling index.
    EXPECT_EQ(row->transform()->GetSiblingIndex(), 2);
    GameObject* top = GameUIUtils::AddViewByPrefab(tpl, panel, 1);
    EXPECT_EQ(top->transform()->GetSiblingIndex(), 1);

    GameObject* temp = GameObject::Create("Temp");
    temp->AddComponent<ObjectDestroySelf>()->delay = 0.5f;
    // The Ref turns empty when the object is destroyed, so it can be tested where a plain pointer
    // could not. The object is there at 0.3 s and gone by 0.7 s, with a delay of 0.5 s between.
    Ref<GameObject> ref = temp;
    RunSeconds(0.3f);
    EXPECT_TRUE(ref);
    RunSeconds(0.4f);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace ui_test
