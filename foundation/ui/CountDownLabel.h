#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace Qor::Utils {

// Shows the time left until an end time on the UTC clock, so it stays right across pauses and
// frame drops; refreshes about once a second and calls DoWhenCountFinish once at the end.
class CountDownLabel : public engine::Behaviour {
public:
    using Clock = std::chrono::system_clock;

    engine::Ref<engine::Text> _cooldownLabel;
    std::function<void()> DoWhenCountFinish;
    bool Paused = false;

    // Starts a count-down of `seconds` from now.
    void SetLastTimeInSeconds(int64_t seconds);
    std::chrono::milliseconds CoolDownRemainTime() const { return _coolDownRemainTime; }
    void SetCoolDownLabel();
    // "mm:ss" under an hour, else total hours as "hh:mm:ss".
    static std::string GetRemainTimeString(std::chrono::milliseconds t);

    // The clock read (tests replace it).
    std::function<Clock::time_point()> now = [] { return Clock::now(); };

protected:
    void Update() override;

private:
    Clock::time_point _endTime{};
    std::chrono::milliseconds _coolDownRemainTime{0};
    Clock::time_point _lastTime = Clock::time_point::min();
    bool _countFinish = false;
};

}  // namespace Qor::Utils
