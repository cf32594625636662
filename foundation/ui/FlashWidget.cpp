/*
 * Builds one reusable sequence, a relative horizontal move followed by a pause, and replays it
 * with different loop counts. Init has to run before a flash is played, because it records the
 * start position and creates the sequence that Play restarts.
 */
#include "foundation/ui/FlashWidget.h"

#include <algorithm>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void FlashWidget::Start() {
    Init();
    PlayFlashRepeat();
}

void FlashWidget::Init() {
    auto* own = dynamic_cast<RectTransform*>(transform());
    auto* parent = own ? dynamic_cast<RectTransform*>(own->parent()) : nullptr;
    const float parentWidth = parent ? parent->rect().width : 0.0f;
    // With m_ParentWidth 0, a parent 300 wide and a stripe 80 wide give a travel of 380.
    // m_ParentWidth is a lower bound for the parent's width: 400 would give 480.
    travel_ = std::max(parentWidth, m_ParentWidth) + (own ? own->rect().width : 0.0f);
    startX_ = transform()->localPosition().x;
    sequence.Kill();
    tweener = Tw::DOLocalMoveX(transform(), travel_, m_MoveTime).SetRelative();
    sequence = Tw::CreateSequence(TweenTarget::Of(this));
    sequence.Append(tweener).AppendInterval(m_IntervalTime);
    // Auto-kill is off so that the finished sequence survives and Play can restart it.
    sequence.SetAutoKill(false).Pause();
    gameObject()->SetActive(false);
}

void FlashWidget::Play(int loops, std::function<void()> callback, bool deactivateAtEnd) {
    gameObject()->SetActive(true);
    Ref<FlashWidget> self = this;
    sequence.OnComplete([self, callback, deactivateAtEnd] {
        FlashWidget* f = self.Get();
        if (f && deactivateAtEnd) f->gameObject()->SetActive(false);
        if (callback) callback();
    });
    sequence.SetLoops(loops);
    // The move is relative and an interrupted run can leave the stripe midway, so it goes back to
    // its recorded x first; y and z keep their current values.
    transform()->SetLocalPosition(
        {startX_, transform()->localPosition().y, transform()->localPosition().z});
    sequence.Restart();
}

void FlashWidget::PlayFlashRepeat() {
    Play(-1, nullptr, false);
}

void FlashWidget::PlayFlashOnce(std::function<void()> callback) {
    Play(1, std::move(callback), true);
}

void FlashWidget::PlayFlashAndScale(std::function<void()> callback) {
    Play(3, std::move(callback), true);
    Transform* target = m_ScaleRect.Get();
    if (!target) target = transform()->parent();
    // Without a target only the pulse is skipped; the three flashes are already running.
    if (!target) return;
    Sequence pulse = Tw::CreateSequence(TweenTarget::Of(target));
    pulse.Append(Tw::DOScale(target, Vector3{1.3f, 1.3f, 1.3f}, 0.65f));
    pulse.Append(Tw::DOScale(target, Vector3{1, 1, 1}, 0.65f));
    // Three rounds of 1.3 s take 3.9 s, while three flashes at the default times take 4.8 s; the
    // callback follows the flashes, not the pulse.
    pulse.SetLoops(3);
}

void FlashWidget::OnDestroy() {
    sequence.Kill();
    tweener.Kill();
}
