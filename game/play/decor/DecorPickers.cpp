/*
 * Connects the sticker and decoration pickers to the free-mode game flow. Load shows a picker,
 * hooks callbacks into its category list and its item list, then loads both. From then on a chosen
 * category refills the item list, and a chosen item runs the click listener and is handed to the
 * game flow. UnLoad unloads the lists and hides the picker again.
 */
#include "game/play/decor/DecorPickers.h"

#include "game/play/gameplay/GameContoller.h"

void SelectStickerWidget::Load() {
    GameContoller::freeModeGame().InitChooseSticker();
    gameObject()->SetActive(true);
    // The lists keep these callbacks, so they capture a reference that is checked on each call
    // instead of a bare this.
    engine::Ref<SelectStickerWidget> self(this);
    if (TypeWidget)
        TypeWidget->SetCallBack([self](std::shared_ptr<GameData::StickerType> c) {
            if (self) self->onChangeType(c);
        });
    if (ItemWidget)
        ItemWidget->SetCallBack([self](std::shared_ptr<GameData::Sticker> s) {
            if (self) self->onChangeItem(s);
        });
    // Both callbacks must be set by now: the category list selects its first entry by itself, and
    // that selection has to reach onChangeType to fill the item list.
    if (TypeWidget) TypeWidget->Load();
    if (ItemWidget) ItemWidget->Load();
}

void SelectStickerWidget::UnLoad() {
    if (TypeWidget) TypeWidget->UnLoad();
    if (ItemWidget) ItemWidget->UnLoad();
    gameObject()->SetActive(false);
}

void SelectStickerWidget::onChangeType(const std::shared_ptr<GameData::StickerType>& category) {
    if (ItemWidget) ItemWidget->SetType(category);
}

void SelectStickerWidget::onChangeItem(const std::shared_ptr<GameData::Sticker>& sticker) {
    // The listener runs for a null sticker too; only the placement needs a real one.
    if (onClickItem) onClickItem();
    if (sticker) GameContoller::freeModeGame().ChangeSticker(*sticker);
}

void SelectDecorationWidget::Load() {
    gameObject()->SetActive(true);
    engine::Ref<SelectDecorationWidget> self(this);
    if (TypeWidget)
        TypeWidget->SetCallBack([self](std::shared_ptr<GameData::DecorationType> c) {
            if (self) self->onChangeType(c);
        });
    if (ItemWidget)
        ItemWidget->SetCallBack([self](std::shared_ptr<GameData::Decoration> d) {
            if (self) self->onChangeItem(d);
        });
    if (TypeWidget) TypeWidget->Load();
    if (ItemWidget) ItemWidget->Load();
    // Unlike the sticker picker, which prepares the game flow first, this one does so after its
    // lists have loaded.
    GameContoller::freeModeGame().InitChooseDecoration();
}

void SelectDecorationWidget::UnLoad() {
    if (TypeWidget) TypeWidget->UnLoad();
    if (ItemWidget) ItemWidget->UnLoad();
    gameObject()->SetActive(false);
}

void SelectDecorationWidget::onChangeType(
    const std::shared_ptr<GameData::DecorationType>& category) {
    if (ItemWidget) ItemWidget->SetType(category);
}

void SelectDecorationWidget::onChangeItem(const std::shared_ptr<GameData::Decoration>& decoration) {
    if (onClickItem) onClickItem();
    if (decoration) GameContoller::freeModeGame().ChangeDecoration(*decoration);
}
