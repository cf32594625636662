#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// Counts whole seconds down on real time (unaffected by the time scale) and reports each second
// through OnCountDown, then OnCountDownFinish; it writes no text.
class CountDownUtil : public engine::Behaviour {
public:
    std::vector<std::function<void()>> OnCountDownFinish;
    std::vector<std::function<void(int64_t)>> OnCountDown;

    void StartCountDown(int64_t countdown);
    void StopCountDown();
    int64_t GetRemainTime() const { return lastSecond; }
    void SetRemainTime(int64_t time) { lastSecond = time; }
    engine::Routine CountDown();

private:
    int64_t lastSecond = -2;
    engine::RoutineHandle routine_;
};
