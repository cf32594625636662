/*
 * Places a group's children along one axis at a time and reports the sizes they need. Calculate
 * and SetLayout both start from ChildSizes, so the reported totals and the placed sizes rest on
 * the same min, preferred and flexible values. Along the group's own direction the children share
 * the room in turn; across it each is fitted by itself. Results reach a child through
 * SetChildAlongAxis, which takes positions from the left or top edge and writes only what changed.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/core/ComponentCast.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Vector2's == allows a small difference; a layout value is either the same or set again.
bool Exactly(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}
}  // namespace

RectTransform* LayoutGroup::rectTransform() const {
    return ComponentCast<RectTransform>(transform());
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform()->children())
        if (auto* rt = ComponentCast<RectTransform>(c); rt && LayoutUtility::TakesPart(rt))
            out.push_back(rt);
    return out;
}

#define LQ_LAYOUT_GETTER(name, axis, which) \
    float LayoutGroup::name() const {       \
        float v[3];                         \
        Calculate(axis, v[0], v[1], v[2]);  \
        return v[which];                    \
    }
LQ_LAYOUT_GETTER(minWidth, 0, 0)
LQ_LAYOUT_GETTER(preferredWidth, 0, 1)
LQ_LAYOUT_GETTER(flexibleWidth, 0, 2)
LQ_LAYOUT_GETTER(minHeight, 1, 0)
LQ_LAYOUT_GETTER(preferredHeight, 1, 1)
LQ_LAYOUT_GETTER(flexibleHeight, 1, 2)
#undef LQ_LAYOUT_GETTER

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // Relies on the enum's order, three columns to a row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0
    // across and 5 / 3 = 1 gives 0.5 down.
    const int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + float(axis == 0 ? padding.horizontal() : padding.vertical());
    const float available = rectTransform()->rect().size()[axis];
    // A group 200 wide with padding of 10 on both sides and 100 required has 80 left; centred, the
    // content starts at 10 + 40 = 50. A negative surplus is split the same way, so centred content
    // overflows at both ends.
    const float surplus = available - required;
    return float(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    Vector2 amin = child->anchorMin(), amax = child->anchorMax();
    // Horizontal positions run from the left edge, vertical ones down from the top.
    amin[axis] = amax[axis] = axis == 0 ? 0.0f : 1.0f;
    // Each setter lays the child's subtree out again; a layout that already holds (every frame
    // of a still screen) skips them.
    if (!Exactly(amin, child->anchorMin()) || !Exactly(amax, child->anchorMax()))
        child->SetAnchors(amin, amax);
    Vector2 sd = child->sizeDelta();
    sd[axis] = size;
    if (!Exactly(sd, child->sizeDelta())) child->SetSizeDelta(sd);
    Vector2 ap = child->anchoredPosition();
    const float p = child->pivot()[axis];
    // The anchored position is that of the pivot, with y up: a child 40 high, 20 below the top,
    // with pivot 0.5 gets -20 - 20 = -40.
    ap[axis] = axis == 0 ? pos + size * p : -pos - size * (1.0f - p);
    if (!Exactly(ap, child->anchoredPosition())) child->SetAnchoredPosition(ap);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    // The size is read before the anchors are brought together, so a stretched child keeps the
    // size it has now.
    SetChildAlongAxis(child, axis, pos, child->rect().size()[axis]);
}

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform* child, int axis, float& min,
                                                 float& pref, float& flex) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (!control) {
        min = pref = child->rect().size()[axis];
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Lifts only values below 1, so a child asking for 3 still gets three times the share of one
    // without a wish.
    if (expand) flex = Mathf::Max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::Calculate(int axis, float& totalMin, float& totalPref,
                                                float& totalFlex) const {
    const float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
    // True for the axis across the group: horizontal in a column, vertical in a row.
    const bool alongOther = vertical_ != (axis == 1);
    totalMin = totalPref = pad;
    totalFlex = 0;
    const auto kids = rectChildren();
    for (RectTransform* c : kids) {
        float mn, pf, fx;
        ChildSizes(c, axis, mn, pf, fx);
        if (alongOther) {
            totalMin = Mathf::Max(mn + pad, totalMin);
            totalPref = Mathf::Max(pf + pad, totalPref);
            totalFlex = Mathf::Max(fx, totalFlex);
        } else {
            totalMin += mn + spacing;
            totalPref += pf + spacing;
            totalFlex += fx;
        }
    }
    if (!alongOther && !kids.empty()) {
        // The loop adds a gap after every child, one too many: three children of 50 with spacing
        // 10 sum to 180, and 170 remains.
        totalMin -= spacing;
        totalPref -= spacing;
    }
    totalPref = Mathf::Max(totalMin, totalPref);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    const float size = self->rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool alongOther = vertical_ != (axis == 1);
    const float pad = float(axis == 0 ? padding.horizontal() : padding.vertical());
    auto kids = rectChildren();
    if (reverseArrangement) std::reverse(kids.begin(), kids.end());
    const float alignment = GetAlignmentOnAxis(axis);
    if (alongOther) {
        const float inner = size - pad;
        for (RectTransform* c : kids) {
            float mn, pf, fx;
            ChildSizes(c, axis, mn, pf, fx);
            // With a size of 200 and padding of 20, a child that prefers 100 gets 100, or 180 if
            // it is flexible.
            const float required = Mathf::Clamp(inner, mn, fx > 0 ? size : pf);
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(c, axis, start, required);
            } else {
                const float offsetInCell = (required - c->rect().size()[axis]) * alignment;
                SetChildAlongAxis(c, axis, start + offsetInCell);
            }
        }
        return;
    }
    float totalMin, totalPref, totalFlex;
    Calculate(axis, totalMin, totalPref, totalFlex);
    float pos = float(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    const float surplus = size - totalPref;
    // Spare room goes to flexible children: 300 against 200 preferred, with flex 1 and 3, is 25 a
    // share, so 25 and 75. Without flex the whole block moves by the alignment; pad comes off
    // because GetStartOffset adds it back.
    if (surplus > 0) {
        if (totalFlex == 0)
            pos = GetStartOffset(axis, totalPref - pad);
        else
            flexMultiplier = surplus / totalFlex;
    }
    float lerp = 0;
    // Between the two totals the children shrink together: min 100, preferred 200 and size 150
    // give 0.5, halfway for each. Below the min total it stays 0 and the content overflows.
    if (totalMin != totalPref) lerp = Mathf::Clamp01((size - totalMin) / (totalPref - totalMin));
    for (RectTransform* c : kids) {
        float mn, pf, fx;
        ChildSizes(c, axis, mn, pf, fx);
        float childSize = Mathf::Lerp(mn, pf, lerp) + fx * flexMultiplier;
        if (control) {
            SetChildAlongAxis(c, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - c->rect().size()[axis]) * alignment;
            SetChildAlongAxis(c, axis, pos + offsetInCell);
        }
        // Steps by the cell, not by the child's own size, which keeps uncontrolled children spread
        // over the room.
        pos += childSize + spacing;
    }
}

}  // namespace engine
