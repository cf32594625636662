#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/LayoutElement.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Where content sits inside a rect: rows upper, middle, lower; columns left, center, right.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Base of the layout groups: places the object's active children (those not ignoring layout)
// inside its rect less the padding, and reports the size the children need (so a
// ContentSizeFitter or an enclosing group can size it). The frame lays out before ray casts
// and drawing (Canvas::ForceUpdateCanvases).
class LayoutGroup : public Behaviour, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    RectTransform* rectTransform() const;
    std::vector<RectTransform*> rectChildren() const;

    // Sets the children's sizes and positions along one axis (0 horizontal, 1 vertical).
    virtual void SetLayout(int axis) = 0;
    // Min, preferred and flexible size of the whole group along an axis.
    virtual void Calculate(int axis, float& min, float& preferred, float& flexible) const = 0;

    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override;

protected:
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
};

// Children in a row (horizontal) or a column (vertical), `spacing` apart; with control the group
// sets their sizes from their layout sizes, force expand hands out spare room to every child.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;

    void SetLayout(int axis) override;
    void Calculate(int axis, float& min, float& preferred, float& flexible) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void ChildSizes(RectTransform* child, int axis, float& min, float& pref, float& flex) const;
    bool vertical_;
};

}  // namespace engine
