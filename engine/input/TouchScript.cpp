/*
 * Builds a timed list of touch and key events and feeds it to Input one frame at a time. The touch
 * and key builders end in Add, which keeps the steps ordered by frame, and they return the script
 * so that calls chain. Apply finds a frame's steps by binary search and leaves the script
 * unchanged, so it can be replayed. Screenshot requests sit in a list of their own, which Apply
 * doesn't read but lastFrame counts.
 */
#include "engine/input/TouchScript.h"

#include <algorithm>

namespace engine {

TouchScript& TouchScript::Add(int frame, Kind kind, Input::HostTouchId finger, Vector2 position,
                              KeyCode key) {
    // Kept sorted (a press's release may come before steps added later) so that Apply can search.
    const auto at = std::upper_bound(steps_.begin(), steps_.end(), frame,
                                     [](int f, const Step& s) { return f < s.frame; });
    // upper_bound lands behind the steps already at this frame, so these keep the order they were
    // written in: with frames 1, 2, 2, 5, a new 2 goes just before the 5.
    steps_.insert(at, Step{frame, kind, finger, position, key});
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
    // Zero or fewer steps become 1, which keeps the division below defined. With frame 5 and 10
    // steps, the down is on 5, the moves on 6 to 15 and the up on 16.
    steps = std::max(steps, 1);
    Down(frame, finger, from);
    for (int i = 1; i <= steps; ++i)
        Move(frame + i, finger, Vector2::LerpUnclamped(from, to, float(i) / float(steps)));
    return Up(frame + steps + 1, finger, to);
}

TouchScript& TouchScript::Press(int frame, KeyCode key) {
    Add(frame, Kind::KeyDown, 0, {}, key);
    return Add(frame + 1, Kind::KeyUp, 0, {}, key);
}

TouchScript& TouchScript::Shot(int frame, std::string file) {
    const auto at = std::upper_bound(shots_.begin(), shots_.end(), frame,
                                     [](int f, const ShotRequest& s) { return f < s.frame; });
    shots_.insert(at, ShotRequest{frame, std::move(file)});
    return *this;
}

void TouchScript::Apply(int frame) const {
    const auto first = std::lower_bound(steps_.begin(), steps_.end(), frame,
                                        [](const Step& s, int f) { return s.frame < f; });
    // For a frame without steps the search stops at a later frame or at the end, so nothing is
    // fed.
    for (auto it = first; it != steps_.end() && it->frame == frame; ++it) {
        const Step& s = *it;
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
            case Kind::KeyDown:
                Input::FeedKey(s.key, true);
                break;
            case Kind::KeyUp:
                Input::FeedKey(s.key, false);
                break;
        }
    }
}

int TouchScript::lastFrame() const {
    int last = 0;
    if (!steps_.empty()) last = steps_.back().frame;
    if (!shots_.empty()) last = std::max(last, shots_.back().frame);
    return last;
}

}  // namespace engine
