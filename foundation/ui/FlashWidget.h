#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

// Sweeps a highlight stripe across its parent (a shine on a button): over and over, or once, or
// three times with a scale pulse of the target; inactive between flashes.
class FlashWidget : public engine::Behaviour {
public:
    float m_MoveTime = 0.8f;
    float m_IntervalTime = 0.8f;
    engine::Ref<engine::RectTransform> m_ScaleRect;  // the parent rectangle when absent
    float m_ParentWidth = 0;

    void Init();
    void PlayFlashRepeat();
    void PlayFlashOnce(std::function<void()> callback);
    void PlayFlashAndScale(std::function<void()> callback);
    bool IsPlaying() const { return tweener.IsPlaying(); }
    float Travel() const { return travel_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Play(int loops, std::function<void()> callback, bool deactivateAtEnd);
    engine::Tween tweener;
    engine::Sequence sequence;
    float startX_ = 0;
    float travel_ = 0;
};
