/*
 * Offers four pattern modes, where a position from 0 to 3 picks both the row of the mode table and
 * the badge. Opening the view sets the badges from the catalogue's states, and from then on an
 * active badge is itself the lock that a click tests. An unbadged mode goes straight to the
 * selection hook; a badged one first needs a rewarded video, with a dialog before it when the
 * prompt is on.
 */
#include "game/play/screens/ChooseOptionView.h"

#include <string_view>

#include "game/data/GameData.h"
#include "foundation/CommonEnum.h"
#include "foundation/ui/DialogParams.h"
#include "foundation/ui/UIExtension.h"
#include "game/play/screens/ScreensHooks.h"

using namespace engine;

namespace {

struct Mode {
    std::string_view name;  // the catalogue's name of the mode, which also names its badge
    CommonEnum::REWARDED_PLACE place;
    std::string_view eventValue;
};

// The row order has to match the list in Badge() and the positions the click handlers pass:
// position 2 is Graffiti in all three.
constexpr Mode kModes[4] = {
    {"PaperMask", CommonEnum::REWARDED_PLACE::ClickPaperMaskType, "PaperMask"},
    {"SvgShape", CommonEnum::REWARDED_PLACE::ClickSvgShapeType, "SvgShape"},
    {"Graffiti", CommonEnum::REWARDED_PLACE::ClickGraffitiType, "Graffiti"},
    {"Sticker", CommonEnum::REWARDED_PLACE::ClickStickerType, "Sticker"},
};

}  // namespace

GameObject* ChooseOptionView::Badge(int position) const {
    const Ref<GameObject>* badges[4] = {&MaskAd, &SvgAd, &GraffitiAd, &StickerAd};
    return position >= 0 && position < 4 ? badges[position]->Get() : nullptr;
}

void ChooseOptionView::Init(const ViewData& data) {
    View::Init(data);
    const auto& types = GameData::Instance().PatternTypes();
    if (types.empty()) return;  // the badges keep the template's state
    for (const auto& type : types) {
        if (!type) continue;
        // Matched by name, so a null or unknown catalogue entry does not shift the badges of the
        // others.
        for (int i = 0; i < 4; ++i)
            if (type->Name == kModes[i].name)
                if (GameObject* b = Badge(i)) b->SetActive(type->State == "ad");
    }
}

void ChooseOptionView::onClickMode(int position) {
    ScreensHooks::PostEvent("ChooseOption",
                            {{"pattern_mode", std::string(kModes[position].eventValue)}});
    GameObject* badge = Badge(position);
    // A mode whose badge object is absent counts as unlocked.
    if (!badge || !badge->activeSelf()) return ScreensHooks::SelectPattenTypeNum(position);
    if (!ScreensHooks::ShowRewardedPrompt()) return PlayRewarded(position);
    ZanCommon::DialogParams p;
    p.Mode = 3;
    p.Message = "Watch a video to unlock item";
    Ref<ChooseOptionView> self(this);
    p.OnClickConfirm = [self, position](const std::any&) {
        if (ChooseOptionView* v = self.Get()) v->PlayRewarded(position);
    };
    p.OnClickClose = [](const std::any&) {};
    UIExtension::OpenUnlockItemDialog(p);
}

void ChooseOptionView::PlayRewarded(int position) {
    Ref<ChooseOptionView> self(this);
    ScreensHooks::StartPlayRewarded(kModes[position].place, [self, position](bool rewarded) {
        ChooseOptionView* v = self.Get();
        if (!rewarded || !v) return;
        // Hiding the badge is the whole unlock: the next click on this position finds it inactive
        // and selects without a video.
        if (GameObject* b = v->Badge(position)) b->SetActive(false);
        ScreensHooks::SelectPattenTypeNum(position);
    });
}
