#include "services/ads/Banner.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/ui/RectTransform.h"
#include "state/GameConfig.h"
#include "state/Global.h"

void Banner::Awake() {
    instance_ = this;
}

void Banner::Start() {
    Prepare();
    // A screen that called Show before this first frame keeps what Show decided.
    gameObject()->SetActive(isStartShow && Global::IsBannerActive());
}

void Banner::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    if (engine::Image* image = banner.Get())
        if (engine::RectTransform* rect = image->rectTransform())
            rect->SetSizeDelta({0.0f, GameConfig::BannerHeight()});
    engine::MessageBus::Subscribe("ShowBanner", this, &Banner::OnBannerLoaded);
}

void Banner::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void Banner::Show() {
    // Hidden at once by Show, the object would never start: it must still follow the flag.
    Prepare();
    gameObject()->SetActive(Global::IsBannerActive());
    isStartShow = true;
}

void Banner::OnBannerLoaded(bool) {
    if (!isStartShow) return;
    gameObject()->SetActive(Global::IsBannerActive());
}
