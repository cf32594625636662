/*
 * Runs the photo moment and then hands over to the pose steps. Load shows the widget, fires the
 * animation trigger and starts the timed routine.
 */
#include "game/play/screens/ScreenShotWidget.h"

#include "engine/render/Animator.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/screens/MainProxy.h"

using namespace engine;

void ScreenShotWidget::Load() {
    gameObject()->SetActive(true);
    if (engine::Animator* a = Animator.Get()) a->SetTrigger("Play");
    StartCoroutine(Play());
}

void ScreenShotWidget::UnLoad() {
    gameObject()->SetActive(false);
}

// The hand and button go 0.15 s after the start, the rest at 0.15 + 0.45 = 0.6 s.
Routine ScreenShotWidget::Play() {
    co_await WaitForSeconds(0.15f);
    OnHideHand();
    OnHideScreenBtn();
    co_await WaitForSeconds(0.45f);
    OnHideScreenShot();
}

void ScreenShotWidget::OnHideHand() {
    if (MainProxy* m = MainProxy::Instance.Get()) m->ShowFakeBG();
}

void ScreenShotWidget::OnHideScreenBtn() {
    if (GameObject* b = ScreenShotBtn.Get()) b->SetActive(false);
}

// UnLoad comes last because it deactivates this widget's own object.
void ScreenShotWidget::OnHideScreenShot() {
    if (MainProxy* m = MainProxy::Instance.Get()) m->DisableMainCamera();
    if (FreeModeView* v = freeModeView.Get()) v->StepToPose();
    UnLoad();
}
