/*
 * Sets the list's title, picks the first entry through SelectOver() when autoSelect is on, and
 * passes selections to the owner's callback, dropping them if none is set.
 */
#include "game/play/screens/CommonSelectWidget.h"

#include "engine/ui/Text.h"
#include "game/play/screens/CommonSelectItem.h"

void CommonSelectWidget::SetTitle(const std::string& title) {
    if (engine::Text* t = TitleText.Get()) t->SetText(title);
}

void CommonSelectWidget::autoSelectFirst() {
    if (!autoSelect) return;
    if (CommonSelectItem* first = firstSelectItem.Get()) first->SelectOver();
}

void CommonSelectWidget::onSelect(const std::shared_ptr<GameData::BaseRes>& item) {
    if (onSelectCallBack) onSelectCallBack(item);
}
