/*
 * Update works out the time left from a fixed end time instead of adding up frame times, and
 * writes it to the label. Once the time left is no longer positive, the next Update runs the
 * finish callback, which does not run again until another count-down is set.
 */
#include "foundation/ui/CountDownLabel.h"

#include <spdlog/fmt/fmt.h>

#include "engine/ui/Text.h"

using namespace std::chrono;

namespace Qor::Utils {

void CountDownLabel::SetLastTimeInSeconds(int64_t value) {
    _countFinish = false;
    _endTime = now() + seconds(value);
    _coolDownRemainTime = seconds(value);
    SetCoolDownLabel();
}

void CountDownLabel::SetCoolDownLabel() {
    engine::Text* t = _cooldownLabel.Get();
    if (!t) return;
    // The last refresh can fall after the end time; the clamp makes it show 00:00 and not a
    // negative time.
    t->SetText(GetRemainTimeString(std::max(_coolDownRemainTime, milliseconds(0))));
}

std::string CountDownLabel::GetRemainTimeString(milliseconds t) {
    const int64_t total = duration_cast<seconds>(t).count();
    // Part seconds are dropped: 59,999 ms shows as 00:59, and 3,725,000 ms as 01:02:05.
    const int64_t hours = total / 3600, minutes = (total % 3600) / 60, secs = total % 60;
    if (hours <= 0) return fmt::format("{:02}:{:02}", minutes, secs);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, secs);
}

void CountDownLabel::Update() {
    // Holds back only the refresh and the finish callback; the end time stays where it was.
    if (Paused) return;
    if (_coolDownRemainTime > milliseconds(0)) {
        const Clock::time_point n = now();
        // The seconds part of the gap since the last refresh: about once a second.
        const bool due = _lastTime == Clock::time_point::min() ||
                         duration_cast<seconds>(n - _lastTime).count() % 60 >= 1;
        if (due) {
            _coolDownRemainTime = duration_cast<milliseconds>(_endTime - n);
            SetCoolDownLabel();
            _lastTime = n;
        }
        return;
    }
    if (!_countFinish) {
        // Set before the callback, so that a count-down started inside it can clear the flag and
        // finish in its turn.
        _countFinish = true;
        if (DoWhenCountFinish) DoWhenCountFinish();
    }
}

}  // namespace Qor::Utils
