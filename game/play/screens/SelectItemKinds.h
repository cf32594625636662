#pragma once

#include "engine/core/Ref.h"
#include "game/play/screens/CommonSelectItem.h"

namespace engine {
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

// The visual kinds of picker entries, each with its own selected look (the entry templates pick
// one and may change the defaults).

// Selected: the body slides up to `moveHeight` in `moveSpeed`; back down when deselected.
class MoveSelectItem : public CommonSelectItem {
public:
    engine::Ref<engine::RectTransform> Body;
    engine::Ref<engine::Text> NameText;
    float moveHeight = 30.0f;
    float moveSpeed = 0.3f;

    void afterSetIcon() override;
    void showSelect() override;
    void hideSelect() override;
    void SelectOver() override;

protected:
    void OnDisable() override;
    void Slide(float y, bool animate);
};

// As MoveSelectItem, with a ring shown while unselected.
class CircleSelectItem : public MoveSelectItem {
public:
    engine::Ref<engine::GameObject> NormalSelect;

    void showSelect() override;
    void hideSelect() override;
    void SelectOver() override;
};

// Selected: the body grows to `scaleSize` in `scaleSpeed`; back to 1 when deselected.
class ScaleSelectItem : public CommonSelectItem {
public:
    engine::Ref<engine::RectTransform> Body;
    engine::Ref<engine::Text> NameText;
    float scaleSize = 1.1f;
    float scaleSpeed = 0.3f;

    void afterSetIcon() override;
    void showSelect() override;
    void hideSelect() override;
    void SelectOver() override;

protected:
    void OnDisable() override;
    void Scale(float s, bool animate);
};

class SpongeSelectItem : public ScaleSelectItem {};
class SquareSelectItem : public ScaleSelectItem {};

// A base-map or pattern-colour entry: its icon is a texture, plain colours the shared "pt00"
// texture tinted with the colour.
class BaseMapSelectItem : public ScaleSelectItem {
public:
    engine::Ref<engine::RawImage> Icon2;

    void showIcon(const std::shared_ptr<GameData::BaseRes>& item) override;
    void afterSetIcon() override;
};

// A plain entry; without `ShowSelect` a selection is reported but no mark is shown.
class NormalSelectItem : public CommonSelectItem {
public:
    bool ShowSelect = true;
    engine::Ref<engine::Text> NameText;

    void afterSetIcon() override;
    void showSelect() override;
};
