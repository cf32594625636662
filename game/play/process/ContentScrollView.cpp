/*
 * Fills the first bottom list with one button per sub-step and handles their clicks. A click
 * switches between the lists first and reports to the router last, so the controller acts with the
 * lists already in place.
 */
#include "game/play/process/ContentScrollView.h"

#include "engine/core/GameObject.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/process/ScrollViewItems.h"
#include "game/play/process/SubContentScrollView.h"

using namespace engine;

void ContentScrollView::RefreshSubViewWithBigStepModel(const BigStepModel& model) {
    stepModel = model;
    scrollview::ClearItems(itemList);
    Ref<ContentScrollView> self(this);
    for (size_t i = 0; i < stepModel.subSteps.size(); ++i) {
        // The callback owns this copy, so it stays valid when a later refresh replaces stepModel;
        // self guards against a list that is gone.
        const SubStepModel sub = stepModel.subSteps[i];
        scrollview::AddItem(
            Content.Get(), int(i), -110.0f, sub.subStepName,
            [self, sub] {
                if (self) self->ButtonOnPointerClick(sub);
            },
            itemList);
    }
    scrollview::FitContent(Content.Get(), int(stepModel.subSteps.size()));
}

void ContentScrollView::ButtonOnPointerClick(const SubStepModel& sub) {
    // Either sign of choices is enough: a filled list or a positive count.
    if (!sub.list.empty() || sub.listCount > 0) {
        gameObject()->SetActive(false);
        if (SubContentScrollView) {
            SubContentScrollView->SetActive(true);
            if (auto* next = SubContentScrollView->GetComponent<::SubContentScrollView>())
                next->RefreshSubViewWithSubStepModel(sub);
        }
    } else if (SubContentScrollView) {
        SubContentScrollView->SetActive(false);
    }
    ProcessSingleton::Instance().BottomScrollViewClickWithSubStepModel(sub);
}
