/*
 * A coroutine reports lastSecond to the handlers, lowers it and waits, and runs the finish
 * handlers once it is below zero. The count is a field, so SetRemainTime can shift a count that is
 * already running.
 */
#include "foundation/ui/CountDownUtil.h"

using namespace engine;

void CountDownUtil::StartCountDown(int64_t countdown) {
    StopCoroutine(routine_);
    if (countdown < 0) return;
    lastSecond = countdown;
    routine_ = StartCoroutine(CountDown());
}

void CountDownUtil::StopCountDown() {
    StopCoroutine(routine_);
}

Routine CountDownUtil::CountDown() {
    while (true) {
        if (lastSecond == -2) co_return;
        if (lastSecond < 0) {
            if (!OnCountDownFinish.empty()) {
                // Marked idle before the handlers run, so that a count one of them starts is kept.
                lastSecond = -2;
                const auto handlers = OnCountDownFinish;
                for (const auto& h : handlers) h();
            }
            co_return;
        }
        // Loops over a copy, so a handler may add or remove handlers while it runs.
        const auto handlers = OnCountDown;
        for (const auto& h : handlers) h(lastSecond);
        --lastSecond;
        co_await WaitForSecondsRealtime(1.0f);
    }
}
