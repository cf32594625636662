#include "engine/input/TouchScript.h"

#include <algorithm>

namespace engine {

TouchScript& TouchScript::Add(int frame, Kind kind, Input::HostTouchId finger, Vector2 position) {
    steps_.push_back({frame, kind, finger, position});
    return *this;
}

TouchScript& TouchScript::Down(int frame, Input::HostTouchId finger, Vector2 position) {
    return Add(frame, Kind::Down, finger, position);
}
TouchScript& TouchScript::Move(int frame, Input::HostTouchId finger, Vector2 position) {
    return Add(frame, Kind::Move, finger, position);
}
TouchScript& TouchScript::Up(int frame, Input::HostTouchId finger, Vector2 position) {
    return Add(frame, Kind::Up, finger, position);
}
TouchScript& TouchScript::Cancel(int frame, Input::HostTouchId finger) {
    return Add(frame, Kind::Cancel, finger, {});
}

TouchScript& TouchScript::Tap(int frame, Input::HostTouchId finger, Vector2 position) {
    return Down(frame, finger, position).Up(frame + 1, finger, position);
}

TouchScript& TouchScript::Drag(int frame, Input::HostTouchId finger, Vector2 from, Vector2 to,
                               int steps) {
    steps = std::max(steps, 1);
    Down(frame, finger, from);
    for (int i = 1; i <= steps; ++i)
        Move(frame + i, finger, Vector2::LerpUnclamped(from, to, float(i) / float(steps)));
    return Up(frame + steps + 1, finger, to);
}

void TouchScript::Apply(int frame) const {
    for (const Step& s : steps_) {
        if (s.frame != frame) continue;
        switch (s.kind) {
            case Kind::Down:
                Input::FeedTouchDown(s.finger, s.position);
                break;
            case Kind::Move:
                Input::FeedTouchMove(s.finger, s.position);
                break;
            case Kind::Up:
                Input::FeedTouchUp(s.finger, s.position);
                break;
            case Kind::Cancel:
                Input::FeedTouchCancel(s.finger);
                break;
        }
    }
}

int TouchScript::lastFrame() const {
    int last = 0;
    for (const Step& s : steps_) last = std::max(last, s.frame);
    return last;
}

}  // namespace engine
