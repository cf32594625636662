/*
 * A coroutine shows lastSecond, lowers it and waits a second, until it falls below zero and the
 * finish callback runs. The count lives in a field and not in the coroutine, so a stopped routine
 * can be followed by a new one that carries on from the same second. Each start here first stops
 * the previous routine, so that two do not lower the count together.
 */
#include "foundation/ui/CountDownController.h"

#include <spdlog/fmt/fmt.h>

#include "engine/ui/Text.h"

using namespace engine;

namespace {
std::string Fill(std::string pattern, const std::string values[3]) {
    for (int i = 0; i < 3; ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        for (size_t at = pattern.find(key); at != std::string::npos;
             at = pattern.find(key, at + values[i].size()))
            pattern.replace(at, key.size(), values[i]);
    }
    return pattern;
}
}  // namespace

void CountDownController::Start() {
    text = GetComponent<Text>();
    started_ = true;
    Restart();
}

void CountDownController::OnEnable() {
    if (started_) Restart();
}

void CountDownController::OnDisable() {
    StopCoroutine(routine_);
}

void CountDownController::Restart() {
    StopCoroutine(routine_);
    routine_ = StartCoroutine(CountDown());
}

void CountDownController::StartCountDown(int64_t countdown) {
    StopCoroutine(routine_);
    lastSecond = countdown;
    Text* t = text.Get();
    // Before Start the label is still null, so the count is only stored and Start begins it.
    if (t && t->gameObject()->activeInHierarchy() && isActiveAndEnabled())
        routine_ = StartCoroutine(CountDown());
}

void CountDownController::ShowTimeText(int64_t second) {
    // 3725 seconds give 01, 02 and 05; hours are not wrapped at 24.
    const std::string v[3] = {fmt::format("{:02}", second / 3600),
                              fmt::format("{:02}", (second % 3600) / 60),
                              fmt::format("{:02}", second % 60)};
    if (Text* t = text.Get()) t->SetText(Fill(_TimeFormat, v));
}

Routine CountDownController::CountDown() {
    while (true) {
        if (lastSecond >= 0) {
            ShowTimeText(lastSecond);
            --lastSecond;
            co_await WaitForSeconds(1.0f);
            continue;
        }
        if (lastSecond == -2) co_return;
        if (OnCountDownFinish) {
            // Marked idle before the callback, so that a new count set inside it is not
            // overwritten.
            lastSecond = -2;
            OnCountDownFinish();
        }
        co_return;
    }
}
