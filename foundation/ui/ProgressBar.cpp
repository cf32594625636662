/*
 * Keeps a target, _progress, apart from the value on screen, _displayProgress. SetProgress moves
 * the target and, without animation, makes the display jump to it; otherwise Update closes part of
 * the gap each frame until the two nearly meet. Awake has to come first, because UpdateDisplay
 * draws nothing without the rectangle stored there.
 */
#include "foundation/ui/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace UI::Common {

void ProgressBar::Awake() {
    Image* bar = _progressBar.Get();
    if (!bar) throw std::runtime_error("progressBar Image must be set in the inspector");
    _progressBarRect = bar->rectTransform();
    if (RectTransform* r = _progressBarRect.Get()) {
        _fillRectWidth = r->rect().width;
        _fillRectHeight = r->rect().height;
    }
}

void ProgressBar::SetProgressValue(float value) {
    if (std::fabs(value - _progress) > 0.00001f) _progress = std::clamp(value, 0.0f, 1.0f);
}

void ProgressBar::SetProgress(float progress, bool needAnimation) {
    if (std::fabs(_progress - progress) < ANIMATION_THREDHOLD) return;
    SetProgressValue(std::clamp(progress, 0.0f, 1.0f));
    if (!needAnimation) {
        _displayProgress = _progress;
        UpdateDisplay(_displayProgress);
    }
}

void ProgressBar::Update() {
    if (std::fabs(_displayProgress - _progress) < ANIMATION_THREDHOLD) {
        // Once the gap has closed the highlight is switched off, so it accompanies movement only.
        if (RectTransform* h = _progressHighLightRect.Get()) h->gameObject()->SetActive(false);
        return;
    }
    // The cap keeps a long frame from overshooting: at speed 5 a 0.02 s frame covers a tenth of
    // the gap, while a 0.5 s frame would give 2.5 and is held to the whole gap.
    const float t = std::clamp(Time::deltaTime() * _animationSpeed, 0.0f, 1.0f);
    _displayProgress += (_progress - _displayProgress) * t;
    UpdateDisplay(_displayProgress);
}

void ProgressBar::UpdateDisplay(float v) {
    Image* bar = _progressBar.Get();
    RectTransform* rect = _progressBarRect.Get();
    if (!bar || !rect) return;
    if (bar->type != Image::Type::Filled) {
        // Scales the width stored in Awake, not the current one, which earlier calls have already
        // changed.
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, _fillRectWidth * v);
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, _fillRectHeight);
        return;
    }
    bar->SetFillAmount(v);
    if (RectTransform* h = _progressHighLightRect.Get()) {
        h->gameObject()->SetActive(v > 0.05f && v <= 0.95f);
        // Measured from the middle of the bar: 0.75 on a bar 200 wide gives x = 50.
        h->SetLocalPosition({(v - 0.5f) * rect->rect().width, 0, h->localPosition().z});
    }
}

}  // namespace UI::Common
