/*
 * Builds selection lists from an inline template, fills them with game data items and checks which
 * entry ends up selected, locked or drawn with an icon. The template wires each entry's Button to
 * OnBtnClick, so a simulated press takes the same path as a player's tap. Choices come back
 * through a callback into picked, while a replaced ad hook records each requested video and keeps
 * its completion callback until a test answers it. Ad mode, remote config and the free-design
 * game's unlock list are global, so they are reset around each test, and between the rows of the
 * table-driven one.
 */
#include "ScreensFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/ui/DialogForm.h"
#include "game/data/UserData.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/screens/CommonSelectWidget.h"
#include "game/play/screens/SelectItemKinds.h"
#include "state/Global.h"
#include "state/ReleaseModeTool.h"

using namespace engine;

namespace screenstest {
namespace {

// A titled list whose entries are of kind `entryType`.
std::string ListTemplate(const std::string& entryType) {
    // The raw string is broken twice to insert entryType: as the entry's component type, and as
    // the component its Button's onClick calls. Both must name the same class or the press would
    // not reach the entry. "Entry" sits beside the Scroll node, not under Content, and starts
    // inactive, so counting Content's children never counts the prototype itself.
    return R"({"root": {"name": "List", "components": [{"type": "RectTransform"},
        {"type": "CommonSelectWidget", "fields": {"ScrollRect": {"path": "Scroll", "component": "ScrollRect"},
          "ItemPrefab": "Entry", "TitleText": {"path": "Title", "component": "Text"}}}],
      "children": [
        {"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
        {"name": "Scroll", "components": [{"type": "RectTransform"},
          {"type": "ScrollRect", "fields": {"content": {"path": "Scroll/Content", "component": "RectTransform"}}}],
          "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]},
        {"name": "Entry", "active": false, "components": [{"type": "RectTransform"},
          {"type": ")" +
           entryType + R"(", "fields": {"Icon": {"path": "Entry/Icon", "component": "Image"},
            "AD": "Entry/AD", "Select": "Entry/Select",
            "Body": {"path": "Entry/Body", "component": "RectTransform"},
            "Icon2": {"path": "Entry/Icon2", "component": "RawImage"},
            "NameText": {"path": "Entry/Name", "component": "Text"}, "m_CurrentRewardPlace": 7}},
          {"type": "Button", "fields": {"onClick": [{"target": "Entry", "component": ")" +
           entryType + R"(", "operation": "OnBtnClick"}]}}],
          "children": [
            {"name": "Body", "components": [{"type": "RectTransform"}]},
            {"name": "Icon", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
            {"name": "Icon2", "components": [{"type": "RectTransform"}, {"type": "RawImage"}]},
            {"name": "AD", "components": [{"type": "RectTransform"}]},
            {"name": "Select", "active": false, "components": [{"type": "RectTransform"}]},
            {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}})";
}

template <class T>
std::shared_ptr<T> Item(int order, const std::string& name, const std::string& state = "free") {
    // T needs Order, Name and State members. The tests use the state "ad" for a locked item and
    // the default "free" for an open one.
    auto item = std::make_shared<T>();
    item->Order = order;
    item->Name = name;
    item->State = state;
    return item;
}

class PickerTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        InstallAds();
    }
    // Kept apart from SetUp because the table-driven test calls it again after each Restart. The
    // hook plays nothing: it stores the place and the callback, so a video stays unfinished until
    // the test calls pendingVideo with true or false.
    void InstallAds() {
        ReleaseModeTool::ResetForTests();
        ScreensHooks::startPlayRewarded = [this](CommonEnum::REWARDED_PLACE place,
                                                 std::function<void(bool)> done) {
            places.push_back(place);
            pendingVideo = std::move(done);
        };
        GameContoller::freeModeGame().baseResList.clear();
    }
    // The globals are put back before the base fixture shuts down, so a remote config or release
    // mode set by one test does not reach the next.
    void TearDown() override {
        ReleaseModeTool::ResetForTests();
        GameContoller::freeModeGame().baseResList.clear();
        Global::ResetForTests();
        ScreensTest::TearDown();
    }
    // Each call parses and instantiates its own template, so one test can hold two lists with
    // different entry kinds. The result is null if nothing could be instantiated.
    CommonSelectWidget* MakeList(const std::string& entryType = "SquareSelectItem") {
        auto tpl = Template::Parse(ListTemplate(entryType), "List");
        EXPECT_NE(tpl, nullptr);
        GameObject* go = Instantiate(tpl);
        return go ? go->GetComponent<CommonSelectWidget>() : nullptr;
    }
    // Entries come back in child order, which is what the ordering checks rely on. The pointers
    // are raw and belong to the current fill, so call this again after SetSelectData.
    static std::vector<CommonSelectItem*> Entries(CommonSelectWidget* list) {
        std::vector<CommonSelectItem*> out;
        Transform* c = list->ScrollRect->content.Get();
        for (int i = 0; i < c->childCount(); ++i)
            out.push_back(c->GetChild(i)->gameObject()->GetComponent<CommonSelectItem>());
        return out;
    }
    static void Click(CommonSelectItem* e) { e->GetComponent<Button>()->Press(); }

    std::vector<CommonEnum::REWARDED_PLACE> places;
    // Set only when a video is requested; calling it while it is empty would throw
    // std::bad_function_call.
    std::function<void(bool)> pendingVideo;
    // The items the free-design game unlocked by video in this step.
    static const std::vector<std::shared_ptr<GameData::BaseRes>>& Unlocked() {
        return GameContoller::freeModeGame().baseResList;
    }
    // Names passed to the selection callback, in the order they were reported.
    std::vector<std::string> picked;
};

// Entries in ascending Order (the list given keeps its own order); the automatic choice selects
// the lowest at once and reports it even when it is locked; one selection at a time.
TEST_F(PickerTest, FillsInOrderAutoSelectsAndKeepsOneSelection) {
    std::vector<std::shared_ptr<GameData::PaperMask>> masks = {
        Item<GameData::PaperMask>(3, "c"), Item<GameData::PaperMask>(1, "a", "ad"),
        Item<GameData::PaperMask>(2, "b")};
    CommonSelectWidget* list = MakeList();
    ASSERT_NE(list, nullptr);
    // The final true asks for the automatic choice. Orders 3, 1, 2 belong to c, a, b, so the
    // entries read a, b, c and "a" is picked although its state is "ad".
    list->SetSelectData(
        "Choose", &masks,
        [this](const std::shared_ptr<GameData::BaseRes>& r) { picked.push_back(r->Name); }, true);
    EXPECT_EQ(list->TitleText->text(), "Choose");
    EXPECT_EQ(masks[0]->Name, "c");
    auto entries = Entries(list);
    ASSERT_EQ(entries.size(), 3u);
    std::vector<std::string> names;
    for (auto* e : entries) names.push_back(e->baseRes->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(picked, std::vector<std::string>{"a"});
    auto* a = static_cast<SquareSelectItem*>(entries[0]);
    EXPECT_NEAR(a->Body->localScale().x, 1.1f, 1e-4f);  // at once
    EXPECT_TRUE(a->AD->activeSelf());                   // still locked
    // The automatic choice of a locked entry must not request a video; only a click may do that.
    EXPECT_TRUE(places.empty());

    Click(entries[1]);
    Click(entries[1]);  // already selected: nothing new
    EXPECT_EQ(picked, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(entries[1]->Select->activeSelf());
    EXPECT_FALSE(entries[0]->Select->activeSelf());
    // Unlike the automatic choice, a click changes the scale over time, so the test waits before
    // expecting 1.0 on the old entry and 1.1 on the new one.
    Advance(0.35f);
    EXPECT_NEAR(a->Body->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(static_cast<SquareSelectItem*>(entries[1])->Body->localScale().x, 1.1f, 1e-3f);

    // A refill replaces the entries; a null list empties it, quietly.
    list->SetSelectData<GameData::PaperMask>("Other", nullptr, nullptr, false);
    // The type had to be spelled out in the call above because T cannot be deduced from nullptr. A
    // frame runs before the old entries are counted as gone, and the title stays "Choose" even
    // though "Other" was passed.
    Frames(1);
    EXPECT_TRUE(Entries(list).empty());
    EXPECT_EQ(list->TitleText->text(), "Choose");
    EXPECT_TRUE(errors.empty());
}

// A locked entry: the unlock dialog first when the prompt switch (by mode) is on; a rewarded
// video unlocks, selects and reports it; an unrewarded one or a closed dialog changes nothing.
TEST_F(PickerTest, LockedEntryUnlocksOnlyAfterARewardedVideo) {
    // review selects release mode, prompt is the switch for that mode, confirm matters only when a
    // dialog appears, and rewarded only when a video plays.
    struct Case {
        bool review, prompt, confirm, rewarded;
    };
    const Case cases[] = {
        {false, false, false, true}, {false, false, false, false}, {false, true, true, true},
        {false, true, false, false}, {true, true, true, true},     {true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.review << c.prompt << c.confirm << c.rewarded);
        QorSwitcherConfig config;
        // Only the flag belonging to the current mode is ever turned on. For the row true, true,
        // true, true the first flag is false and the second true, so code reading the wrong one
        // would show no dialog and fail the check below.
        config.showRewardedPrompt = !c.review && c.prompt;
        config.releaseModeShowRewardedPrompt = c.review && c.prompt;
        Global::SetRemoteConfig(config);
        ReleaseModeTool::SetReleaseModeForTests(c.review);
        std::vector<std::shared_ptr<GameData::SvgShape>> shapes = {
            Item<GameData::SvgShape>(1, "free"), Item<GameData::SvgShape>(2, "locked", "ad")};
        CommonSelectWidget* list = MakeList("CircleSelectItem");
        list->SetSelectData(
            "Shapes", &shapes,
            [this](const std::shared_ptr<GameData::BaseRes>& r) { picked.push_back(r->Name); },
            false);
        CommonSelectItem* locked = Entries(list)[1];
        ASSERT_TRUE(locked->AD->activeSelf());
        Click(locked);
        auto* dialog = ViewController::GetView<ZanCommon::DialogForm>("UnlockItemForm");
        EXPECT_EQ(dialog != nullptr, c.prompt);
        if (dialog) {
            EXPECT_EQ(dialog->m_txt_Message->text(), "Watch a video to unlock item");
            c.confirm ? dialog->OnConfirmButtonClick() : dialog->OnCloseButtonClick();
        }
        // A video plays when there is no prompt or the prompt is confirmed. Row four (prompt on,
        // closed) gives false, so no place may be recorded and pendingVideo is left alone. The
        // ASSERT also guards the places[0] read.
        const bool played = !c.prompt || c.confirm;
        ASSERT_EQ(places.size(), played ? 1u : 0u);
        if (played) {
            EXPECT_EQ(places[0], CommonEnum::REWARDED_PLACE::UnlockNozzle);  // the template's place
            pendingVideo(c.rewarded);
        }
        // Both conditions are needed. Row two plays a video without a reward, so the AD mark
        // stays, picked is empty and nothing joins the unlock list.
        const bool open = played && c.rewarded;
        EXPECT_EQ(locked->AD->activeSelf(), !open);
        EXPECT_EQ(picked, open ? std::vector<std::string>{"locked"} : std::vector<std::string>{});
        EXPECT_EQ(Unlocked().size(), open ? 1u : 0u);
        // The unlock holds for this entry only: a refill shows the item locked again.
        if (open) {
            list->SetSelectData("Shapes", &shapes, nullptr, false);
            EXPECT_TRUE(Entries(list)[1]->AD->activeSelf());
        }
        // Rows expect exact sizes of 0 or 1, so everything recorded is emptied before the next
        // one, and the ad hook and release mode are set up afresh after the restart.
        Restart();
        places.clear();
        picked.clear();
        GameContoller::freeModeGame().baseResList.clear();
        InstallAds();
    }
}

// Icons: an item without one shows its name; plain colours show the shared "pt00" texture
// tinted by the colour's name (base maps) or its own colour (pattern colours).
TEST_F(PickerTest, EntriesShowIconOrNameAndTintedColours) {
    auto white = std::make_shared<Texture2D>(4, 4);
    // The string is built from an iterator range because PNG data contains zero bytes, which would
    // end a C string early.
    Write("GameRes/NailMap/Normal/pt00.png", [&] {
        auto png = white->EncodeToPNG();
        return std::string(png.begin(), png.end());
    }());
    // Only "pt02" has a dictionary colour. The pattern item "custom" is absent from it, so its
    // tint has to come from ColorString.
    GameData::Instance().BindData(std::string(R"({"ColorNameDictionary": {"pt02": "#E8505B"}})"));
    std::vector<std::shared_ptr<GameData::BaseRes>> colours;
    auto map = Item<GameData::BaseMap>(1, "pt02");
    auto pattern = Item<GameData::PatternColor>(2, "custom");
    pattern->ColorString = "#2E86AB";
    // The vector holds base pointers, so two different item kinds share one list and are both
    // shown by BaseMapSelectItem.
    colours = {map, pattern};
    CommonSelectWidget* list = MakeList("BaseMapSelectItem");
    list->SetSelectData("Colours", &colours, nullptr, false);
    auto entries = Entries(list);
    ASSERT_EQ(entries.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        auto* e = static_cast<BaseMapSelectItem*>(entries[i]);
        ASSERT_NE(e->Icon2->texture(), nullptr) << i << (errors.empty() ? "" : errors.back());
        EXPECT_FALSE(e->NameText->gameObject()->activeSelf());
    }
    const Color c0 = entries[0]->GetComponent<BaseMapSelectItem>()->Icon2->color();
    // 0xE8 is 232, so red should be about 0.910, and 0x50 is 80, so green about 0.314. The 0.01
    // tolerance is roughly 2.5 steps of an 8-bit channel.
    EXPECT_NEAR(c0.r, 0xE8 / 255.0f, 0.01f);
    EXPECT_NEAR(c0.g, 0x50 / 255.0f, 0.01f);
    const Color c1 = static_cast<BaseMapSelectItem*>(entries[1])->Icon2->color();
    // The blue byte of #2E86AB is 171, about 0.671; pt02's blue is 0x5B, about 0.357, so a
    // mixed-up tint would fail here.
    EXPECT_NEAR(c1.b, 0xAB / 255.0f, 0.01f);

    std::vector<std::shared_ptr<GameData::Graffiti>> pens = {
        Item<GameData::Graffiti>(1, "no_icon")};
    CommonSelectWidget* plain = MakeList("MoveSelectItem");
    plain->SetSelectData("Pens", &pens, nullptr, false);
    auto* pen = static_cast<MoveSelectItem*>(Entries(plain)[0]);
    EXPECT_TRUE(pen->NameText->gameObject()->activeSelf());
    EXPECT_EQ(pen->NameText->text(), "no_icon");
}

}  // namespace
}  // namespace screenstest
