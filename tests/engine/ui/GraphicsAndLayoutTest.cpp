/*
 * Exercises the UI components from the outside: each test builds a canvas, by fixture helpers or
 * from a JSON template, drives it by hand and compares the outcome with figures worked out from
 * the sizes it chose. Filled images are measured by the area of their mesh, layout groups after a
 * forced canvas update, button tints by stepping time, and toggles, bindings and triggers by taps
 * sent through an event system. The expected positions rest on the canvas centre being at (540,
 * 960), which is where a rect placed at {0, 0} has its middle.
 */
#include <cmath>

#include "UiFixture.h"

#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::test {
namespace {

// Sums half the cross product of two edges per triangle. The absolute value makes winding
// irrelevant, so clockwise and anticlockwise fills measure alike. Overlapping triangles count
// twice, so a mesh that covers a spot more than once comes out too large. For (0, 0), (100, 0),
// (0, 100) the result is 100 * 100 * 0.5 = 5000.
float MeshArea(const UiMesh& m) {
    float area = 0;
    // Adding 2 to i, rather than taking 2 from the unsigned size, keeps an empty mesh from
    // wrapping round: with no indices the loop is skipped and the area is 0.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vector3 a = m.vertices[m.indices[i]].position,
                      b = m.vertices[m.indices[i + 1]].position,
                      c = m.vertices[m.indices[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// One row of the fill table. What origin stands for depends on the method: 0 is the bottom for
// Radial360, while 1 is the right for Horizontal.
struct FillCase {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float expectedShare;  // of a square
};

TEST_F(UiTest, FilledImagesCoverTheirShareOfTheRect) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* img = MakeImage("Fill", canvas->transform(), {0, 0}, {100, 100});
    img->type = Image::Type::Filled;
    // In most radial rows the cut runs along an edge or a diagonal of a quarter, so share equals
    // amount. The last row is different: a quarter of 90 degrees is 22.5, which leaves a triangle
    // with sides 100 and 100 * tan(22.5) = 41.4, an area of 2071 out of 10000, so 0.207 and not
    // 0.25.
    const FillCase cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.3f, 0.3f},
        {Image::FillMethod::Vertical, 1, true, 0.8f, 0.8f},
        {Image::FillMethod::Radial90, 0, true, 0.5f, 0.5f},
        {Image::FillMethod::Radial90, 2, false, 1.0f, 1.0f},
        {Image::FillMethod::Radial180, 0, true, 0.5f, 0.5f},
        {Image::FillMethod::Radial180, 3, false, 0.25f, 0.25f},
        {Image::FillMethod::Radial360, 0, true, 0.25f, 0.25f},
        {Image::FillMethod::Radial360, 2, false, 0.125f, 0.125f},
        {Image::FillMethod::Radial360, 1, true, 0.75f, 0.75f},
        {Image::FillMethod::Radial360, 3, true, 1.0f, 1.0f},
        {Image::FillMethod::Radial360, 0, true, 0.0f, 0.0f},
        // Within a quarter the cut runs through the quarter's diagonal at half its share.
        {Image::FillMethod::Radial90, 1, true, 0.25f, 0.5f * std::tan(22.5f * 3.14159265f / 180)},
    };
    // One mesh serves every case, so OnPopulateMesh has to replace the old contents. The row with
    // amount 0 comes right after one with amount 1 and must still measure 0.
    UiMesh mesh;
    for (const FillCase& c : cases) {
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillClockwise = c.clockwise;
        img->SetFillAmount(c.amount);
        img->OnPopulateMesh(mesh);
        // The rect is 100 by 100, so dividing by 10000 turns an area into a share. The tolerance
        // allows 10 square units.
        EXPECT_NEAR(MeshArea(mesh) / 10000.0f, c.expectedShare, 1e-3f)
            << "method " << int(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
    // Clockwise from the bottom, a quarter is the bottom-left quadrant.
    img->fillMethod = Image::FillMethod::Radial360;
    img->fillOrigin = 0;
    img->fillClockwise = true;
    img->SetFillAmount(0.25f);
    img->OnPopulateMesh(mesh);
    // Vertex positions are relative to the rect's centre and run from -50 to 50, so nothing in the
    // bottom-left quadrant lies above 0 on either axis.
    for (const UiVertex& v : mesh.vertices) {
        EXPECT_LE(v.position.x, 1e-3f);
        EXPECT_LE(v.position.y, 1e-3f);
    }
    // Horizontal from the right keeps the right part.
    img->fillMethod = Image::FillMethod::Horizontal;
    // A quarter of the width is 25, so the part kept runs from x = 25 to x = 50.
    img->fillOrigin = 1;
    img->SetFillAmount(0.25f);
    img->OnPopulateMesh(mesh);
    for (const UiVertex& v : mesh.vertices) EXPECT_GE(v.position.x, 25 - 1e-3f);
    // Fill amounts are clamped.
    img->SetFillAmount(3);
    EXPECT_EQ(img->fillAmount(), 1.0f);
}

TEST_F(UiTest, LayoutGroupsPlaceAndSizeChildren) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* row = MakeRect("Row", canvas->transform(), {0, 0}, {620, 100});
    auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
    // The first two values come off the width and the last two off the height: 620 - 20 = 600 and
    // 100 - 10 = 90.
    h->padding = {10, 10, 5, 5};
    h->spacing = 20;
    // Controlling both sizes lets the group override the 10 x 10 the children are created with.
    h->childControlWidth = h->childControlHeight = true;
    h->childForceExpandWidth = true;
    RectTransform* kids[3];
    for (int i = 0; i < 3; ++i) kids[i] = MakeRect("Kid", row, {0, 0}, {10, 10});
    kids[1]->gameObject()->AddComponent<LayoutElement>()->preferredWidthValue = 100;
    // The rects are read only after this call, since it runs the layout that the properties above
    // describe.
    Canvas::ForceUpdateCanvases();
    // 600 wide inside, 40 in gaps: past the 100 the middle child wants, the rest is shared alike.
    const float share = (560 - 100) / 3.0f;
    // The share is 460 / 3 = 153.33, so the middle child gets 253.33 and the three add up to 560.
    EXPECT_NEAR(kids[0]->rect().width, share, 0.01f);
    EXPECT_NEAR(kids[1]->rect().width, 100 + share, 0.01f);
    EXPECT_NEAR(kids[2]->rect().width, share, 0.01f);
    EXPECT_NEAR(kids[0]->rect().height, 90, 0.01f);
    const auto k0 = kids[0]->GetWorldCorners(), k2 = kids[2]->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right. The row spans x = 230 to 850, and
    // the padding brings the outer children to 240 and 840.
    EXPECT_NEAR(k0[0].x, 540 - 310 + 10, 0.01f);
    EXPECT_NEAR(k2[2].x, 540 + 310 - 10, 0.01f);

    // A vertical list fitted to its children.
    RectTransform* col = MakeRect("Column", canvas->transform(), {0, 0}, {200, 10});
    auto* v = col->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    v->childForceExpandHeight = false;
    // The fitter grows the column from 10 to the height its items and gaps need, 200 + 30 = 230.
    col->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) MakeRect("Item", col, {0, 0}, {200, 50});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(col->rect().height, 4 * 50 + 3 * 10, 0.01f);
    // A height of 230 about a centred pivot puts the top at 115. The first item's centre is 25
    // below that and the fourth three steps of 60 further down, at -90.
    EXPECT_NEAR(col->GetChild(3)->gameObject()->transform()->localPosition().y, 115 - 25 - 180,
                0.01f);

    // A grid of five in two columns from the top left.
    RectTransform* gridRt = MakeRect("Grid", canvas->transform(), {0, 0}, {300, 400});
    auto* grid = gridRt->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {10, 20};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 2;
    RectTransform* cells[5];
    // The cells start at 1 x 1, so the size checked below can only come from cellSize.
    for (auto& c : cells) c = MakeRect("Cell", gridRt, {0, 0}, {1, 1});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cells[4]->rect().size(), (Vector2{100, 80}));
    const auto c1 = cells[1]->GetWorldCorners(), c4 = cells[4]->GetWorldCorners();
    // The grid's left edge is 540 - 150 = 390; one cell of 100 and a gap of 10 put the second
    // column at 500.
    EXPECT_NEAR(c1[0].x, 540 - 150 + 110, 0.01f);  // second column
    EXPECT_NEAR(c4[1].y, 960 + 200 - 200, 0.01f);  // third row's top: two rows of 80 + 20 down
    // Five cells in two columns make three rows, so 240 + 40 = 280. The figure follows from the
    // content and not from the rect's height of 400.
    EXPECT_NEAR(grid->preferredHeight(), 3 * 80 + 2 * 20, 0.01f);
}

TEST_F(UiTest, ButtonTintFadesToThePressedAndDisabledColours) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* img = MakeImage("Button", canvas->transform(), {0, 0}, {200, 200});
    Button* b = img->gameObject()->AddComponent<Button>();
    b->colors.fadeDuration = 0.1f;
    EXPECT_EQ(img->tintColor().r, 1.0f);
    EventSystem* es = MakeEventSystem();
    // The press is not released yet, so the button stays in its pressed state while the frames
    // below run.
    es->Process({{0, {540, 960}, EventSystem::Phase::Began}});
    // The frame's time step is set before Update, which advances the fade by it: 0.05 of 0.1
    // seconds is about half way, hence a tint strictly between the two colours.
    Time::BeginFrame(0.05f);
    Lifecycle::Update();
    const float half = img->tintColor().r;
    EXPECT_LT(half, 1.0f);
    EXPECT_GT(half, b->colors.pressedColor.r);
    // Three more frames bring the total to 0.2 seconds, twice the fade, so the tint must also stop
    // at its target instead of running past it.
    for (int i = 0; i < 3; ++i) {
        Time::BeginFrame(0.05f);
        Lifecycle::Update();
    }
    EXPECT_NEAR(img->tintColor().r, b->colors.pressedColor.r, 1e-5f);
    // Disabled (through a group too) shows the disabled colour.
    es->Process({{0, {540, 960}, EventSystem::Phase::Ended}});
    // The group sits on the canvas and not on the button, so the button has to pick the state up
    // from an ancestor.
    canvas->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    for (int i = 0; i < 4; ++i) {
        Time::BeginFrame(0.05f);
        Lifecycle::Update();
    }
    EXPECT_NEAR(img->tintColor().a, b->colors.disabledColor.a, 1e-5f);
}

TEST_F(UiTest, TogglesInAGroupKeepOneOn) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    Toggle* t[3];
    std::vector<std::pair<int, bool>> changes;
    for (int i = 0; i < 3; ++i) {
        // The toggles sit at x = -200, 0 and 200 from the centre, so a tap at 540 + 200 lands on
        // the third one.
        t[i] = MakeImage("T", canvas->transform(), {float(i) * 200 - 200, 0}, {100, 100})
                   ->gameObject()
                   ->AddComponent<Toggle>();
        // The starting state is set silently and before the listener is added, so changes records
        // only what the taps cause.
        t[i]->SetIsOnWithoutNotify(i == 0);
        t[i]->SetGroup(group);
        t[i]->onValueChanged.AddListener([&changes, i](bool on) { changes.push_back({i, on}); });
    }
    EventSystem* es = MakeEventSystem();
    Tap(es, {540 + 200, 960});
    EXPECT_FALSE(t[0]->isOn());
    EXPECT_TRUE(t[2]->isOn());
    // The order matters here: the toggle that goes off reports before the one that comes on.
    EXPECT_EQ(changes, (std::vector<std::pair<int, bool>>{{0, false}, {2, true}}));
    // The last one on cannot be switched off by a click.
    Tap(es, {540 + 200, 960});
    EXPECT_TRUE(t[2]->isOn());
    group->allowSwitchOff = true;
    Tap(es, {540 + 200, 960});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiTest, TemplatesDescribeCanvasesImagesTextsAndButtonBindings) {
    // Enum fields are given as numbers: Image type 3 must read back as Filled and alignment 4 as
    // MiddleCenter. The binding's target is a path from the dialog's root, so it says Ok/Label
    // although the button itself is on Ok.
    const char* json = R"({"root": {
        "name": "Dialog",
        "components": [
            {"type": "RectTransform"},
            {"type": "Canvas", "fields": {"sortingOrder": 7, "sortingLayerName": "Default"}},
            {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "referenceResolution": [1080, 1920]}},
            {"type": "GraphicRaycaster"},
            {"type": "CanvasGroup", "fields": {"alpha": 0.5}}],
        "children": [
            {"name": "Ok", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [300, 120], "anchoredPosition": [0, -200]}},
                {"type": "Image", "fields": {"color": "#FF000080", "type": 3, "fillAmount": 0.5}},
                {"type": "Button", "fields": {"onClick": [
                    {"target": "Ok/Label", "component": "Text", "operation": "SetText", "arg": "pressed"}]}}],
             "children": [
                {"name": "Label", "components": [
                    {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                    {"type": "Text", "fields": {"text": "OK", "fontSize": 40, "alignment": 4}}]}]}]}})";
    auto tpl = Template::Parse(json, "Dialog");
    ASSERT_NE(tpl, nullptr);
    GameObject* dialog = Instantiate(tpl);
    ASSERT_NE(dialog, nullptr);
    Canvas* canvas = dialog->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingOrder, 7);
    Transform* ok = dialog->transform()->Find("Ok");
    ASSERT_NE(ok, nullptr);
    auto* image = ok->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillAmount(), 0.5f);
    // The last two hex digits of the colour are alpha: 80 is 128, so 128 / 255 = 0.502.
    EXPECT_NEAR(image->color().a, 128 / 255.0f, 1e-3f);
    Text* label = ok->Find("Label")->GetComponent<Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "OK");
    EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
    Canvas::ForceUpdateCanvases();
    // Anchors from 0 to 1 with a sizeDelta of 0 stretch the label over its parent, so it takes the
    // button's 300 x 120.
    EXPECT_EQ(label->rectTransform()->rect().size(), (Vector2{300, 120}));
    // The binding, then a click through the event system.
    EventSystem* es = MakeEventSystem();
    Tap(es, {540, 960 - 200});
    EXPECT_EQ(label->text(), "pressed");
}

TEST_F(UiTest, EventTriggerEntriesFromATemplate) {
    // Status comes after Pad among the children and so lies above it; raycastTarget false lets the
    // tap through to Pad.
    const char* json = R"({"root": {"name": "Canvas",
        "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"}],
        "children": [
            {"name": "Pad", "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [200, 200]}},
                {"type": "Image"},
                {"type": "EventTrigger", "fields": {
                    "PointerDown": [{"target": "Status", "component": "Text", "operation": "SetText", "arg": "down"}]}}]},
            {"name": "Status", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"raycastTarget": false}}]}]}})";
    GameObject* root = Instantiate(Template::Parse(json, "Trigger"));
    ASSERT_NE(root, nullptr);
    auto* trigger = root->transform()->Find("Pad")->GetComponent<EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    ASSERT_EQ(trigger->triggers.size(), 1u);
    int clicks = 0;
    // The template filled in PointerDown only, so this adds a second entry beside it. One tap must
    // then run both the template's binding and this listener.
    trigger->GetOrAdd(EventTriggerType::PointerClick).callback.AddListener([&](BaseEventData&) {
        ++clicks;
    });
    Tap(MakeEventSystem(), {540, 960});
    EXPECT_EQ(root->transform()->Find("Status")->GetComponent<Text>()->text(), "down");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::test
