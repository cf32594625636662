/*
 * Gives each kind of select item its own look when picked and unpicked. The move kinds slide Body,
 * the scale kinds resize it, and the normal kind either marks itself or only reports the choice.
 * In the move and scale kinds showSelect and hideSelect animate, while SelectOver jumps to the
 * selected state. The afterSetIcon overrides pass on whether a picture is present, so that a name
 * can stand in for it.
 */
#include "game/play/screens/SelectItemKinds.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/Extend.h"

using namespace engine;

namespace {
bool HasSprite(const Ref<Image>& icon) {
    return icon.Get() && icon->sprite();
}
}  // namespace

void MoveSelectItem::afterSetIcon() {
    ShowNameWithoutIcon(NameText.Get(), HasSprite(Icon));
}

void MoveSelectItem::Slide(float y, bool animate) {
    RectTransform* body = Body.Get();
    if (!body) return;
    // Without the kill, quick select and deselect would leave two tweens pulling Body to different
    // heights.
    Tw::DOKill(body);
    Tween t = Tw::DOAnchorPosY(body, y, moveSpeed);
    // Completing the new tween at once puts Body at y without visible motion.
    if (!animate) t.Complete();
}

void MoveSelectItem::showSelect() {
    baseShowSelect();
    Slide(moveHeight, true);
}
void MoveSelectItem::hideSelect() {
    CommonSelectItem::hideSelect();
    Slide(0.0f, true);
}
void MoveSelectItem::SelectOver() {
    baseShowSelect();
    Slide(moveHeight, false);
}
void MoveSelectItem::OnDisable() {
    if (RectTransform* body = Body.Get()) Tw::DOKill(body);
}

void CircleSelectItem::showSelect() {
    MoveSelectItem::showSelect();
    if (GameObject* n = NormalSelect.Get()) n->SetActive(false);
}
void CircleSelectItem::hideSelect() {
    MoveSelectItem::hideSelect();
    if (GameObject* n = NormalSelect.Get()) n->SetActive(true);
}
void CircleSelectItem::SelectOver() {
    MoveSelectItem::SelectOver();
    if (GameObject* n = NormalSelect.Get()) n->SetActive(false);
}

void ScaleSelectItem::afterSetIcon() {
    ShowNameWithoutIcon(NameText.Get(), HasSprite(Icon));
}

void ScaleSelectItem::Scale(float s, bool animate) {
    RectTransform* body = Body.Get();
    if (!body) return;
    // The cast makes the kill go by Transform, since scaling is a Transform tween; Slide kills by
    // RectTransform.
    Tw::DOKill(static_cast<Transform*>(body));
    Tween t = Tw::DOScale(body, s, scaleSpeed);
    if (!animate) t.Complete();
}

void ScaleSelectItem::showSelect() {
    baseShowSelect();
    Scale(scaleSize, true);
}
void ScaleSelectItem::hideSelect() {
    CommonSelectItem::hideSelect();
    Scale(1.0f, true);
}
void ScaleSelectItem::SelectOver() {
    baseShowSelect();
    Scale(scaleSize, false);
}
void ScaleSelectItem::OnDisable() {
    if (RectTransform* body = Body.Get()) Tw::DOKill(static_cast<Transform*>(body));
}

// Plain colours share the "pt00" picture and differ by tint. A PatternColor brings its own colour,
// while a BaseMap named "pt05" would take the one listed under that name. A BaseMap without "pt"
// in its name shows its own icon in white, and an empty item or another type clears the texture.
void BaseMapSelectItem::showIcon(const std::shared_ptr<GameData::BaseRes>& item) {
    std::shared_ptr<Texture2D> texture;
    Color tint{1, 1, 1, 1};
    if (item && item->ResType == int(GameResType::PatternColor)) {
        texture = GameData::GetBaseMapIcon("pt00");
        if (auto* c = dynamic_cast<const GameData::PatternColor*>(item.get()))
            tint = Extend::ToColor(c->ColorString);
    } else if (item && item->ResType == int(GameResType::BaseMap)) {
        // Matches "pt" anywhere in the name, not just at the start.
        if (item->Name.find("pt") != std::string::npos) {
            texture = GameData::GetBaseMapIcon("pt00");
            const auto& names = GameData::Instance().ColorNameDictionary();
            if (auto it = names.find(item->Name); it != names.end())
                tint = Extend::ToColor(it->second);
            else  // shown untinted
                Log::Get("BaseMapSelectItem").warning("no colour is named for '{}'", item->Name);
        } else {
            texture = GameData::GetBaseMapIcon(item->Name);
        }
    }
    if (RawImage* icon = Icon2.Get()) {
        icon->SetTexture(texture);
        icon->SetColor(tint);
        icon->gameObject()->SetActive(true);
    }
    afterSetIcon();
}

// Tests the texture of Icon2 instead of Icon's sprite, because showIcon never sets Icon.
void BaseMapSelectItem::afterSetIcon() {
    ShowNameWithoutIcon(NameText.Get(), Icon2.Get() && Icon2->texture());
}

void NormalSelectItem::afterSetIcon() {
    ShowNameWithoutIcon(NameText.Get(), HasSprite(Icon));
}

// With ShowSelect off the item stays unmarked, and the listener, if set, is told directly.
void NormalSelectItem::showSelect() {
    if (ShowSelect)
        baseShowSelect();
    else if (onChangeClick)
        onChangeClick(this, true);
}
