/*
 * Fills the second list from a sub-step and handles a click on one of its choices. A refresh
 * replaces the whole row, and each new item carries its own copy of the sub-step and its entry
 * text. A click first decides whether the colour list is shown, then reports the choice through
 * ProcessSingleton.
 */
#include "game/play/process/SubContentScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/process/ScrollViewItems.h"
#include "game/play/process/SubThreeContentScrollView.h"

using namespace engine;

void SubContentScrollView::RefreshSubViewWithSubStepModel(const SubStepModel& sub) {
    subModel = sub;
    scrollview::ClearItems(itemList);
    // Entries() gives "01".. for a counted sub-step, else its names.
    const std::vector<std::string> entries = subModel.Entries();
    // The click handlers hold this reference instead of a bare pointer, so a click after the list
    // is gone does nothing.
    Ref<SubContentScrollView> self(this);
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string num = entries[i];
        const SubStepModel model = subModel;
        scrollview::AddItem(
            Content.Get(), int(i), -90.0f, num,
            [self, model, num] {
                if (self) self->ButtonOnPointerClick(model, num);
            },
            itemList);
    }
    scrollview::FitContent(Content.Get(), int(entries.size()));
}

void SubContentScrollView::ButtonOnPointerClick(const SubStepModel& sub, const std::string& num) {
    using E = SubStepModel::SubStepEnum;
    const bool colours = sub.subStepType == E::FreeModeSponge ||
                         sub.subStepType == E::FreeModePaperMask ||
                         sub.subStepType == E::FreeModeSvgShape;
    if (colours) {
        // The colour list takes this one's place, so the two are not shown together.
        gameObject()->SetActive(false);
        if (SubThreeContentScrollView) {
            SubThreeContentScrollView->SetActive(true);
            std::vector<Color> list;
            // Fifteen opaque colours are drawn anew on each such click, so the same choice offers
            // different swatches every time.
            for (int i = 0; i < 15; ++i)
                list.insert(list.begin(),
                            Color{Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f),
                                  Random::Range(0.0f, 1.0f), 1.0f});
            if (auto* three =
                    SubThreeContentScrollView->GetComponent<::SubThreeContentScrollView>())
                three->RefreshSubViewWithColorList(sub, list, num);
        }
    } else if (SubThreeContentScrollView) {
        // Other kinds need no colour, so swatches left from an earlier choice are hidden.
        SubThreeContentScrollView->SetActive(false);
    }
    ProcessSingleton::Instance().BottomScrollViewClickWithSubSubStepModel(sub, num);
}
