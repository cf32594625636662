/*
 * Lays rects out on canvases and compares their corners with screen pixels worked out by hand. A
 * parameterized test takes each row of a table through two screen sizes on a scaled canvas; two
 * plain tests use an unscaled one, to tie offsets, sizes and edges together and to follow
 * rotation, scale and local position writes. Each test builds its rect with the UiTest helpers and
 * forces a canvas update before it first reads corners. The corner array runs bottom-left,
 * top-left, top-right, bottom-right in the rect's own frame.
 */
#include <cmath>

#include "UiFixture.h"

namespace engine::test {
namespace {

struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Screen-pixel corners (bottom-left, top-right) on a 1080 x 1920 screen and on a
    // 540 x 1170 one (the scaler halves the units there and the canvas grows to 1080 x 2340).
    Vector2 tallMin, tallMax, smallMin, smallMax;
};

// The last row, traced: the anchor point is the tall screen's centre (540, 960), and the anchored
// position puts the pivot at (640, 960). The lower corner lies pivot times size back from there:
// 640 - 0.25 * 400 = 540 and 960 - 0.75 * 200 = 810. On the small screen the pivot is at (640,
// 1170) in canvas units, so that corner is (540, 1020), halved to (270, 510).
const LayoutCase kCases[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {200, 100},
     {440, 910},
     {640, 1010},
     {220, 560},
     {320, 610}},
    {"stretched with insets",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-100, -200},
     {50, 100},
     {1030, 1820},
     {25, 50},
     {515, 1120}},
    {"top-left corner",
     {0, 1},
     {0, 1},
     {0, 1},
     {20, -30},
     {100, 50},
     {20, 1840},
     {120, 1890},
     {10, 1130},
     {60, 1155}},
    {"bottom strip",
     {0, 0},
     {1, 0},
     {0.5f, 0},
     {0, 10},
     {-40, 150},
     {20, 10},
     {1060, 160},
     {10, 5},
     {530, 80}},
    {"right edge, pivot right",
     {1, 0.5f},
     {1, 0.5f},
     {1, 0.5f},
     {-10, 0},
     {300, 400},
     {770, 760},
     {1070, 1160},
     {385, 485},
     {535, 685}},
    {"off-centre pivot",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.25f, 0.75f},
     {100, 0},
     {400, 200},
     {540, 810},
     {940, 1010},
     {270, 510},
     {470, 610}},
};

class RectLayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

// Ignores z and allows a hundredth of a pixel; the label tells which screen and corner failed.
void ExpectNear(Vector3 got, Vector2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

TEST_P(RectLayoutTest, CornersFollowAnchorsPivotAndOffsetsOnTwoScreens) {
    const LayoutCase& c = GetParam();
    // The scaler matches width alone against 1080, so the scale is 1 on the first screen and 540 /
    // 1080 = 0.5 on the second.
    Canvas* canvas = MakeCanvas("Canvas", 0, true);
    // This position and size are placeholders: the four setters below replace them with the row's
    // values.
    RectTransform* rt = MakeRect("R", canvas->transform(), {0, 0}, {100, 100});
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);

    Canvas::ForceUpdateCanvases();
    auto k = rt->GetWorldCorners();
    ExpectNear(k[0], c.tallMin, "1080x1920 min");
    ExpectNear(k[2], c.tallMax, "1080x1920 max");

    // Only the screen changes here. The rect is not set again, so its new corners come from layout
    // alone.
    Screen::SetSize(540, 1170);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-5f);
    k = rt->GetWorldCorners();
    ExpectNear(k[0], c.smallMin, "540x1170 min");
    ExpectNear(k[2], c.smallMax, "540x1170 max");
    // The anchored position and size delta are what was set, whatever the screen.
    EXPECT_EQ(rt->anchoredPosition(), c.anchoredPosition);
    EXPECT_EQ(rt->sizeDelta(), c.sizeDelta);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RectLayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             // GoogleTest takes no spaces or punctuation in these names, so "right
                             // edge, pivot right" becomes "right_edge__pivot_right". Names must
                             // still differ from each other after the replacement.
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(UiTest, OffsetsEdgesAndSizesAgree) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("P", canvas->transform(), {0, 0}, {400, 300});
    RectTransform* rt = MakeRect("R", parent, {0, 0}, {10, 10});
    rt->SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, the offsets are measured from those corners. The
    // size is what remains: 400 - 10 - 30 = 360 wide and 300 - 20 - 40 = 240 high.
    rt->SetOffsetMin({10, 20});
    rt->SetOffsetMax({-30, -40});
    EXPECT_EQ(rt->rect().size(), (Vector2{360, 240}));
    EXPECT_EQ(rt->offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30, -40}));

    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_NEAR(rt->rect().width, 100, 1e-4f);
    // The size delta is the size less the anchors' span: 100 - 400 = -300.
    EXPECT_NEAR(rt->sizeDelta().x, -300, 1e-4f);

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 15, 50);
    Canvas::ForceUpdateCanvases();
    const auto k = rt->GetWorldCorners();
    // Parent spans y 810..1110 on the screen: top edge 15 below 1110, 50 high.
    EXPECT_NEAR(k[1].y, 1095, 0.01f);
    EXPECT_NEAR(k[0].y, 1045, 0.01f);

    // A parent that grows carries its stretched child along.
    parent->SetSizeDelta({600, 300});
    // The inset call changed the vertical axis only, so the size delta of -300 still holds across:
    // 600 - 300 = 300. No canvas update is forced after the parent grows, so the corners must
    // already reflect its new size when read.
    EXPECT_NEAR(rt->GetWorldCorners()[3].x - rt->GetWorldCorners()[0].x, 300, 0.01f);
}

TEST_F(UiTest, RotatedAndScaledCornersAndLocalPositionWrites) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rt = MakeRect("R", canvas->transform(), {0, 0}, {200, 100});
    rt->SetLocalScale({2, 2, 1});
    rt->SetLocalEulerAngles({0, 0, 90});
    Canvas::ForceUpdateCanvases();
    // Doubled, the corner is (-200, -100); a quarter turn to the left maps (x, y) to (-y, x),
    // giving (100, -200) from the screen's centre. Index 0 still means the rect's own bottom-left,
    // although that corner now sits at the bottom right on the screen.
    const auto k = rt->GetWorldCorners();
    // Local bottom-left (-100, -50) turned a quarter to the left and doubled.
    EXPECT_NEAR(k[0].x, 540 + 100, 0.01f);
    EXPECT_NEAR(k[0].y, 960 - 200, 0.01f);

    // Writing the local position moves the anchored position with it.
    rt->SetLocalPosition({30, -40, 0});
    // The two positions are equal numbers here because the rect is anchored at its parent's
    // centre; z has no part in the anchored position.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{30, -40}));
}

}  // namespace
}  // namespace engine::test
