/*
 * Queues raw touch, mouse, key and text input, and once per frame turns it into the state that the
 * getters read. The Feed functions only append to the queue or the pending text; Update replays
 * the queue through Apply, puts back whatever must wait, then builds the frame's touch list and
 * mouse buttons. Everything lives in one shared State with no locking, so feeding, updating and
 * reading belong on the same thread. Key and mouse edges come from comparing the current held
 * arrays with copies taken at the start of Update.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("Input");
}

constexpr int kMouseButtons = 3;
// Sizes the per-key arrays, so a key code must pass ValidKey before it is used as an index.
constexpr int kKeys = static_cast<int>(KeyCode::Count);
// The host id the mouse's finger goes by; no touch host hands out this one.
constexpr Input::HostTouchId kMouseTouchId = std::numeric_limits<Input::HostTouchId>::min();

// One queued input. The Feed functions fill it by position (kind, id, position, button, down), so
// the field order matters.
struct HostEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseButton, MouseMove, Key };
    Kind kind;
    Input::HostTouchId id = 0;
    Vector2 position;
    int button = 0;
    bool down = false;
    KeyCode key = KeyCode::None;
};

// A finger from its down until the Update after its lift or cancel. The ended entry stays for one
// frame so that the game can see the final phase.
struct ActiveTouch {
    Input::HostTouchId hostId = 0;
    Touch touch;
    Vector2 reported;  // position given to the game last frame
    float beganAt = 0;
    float reportedAt = 0;
    bool changedThisFrame = false;  // Began, Ended or Canceled this frame
    bool blocked = false;           // events of this finger wait for the next frame
};

// The last lift, written by EndTouch and read by BeginTouch to continue a tap count.
struct LastTap {
    bool valid = false;
    Vector2 position;
    float time = 0;
    int count = 0;
};

struct State {
    std::vector<HostEvent> queue;
    std::string pendingText, frameText;
    std::vector<ActiveTouch> active;
    std::vector<Touch> frameTouches;

    bool mousePresent = false;
    Vector2 mousePosition;
    // mouseRealHeld is the button state as fed; mouseHeld is what the game reads, with the first
    // finger merged into button 0 at the end of Update.
    std::array<bool, kMouseButtons> mouseRealHeld{};
    std::array<bool, kMouseButtons> mouseHeld{}, mouseHeldBefore{};
    std::array<bool, kMouseButtons> mouseChanged{};
    bool mouseBlocked = false;
    bool mouseTouchFedDown = false;  // the mouse's finger as the feed sees it

    std::array<bool, kKeys> keyHeld{}, keyHeldBefore{}, keyChanged{}, keyBlocked{};

    LastTap lastTap;
    bool mouseAsTouch = true;
    bool simulateMouse = true;
};

// Built on first use and shared by every function here.
State& S() {
    static State s;
    return s;
}

ActiveTouch* FindActive(Input::HostTouchId id) {
    for (auto& a : S().active)
        if (a.hostId == id) return &a;
    return nullptr;
}

// Ids are reused from the bottom: with 0 and 2 in use, the next finger gets 1. A finger that ended
// this frame still holds its id until the next Update erases it.
int LowestFreeFingerId() {
    for (int id = 0;; ++id) {
        bool used = std::any_of(S().active.begin(), S().active.end(),
                                [id](const ActiveTouch& a) { return a.touch.fingerId == id; });
        if (!used) return id;
    }
}

bool Ended(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}

void BeginTouch(Input::HostTouchId id, Vector2 position, float now) {
    State& s = S();
    ActiveTouch a;
    a.hostId = id;
    a.touch.fingerId = LowestFreeFingerId();
    a.touch.position = position;
    a.touch.phase = TouchPhase::Began;
    a.reported = position;
    a.beganAt = now;
    a.reportedAt = now;
    a.changedThisFrame = true;
    const LastTap& t = s.lastTap;
    // Example: after a lift at time 1.0 with count 1, a down at 1.2 and 10 pixels away gives count
    // 2; at 1.4 it starts again at 1. Times are those of the Update that applied the event, not of
    // the feed.
    bool again = t.valid && now - t.time <= Input::kMultiTapInterval &&
                 Vector2::Distance(t.position, position) <= Input::kMultiTapDistance;
    a.touch.tapCount = again ? t.count + 1 : 1;
    s.active.push_back(a);
}

void EndTouch(ActiveTouch& a, TouchPhase phase, float now) {
    a.touch.phase = phase;
    a.changedThisFrame = true;
    LastTap& t = S().lastTap;
    if (phase == TouchPhase::Ended) {
        t = {true, a.touch.position, now, a.touch.tapCount};
    } else {
        // A cancelled touch breaks the chain, so the next down counts as a first tap.
        t.valid = false;
    }
}

// Applies one event, or returns false when it has to wait for the next frame.
bool Apply(const HostEvent& e, float now) {
    State& s = S();
    using K = HostEvent::Kind;
    switch (e.kind) {
        case K::TouchDown: {
            ActiveTouch* a = FindActive(e.id);
            // A down that follows this finger's lift in the same frame waits here. The next Update
            // erases the ended entry first, so the down then starts a new touch.
            if (a && (a->blocked || a->changedThisFrame)) {
                a->blocked = true;
                return false;
            }
            if (a) {  // a second down for a finger already down: take it as a move
                a->touch.position = e.position;
                return true;
            }
            BeginTouch(e.id, e.position, now);
            return true;
        }
        case K::TouchMove: {
            ActiveTouch* a = FindActive(e.id);
            if (!a) return true;  // a move of no finger: nothing to do
            if (a->blocked || a->changedThisFrame) {
                a->blocked = true;
                return false;
            }
            a->touch.position = e.position;
            return true;
        }
        case K::TouchUp:
        case K::TouchCancel: {
            ActiveTouch* a = FindActive(e.id);
            if (!a) return true;
            if (a->blocked || a->changedThisFrame) {
                a->blocked = true;
                return false;
            }
            // A cancel is fed without a real position, so the finger keeps its last one.
            if (e.kind == K::TouchUp) a->touch.position = e.position;
            EndTouch(*a, e.kind == K::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled, now);
            return true;
        }
        case K::MouseButton: {
            // The blocked flag covers the whole mouse: once one button event waits, later events
            // of the other buttons and later moves wait too, which keeps their order. The index is
            // in range because FeedMouseButton checks it before queueing.
            if (s.mouseBlocked || s.mouseChanged[e.button]) {
                s.mouseBlocked = true;
                return false;
            }
            s.mousePresent = true;
            s.mousePosition = e.position;
            // Repeating the current state does not count as a change, so a real change later in
            // the same frame still applies.
            if (s.mouseRealHeld[e.button] != e.down) {
                s.mouseRealHeld[e.button] = e.down;
                s.mouseChanged[e.button] = true;
            }
            return true;
        }
        case K::MouseMove:
            if (s.mouseBlocked) return false;
            s.mousePresent = true;
            s.mousePosition = e.position;
            return true;
        case K::Key: {
            int k = static_cast<int>(e.key);
            // Down, up, down fed together take three frames: the first down applies now, the up in
            // the next frame and the second down in the one after.
            if (s.keyBlocked[k] || s.keyChanged[k]) {
                s.keyBlocked[k] = true;
                return false;
            }
            if (s.keyHeld[k] != e.down) {
                s.keyHeld[k] = e.down;
                s.keyChanged[k] = true;
            }
            return true;
        }
    }
    return true;
}

void Push(HostEvent e) {
    S().queue.push_back(e);
}

bool ValidButton(int button) {
    return button >= 0 && button < kMouseButtons;
}

bool ValidKey(KeyCode key) {
    int k = static_cast<int>(key);
    return key != KeyCode::None && k > 0 && k < kKeys;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(S().frameTouches.size());
}

Touch Input::GetTouch(int index) {
    const auto& t = S().frameTouches;
    if (index < 0 || index >= static_cast<int>(t.size())) {
        log().error("GetTouch({}) with {} touches", index, t.size());
        Touch none;
        none.fingerId = -1;
        none.phase = TouchPhase::Canceled;
        return none;
    }
    return t[index];
}

const std::vector<Touch>& Input::touches() {
    return S().frameTouches;
}

// The pointer refers into the frame's touch list, which Update rebuilds, so don't keep it past the
// next Update.
const Touch* Input::FindTouch(int fingerId) {
    for (const Touch& t : S().frameTouches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::mousePresent() {
    return S().mousePresent;
}
Vector3 Input::mousePosition() {
    return Vector3(S().mousePosition);
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && S().mouseHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().mouseHeld[button] && !S().mouseHeldBefore[button];
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && !S().mouseHeld[button] && S().mouseHeldBefore[button];
}

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && S().keyHeld[static_cast<int>(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    int k = static_cast<int>(key);
    // ValidKey comes first so that an out-of-range code never reaches the arrays.
    return ValidKey(key) && S().keyHeld[k] && !S().keyHeldBefore[k];
}
bool Input::GetKeyUp(KeyCode key) {
    int k = static_cast<int>(key);
    return ValidKey(key) && !S().keyHeld[k] && S().keyHeldBefore[k];
}

bool Input::mouseAsTouch() {
    return S().mouseAsTouch;
}
// Read when a button press is fed, so a change affects later presses and not a finger already
// down.
void Input::SetMouseAsTouch(bool on) {
    S().mouseAsTouch = on;
}
bool Input::simulateMouseWithTouches() {
    return S().simulateMouse;
}
// Read at the end of Update, so a change shows from the next Update on.
void Input::SetSimulateMouseWithTouches(bool on) {
    S().simulateMouse = on;
}

void Input::FeedTouchDown(HostTouchId id, Vector2 position) {
    Push({HostEvent::Kind::TouchDown, id, position});
}
void Input::FeedTouchMove(HostTouchId id, Vector2 position) {
    Push({HostEvent::Kind::TouchMove, id, position});
}
void Input::FeedTouchUp(HostTouchId id, Vector2 position) {
    Push({HostEvent::Kind::TouchUp, id, position});
}
void Input::FeedTouchCancel(HostTouchId id) {
    Push({HostEvent::Kind::TouchCancel, id, {}});
}

void Input::FeedMouseButton(int button, bool down, Vector2 position) {
    if (!ValidButton(button)) return;  // extra buttons mean nothing to the game
    Push({HostEvent::Kind::MouseButton, 0, position, button, down});
    State& s = S();
    // The lift always goes out, even if the switch was turned off while the button was down.
    if (button != 0 || s.mouseTouchFedDown == down || (down && !s.mouseAsTouch)) return;
    // Set at feed time, ahead of the queue, so that moves fed before the next Update already reach
    // the mouse's finger.
    s.mouseTouchFedDown = down;
    Push({down ? HostEvent::Kind::TouchDown : HostEvent::Kind::TouchUp, kMouseTouchId, position});
}

void Input::FeedMouseMove(Vector2 position) {
    Push({HostEvent::Kind::MouseMove, 0, position});
    if (S().mouseTouchFedDown) Push({HostEvent::Kind::TouchMove, kMouseTouchId, position});
}

void Input::FeedKey(KeyCode key, bool down) {
    if (!ValidKey(key)) return;
    HostEvent e{HostEvent::Kind::Key};
    e.key = key;
    e.down = down;
    Push(e);
}

// Text bypasses the event queue: pieces are joined and all delivered at the next Update.
void Input::FeedText(const std::string& utf8) {
    S().pendingText += utf8;
}

const std::string& Input::inputString() {
    return S().frameText;
}

void Input::Update() {
    State& s = S();
    const float now = Time::unscaledTime();

    // Fingers lifted last frame are gone now; their ids are free again.
    std::erase_if(s.active, [](const ActiveTouch& a) { return Ended(a.touch.phase); });
    for (auto& a : s.active) {
        a.changedThisFrame = false;
        a.blocked = false;
    }
    // Both copies must be taken before the queue is replayed and mouseHeld is rebuilt, or the Down
    // and Up getters would see no difference.
    s.mouseHeldBefore = s.mouseHeld;
    s.mouseChanged = {};
    s.mouseBlocked = false;
    s.keyHeldBefore = s.keyHeld;
    s.keyChanged = {};
    s.keyBlocked = {};

    s.frameText = std::move(s.pendingText);
    s.pendingText.clear();

    // Waiting events keep their feed order and go ahead of anything fed later.
    std::vector<HostEvent> waiting;
    for (const HostEvent& e : s.queue)
        if (!Apply(e, now)) waiting.push_back(e);
    s.queue = std::move(waiting);

    s.frameTouches.clear();
    const ActiveTouch* primary = nullptr;
    for (auto& a : s.active) {
        Touch& t = a.touch;
        if (t.phase == TouchPhase::Began && a.changedThisFrame) {
            t.deltaPosition = Vector2::zero;
            t.deltaTime = 0;
        } else {
            // Example: reported at (100, 200) and now at (103, 200) gives Moved with delta (3, 0);
            // an equal position gives Stationary. A finger that ended this frame keeps its phase
            // but still gets its last delta.
            if (!a.changedThisFrame)
                t.phase = t.position == a.reported ? TouchPhase::Stationary : TouchPhase::Moved;
            t.deltaPosition = t.position - a.reported;
            t.deltaTime = now - a.reportedAt;
        }
        // Must follow the delta computation, which needs the previous values.
        a.reported = t.position;
        a.reportedAt = now;
        s.frameTouches.push_back(t);
        // The mouse's own finger is skipped because its button already counts through
        // mouseRealHeld. The pointer stays valid because the active list is not changed after this
        // loop begins.
        if (!primary && a.hostId != kMouseTouchId) primary = &a;
    }

    // Button 0 is held while the real button or (when simulated) the first finger is down; the
    // position stays where the last pointer left it.
    s.mouseHeld = s.mouseRealHeld;
    if (s.simulateMouse && primary) {
        s.mousePosition = primary->touch.position;
        // On the lift frame the finger no longer holds the button, so GetMouseButtonUp(0) reports
        // it with the position at the lift point, unless the real button is held.
        if (!Ended(primary->touch.phase)) s.mouseHeld[0] = true;
    }
}

void Input::ResetForTests() {
    S() = State{};
}

}  // namespace engine
