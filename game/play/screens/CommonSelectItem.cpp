/*
 * Fills one picker entry and decides what a click on it does. SetData() sets the icon, looks up
 * the lock state and, through the free or ad state, stores the matching action in onClick, which
 * OnBtnClick() runs. The free action reports the entry and marks it; the ad action leads through
 * an optional dialog to a rewarded video, whose success unlocks the item and then takes the same
 * selection path.
 */
#include "game/play/screens/CommonSelectItem.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/DialogParams.h"
#include "foundation/ui/UIExtension.h"
#include "game/data/UserData.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/screens/ScreensHooks.h"

using namespace engine;

CommonSelectItem* CommonSelectItem::SetData(std::shared_ptr<GameData::BaseRes> item,
                                            ChangeClick onChange) {
    baseRes = std::move(item);
    onChangeClick = std::move(onChange);
    // The icon comes before the state, so an afterSetIcon() override that reads `state` still sees
    // the value from before this call.
    showIcon(baseRes);
    // An entry without an item is treated as free and gets no badge.
    state = baseRes ? UserData::Instance().CheckState(*baseRes) : GameData::ResState::Free;
    RefreshUIWithState(state);
    return this;
}

void CommonSelectItem::showIcon(const std::shared_ptr<GameData::BaseRes>& item) {
    std::shared_ptr<Sprite> sprite;
    if (item) {
        const std::string& n = item->Name;
        switch (GameResType(item->ResType)) {
            case GameResType::NailShape:
                sprite = GameData::GetNailShapeIcon(n);
                break;
            case GameResType::Sponge:
                sprite = GameData::GetBaseSpongeIcon(n);
                break;
            case GameResType::SpongeType:
            case GameResType::BaseMapType:
                sprite = GameData::GetBaseMapTypeIcon(n);
                break;
            case GameResType::Sticker:
                sprite = GameData::GetStickerIcon(n);
                break;
            case GameResType::StickerType:
                sprite = GameData::GetStickerTypeIcon(n);
                break;
            case GameResType::Decoration:
                sprite = GameData::GetDecorationIcon(n);
                break;
            case GameResType::DecorationType:
                sprite = GameData::GetDecorationTypeIcon(n);
                break;
            case GameResType::PaperMask:
                sprite = GameData::GetPaperMaskIcon(n);
                break;
            case GameResType::SkinColor:
                sprite = GameData::GetColorSkinIcon(n);
                break;
            case GameResType::SvgShape:
                sprite = GameData::GetSvgShapeIcon(n);
                break;
            case GameResType::Graffiti:
                sprite = GameData::GetGraffitiIcon(n);
                break;
            case GameResType::Pose:
                sprite = GameData::GetPoseIcon(n);
                break;
            case GameResType::PoseBackgroud:
                sprite = GameData::GetPoseBackgroundIcon(n);
                break;
            // A type without a case leaves the sprite null, as a null item does.
            default:
                break;
        }
    }
    if (Image* icon = Icon.Get()) {
        // Set even when null, so an entry filled a second time does not keep the icon of its
        // former item.
        icon->SetSprite(sprite);
        icon->gameObject()->SetActive(true);
    }
    afterSetIcon();
}

void CommonSelectItem::ShowNameWithoutIcon(Text* nameText, bool hasIcon) {
    if (!nameText) return;
    // Hidden first, so a name shown for an earlier item goes away when the new one has an icon or
    // there is no item.
    nameText->gameObject()->SetActive(false);
    if (!hasIcon && baseRes) {
        nameText->SetText(baseRes->Name);
        nameText->gameObject()->SetActive(true);
    }
}

void CommonSelectItem::RefreshUIWithState(GameData::ResState s) {
    if (s == GameData::ResState::Ad)
        enableAdState();
    else
        enableFreeState();
}

void CommonSelectItem::enableFreeState() {
    if (GameObject* a = AD.Get()) a->SetActive(false);
    // showSelect() is virtual, so a click runs the selection of the derived entry. Each state
    // replaces the action of the other, which keeps badge and click in step.
    onClick = [this] { showSelect(); };
}

void CommonSelectItem::enableAdState() {
    if (GameObject* a = AD.Get()) a->SetActive(true);
    onClick = [this] { showAD(); };
}

void CommonSelectItem::baseShowSelect() {
    // The report goes out before the mark is shown: if the callback clears the last selected entry
    // and that is this same one, the mark still ends up on.
    if (onChangeClick) onChangeClick(this, true);
    if (GameObject* s = Select.Get()) s->SetActive(true);
}

void CommonSelectItem::showSelect() {
    baseShowSelect();
}

void CommonSelectItem::hideSelect() {
    if (GameObject* s = Select.Get()) s->SetActive(false);
}

void CommonSelectItem::SelectOn(bool on) {
    on ? showSelect() : hideSelect();
}

void CommonSelectItem::OnBtnClick() {
    if (onClick) onClick();
}

void CommonSelectItem::showAD() {
    // Without the prompt the video starts directly; with it, only the dialog's confirm button
    // starts it.
    if (!ScreensHooks::ShowRewardedPrompt()) return PlayRewarded();
    ZanCommon::DialogParams p;
    p.Mode = 3;
    p.Message = "Watch a video to unlock item";
    Ref<CommonSelectItem> self(this);
    p.OnClickConfirm = [self](const std::any&) {
        if (CommonSelectItem* e = self.Get()) e->PlayRewarded();
    };
    p.OnClickClose = [](const std::any&) {};
    UIExtension::OpenUnlockItemDialog(p);
}

void CommonSelectItem::PlayRewarded() {
    // The video's answer comes through a callback, by which time the entry may be gone, so it is
    // looked up again there.
    Ref<CommonSelectItem> self(this);
    ScreensHooks::StartPlayRewarded(
        CommonEnum::REWARDED_PLACE(m_CurrentRewardPlace), [self](bool rewarded) {
            CommonSelectItem* e = self.Get();
            if (!rewarded || !e) return;
            if (e->baseRes) UserData::Instance().UnlockRes(*e->baseRes);
            // The click action is switched before the selection, so later clicks select at once
            // instead of offering another video.
            e->enableFreeState();
            e->showSelect();
            GameContoller::freeModeGame().baseResList.push_back(e->baseRes);
        });
}
