/*
 * Shows the pose list hidden, lets the layout place its entries, then slides them in from one
 * screen width to the right. Prepare stores the callback and the auto-select choice before the
 * entries are built, since filling the list ends by calling autoSelectFirst. Touches are turned on
 * when the whole sequence completes.
 */
#include "game/play/screens/PoseSelectWidget.h"

#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tw.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "game/play/screens/CommonSelectItem.h"

using namespace engine;

void PoseSelectItem::showSelect() {
    if (GameObject* a = AD.Get()) a->SetActive(false);
    MoveSelectItem::showSelect();
}

void PoseSelectItem::SelectOver() {
    if (GameObject* a = AD.Get()) a->SetActive(false);
    MoveSelectItem::SelectOver();
}

void PoseSelectWidget::Prepare(SelectCallBack onSelect, bool autoSelectFirst, int count) {
    // Alpha 0 hides the entries while the grid still places them; FlyIn raises it again.
    if (engine::CanvasGroup* g = CanvasGroup.Get()) {
        g->alpha = 0.0f;
        g->interactable = false;
        g->blocksRaycasts = false;
    }
    autoSelect = autoSelectFirst;
    onSelectCallBack = std::move(onSelect);
    dataCount = count;
}

void PoseSelectWidget::autoSelectFirst() {
    if (!autoSelect) return;
    if (CommonSelectItem* first = firstSelectItem.Get()) first->SelectOver();
}

void PoseSelectWidget::onSelect(const std::shared_ptr<GameData::BaseRes>& item) {
    // Calling an empty std::function would throw, so a list without a callback ignores the
    // selection.
    if (onSelectCallBack) onSelectCallBack(item);
}

Routine PoseSelectWidget::FlyIn() {
    co_await NextFrame();
    RectTransform* content = Content.Get();
    GridLayoutGroup* grid =
        content ? content->gameObject()->GetComponent<GridLayoutGroup>() : nullptr;
    // The grid has set the final positions by now; left on, it could move entries back while they
    // are being tweened.
    if (grid) grid->SetEnabled(false);
    co_await NextFrame();
    if (engine::CanvasGroup* g = CanvasGroup.Get()) g->alpha = 1.0f;
    sequence = Tw::CreateSequence(TweenTarget::Of(this));
    const float width = float(Screen::width());
    // The smaller of the two counts keeps GetChild within range if some entries could not be
    // created.
    const int n = content ? std::min(dataCount, content->childCount()) : 0;
    for (int k = 0; k < n; ++k) {
        auto* item = dynamic_cast<RectTransform*>(content->GetChild(k));
        if (!item) continue;
        Vector2 p = item->anchoredPosition();
        const float target = p.x;
        p.x += width;
        item->SetAnchoredPosition(p);
        // With the default values and a width of 1000, the third entry (k = 2) resting at x = 100
        // starts from 1100, begins at 0.2 s and lands at 0.7 s, not counting the sequence's delay.
        sequence.Insert(flyDelay * float(k), Tw::DOAnchorPosX(item, target, speed));
    }
    Ref<PoseSelectWidget> self(this);
    sequence.SetDelay(delay);
    sequence.OnComplete([self] {
        PoseSelectWidget* w = self.Get();
        if (!w) return;
        RectTransform* c = w->Content.Get();
        // The entries have landed on the positions the grid gave them, so turning it back on does
        // not make them jump.
        if (GridLayoutGroup* g = c ? c->gameObject()->GetComponent<GridLayoutGroup>() : nullptr)
            g->SetEnabled(true);
        if (engine::CanvasGroup* cg = w->CanvasGroup.Get()) {
            cg->interactable = true;
            cg->blocksRaycasts = true;
        }
    });
}

void PoseSelectWidget::OnDisable() {
    sequence.Kill();
}
