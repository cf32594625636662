/*
 * Keeps one posed-hand picture under this widget and replaces it whole when the pose changes.
 * ChangePose destroys the old picture, clones the template and stores the clone's PoseMaskItem in
 * poseMaskItem. The background, ring and nail changes act on that reference, so they do nothing
 * until a pose has been chosen.
 */
#include "game/play/screens/PoserWidget.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"
#include "game/play/screens/PoseMaskItem.h"

using namespace engine;

void PoserWidget::Load() {
    gameObject()->SetActive(true);
}

void PoserWidget::UnLoad() {
    gameObject()->SetActive(false);
}

void PoserWidget::ChangePose(const std::shared_ptr<GameData::BaseRes>& item) {
    // The tween is killed before the object goes, since the first picture may still be growing
    // when the next pose is picked.
    if (PoseMaskItem* old = poseMaskItem.Get()) {
        Tw::DOKill(old->transform());
        old->transform()->SetParent(nullptr, false);
        Object::Destroy(old->gameObject());
        poseMaskItem = {};
    }
    GameObject* tpl = PoseMaskItemPrefab.Get();
    if (!tpl) {
        Log::Get("PoserWidget").error("the preview has no picture template");
        return;
    }
    GameObject* go = Instantiate(tpl, transform());
    if (!go) return;
    go->SetActive(true);
    // Only the first picture grows, from 0.43 to full size in t seconds; Load and UnLoad leave the
    // flag alone, so reopening the widget does not repeat it.
    if (isFirstTime) {
        go->transform()->SetLocalScale({0.43f, 0.43f, 0.43f});
        Tw::DOScale(go->transform(), 1.0f, t);
        isFirstTime = false;
    }
    poseMaskItem = Ref<PoseMaskItem>(go->GetComponent<PoseMaskItem>());
    if (PoseMaskItem* p = poseMaskItem.Get()) p->LoadPoseItem(item.get());
}

void PoserWidget::ChangeBackground(const std::shared_ptr<GameData::BaseRes>& item) {
    if (PoseMaskItem* p = poseMaskItem.Get()) p->ChangeBackground(item.get());
}

void PoserWidget::ChangeRing(const std::shared_ptr<GameData::BaseRes>& item) {
    // An item of another type casts to null, and the picture then receives null.
    if (PoseMaskItem* p = poseMaskItem.Get())
        p->ChangeRing(dynamic_cast<const GameData::Ring*>(item.get()));
}

void PoserWidget::ChangeNail(const std::shared_ptr<GameData::BaseRes>& item) {
    if (PoseMaskItem* p = poseMaskItem.Get())
        p->ChangeNail(dynamic_cast<const GameData::Nail*>(item.get()));
}
