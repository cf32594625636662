/*
 * Shows one tinted item per colour and reports the clicked colour together with the sub-step and
 * the choice it belongs to. The refresh stores all three inputs before it builds the row, because
 * a click reads the sub-step and choice name from the members.
 */
#include "game/play/process/SubThreeContentScrollView.h"

#include "engine/core/GameObject.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/process/ScrollViewItems.h"

using namespace engine;

void SubThreeContentScrollView::RefreshSubViewWithColorList(const SubStepModel& sub,
                                                            const std::vector<Color>& colors,
                                                            const std::string& name) {
    colorList = colors;
    subModel = sub;
    subSelectName = name;
    scrollview::ClearItems(itemList);
    Ref<SubThreeContentScrollView> self(this);
    for (size_t i = 0; i < colorList.size(); ++i) {
        const Color c = colorList[i];
        GameObject* item = scrollview::AddItem(
            Content.Get(), int(i), -90.0f, std::to_string(i),
            [self, c] {
                if (self) self->ButtonOnPointerClick(self->subModel, c);
            },
            itemList);
        scrollview::Tint(item, c);
    }
    scrollview::FitContent(Content.Get(), int(colorList.size()));
}

void SubThreeContentScrollView::ButtonOnPointerClick(const SubStepModel& sub, Color color) {
    ProcessSingleton::Instance().BottomScrollViewClickWithSubThreeStepModel(sub, color,
                                                                            subSelectName);
}
