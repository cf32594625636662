#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/ui/View.h"

// The pattern-mode chooser over the free-design screen ("ChooseOptionView"): paper mask, SVG
// shape, graffiti or stickers. A mode the catalogue marks "ad" carries a video badge and opens
// after a rewarded video; the unlock lasts while this view is open.
class ChooseOptionView : public View {
public:
    engine::Ref<engine::GameObject> MaskAd;
    engine::Ref<engine::GameObject> SvgAd;
    engine::Ref<engine::GameObject> GraffitiAd;
    engine::Ref<engine::GameObject> StickerAd;

    void Init(const ViewData& data) override;
    void onClickPaperMaskAction() { onClickMode(0); }
    void onClickSvgShapeAction() { onClickMode(1); }
    void onClickGraffitiAction() { onClickMode(2); }
    void onClickStickerAction() { onClickMode(3); }

private:
    // `position`: the mode's place in the catalogue's pattern list (the table in the source).
    void onClickMode(int position);
    engine::GameObject* Badge(int position) const;
    void PlayRewarded(int position);
};
