#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The on-screen placeholder that reserves the bottom banner's height in the main screen. It is
// hidden once it starts; after the main screen calls Show it follows the banner flag
// (`Global.IsBannerActive`), also when "ShowBanner" reports a change. Main thread.
class Banner : public engine::Behaviour {
public:
    // The placeholder of the main screen, set when its object wakes.
    static Banner* Instance() { return instance_.Get(); }

    // The image whose rectangle reserves the banner's height.
    engine::Ref<engine::Image> banner;
    bool isStartShow = false;

    // Shows or hides the placeholder by the banner flag; from now on it follows "ShowBanner".
    void Show();
    // The "ShowBanner" listener; the argument is ignored, the flag decides.
    void OnBannerLoaded(bool isActive);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Sizes the strip and starts following "ShowBanner", once.
    void Prepare();

    bool prepared_ = false;
    static inline engine::Ref<Banner> instance_;
};
