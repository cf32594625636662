#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

// Counts whole seconds down on game time (one-second waits, so the time scale applies) and shows
// them in its label as hours, minutes and seconds; calls OnCountDownFinish one second after
// showing zero. A count-down stopped by disabling resumes when the component is enabled again.
class CountDownController : public engine::Behaviour {
public:
    using VoidDelegate = std::function<void()>;

    std::string _TimeFormat = "Ends in {0}:{1}:{2}";
    VoidDelegate OnCountDownFinish;

    void StartCountDown(int64_t countdown);
    void ShowTimeText(int64_t second);
    engine::Routine CountDown();
    int64_t LastSecond() const { return lastSecond; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Restart();
    engine::Ref<engine::Text> text;
    int64_t lastSecond = -2;  // -2: idle
    engine::RoutineHandle routine_;
    bool started_ = false;
};
