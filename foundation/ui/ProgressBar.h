#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace UI::Common {

// A bar that shows a progress of 0 to 1 at once or easing towards it, by its image's width or
// fill amount, with an optional highlight riding the end of a filled bar.
class ProgressBar : public engine::Behaviour {
public:
    static constexpr float ANIMATION_THREDHOLD = 0.0001f;

    engine::Ref<engine::Image> _progressBar;  // required
    engine::Ref<engine::RectTransform> _progressHighLightRect;
    float _animationSpeed = 5.0f;

    float Progress() const { return _progress; }
    void SetProgressValue(float value);  // the `Progress` property's write
    float DisplayProgress() const { return _displayProgress; }
    void SetProgress(float progress, bool needAnimation);

protected:
    // Throws "progressBar Image must be set in the inspector" without a bar image.
    void Awake() override;
    void Update() override;

private:
    void UpdateDisplay(float v);
    float _progress = 0;
    float _fillRectWidth = 0, _fillRectHeight = 0;
    engine::Ref<engine::RectTransform> _progressBarRect;
    float _displayProgress = 0;
};

}  // namespace UI::Common
