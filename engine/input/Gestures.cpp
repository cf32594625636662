/*
 * Turns the touches held by Input into gesture events and calls the handlers subscribed to them.
 * Update walks the touches in finger order, has Describe build a Gesture for each, and emits the
 * touch and swipe events before TwoFingers compares the first two fingers with the previous frame.
 * One static State holds the handlers, cameras, switch and per-finger memory. Handlers may
 * subscribe, unsubscribe or flip the switch while they run, so Dispatch works on a copy of its
 * list, and ends cut off by the switch are delivered at the start of the next Update.
 */
#include "engine/input/Gestures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

Logger& log() {
    return Log::Get("Gestures");
}

// Indexed by the value of GestureEvent, so the order has to follow the enum; the assertion below
// checks the count, not the order.
constexpr const char* kEventNames[] = {"On_TouchStart", "On_TouchDown", "On_TouchUp",
                                       "On_SwipeStart", "On_Swipe",     "On_SwipeEnd",
                                       "On_Pinch",      "On_Twist"};
static_assert(std::size(kEventNames) == static_cast<size_t>(GestureEvent::Count));

// Held by shared_ptr, so a handler removed during a dispatch stays valid in that dispatch's copy
// of the list, where `alive` tells that it must be skipped. `hasOwner` separates a handler that
// had no owner from one whose owner is gone, as `owner` is empty in both cases.
struct Handler {
    std::function<void(const Gesture&)> fn;
    const void* object = nullptr;
    std::string method;  // empty for callables, which never compare equal
    Ref<Object> owner;
    bool hasOwner = false;
    bool alive = true;
    GestureHandlerId id = 0;
};

struct RegisteredCamera {
    Ref<Camera> camera;
    bool isGui = false;
};

// What is remembered of a finger between updates. `last` is the latest record, kept so that
// closing events can still be sent after the touch has left Input.
struct Finger {
    bool tracked = false;  // its events are delivered
    bool started = false;  // TouchStart went out
    bool swiping = false;
    bool endPending = false;  // the switch went off: SwipeEnd/TouchUp still owed
    Gesture last;
};

// The two fingers measured last frame, with the length and angle of the line from a to b. Ids of
// -1 mean there is no baseline yet.
struct Pair {
    int a = -1, b = -1;
    float distance = 0;
    float angle = 0;
};

struct State {
    std::array<std::vector<std::shared_ptr<Handler>>, static_cast<size_t>(GestureEvent::Count)>
        handlers;
    GestureHandlerId nextId = 1;
    bool enabled = true;
    float swipeThreshold = Gestures::kDefaultSwipeThreshold;
    bool autoSelect = true;
    std::vector<RegisteredCamera> cameras;
    Gestures::UiQuery uiQuery;
    std::map<int, Finger> fingers;
    Pair pair;
    bool warnedNoCamera = false;
};

// Built on first use, so a subscription made during another static object's construction already
// finds it.
State& S() {
    static State s;
    return s;
}

std::vector<std::shared_ptr<Handler>>& ListOf(GestureEvent e) {
    return S().handlers[static_cast<size_t>(e)];
}

bool ValidEvent(GestureEvent e) {
    return static_cast<int>(e) >= 0 && e < GestureEvent::Count;
}

bool AnyHandler() {
    for (const auto& list : S().handlers)
        for (const auto& h : list)
            if (h->alive && (!h->hasOwner || h->owner)) return true;
    return false;
}

void DropDeadCameras() {
    std::erase_if(S().cameras, [](const RegisteredCamera& c) { return !c.camera; });
}

// Handlers owned by a Component run through Lifecycle::Guard, the others inside the try below,
// where an exception is logged and the next handler still runs. The final sweep works on the real
// list, not the copy, so a dispatch nested inside a handler does not disturb the loop around it.
void Dispatch(GestureEvent e, Gesture& g) {
    g.type = e;
    // A snapshot: handlers added now wait for the next event; removed ones are marked dead.
    auto snapshot = ListOf(e);
    const char* what = kEventNames[static_cast<size_t>(e)];
    for (const auto& h : snapshot) {
        if (!h->alive) continue;
        if (h->hasOwner && !h->owner) {
            h->alive = false;
            continue;
        }
        const Component* c = h->hasOwner ? dynamic_cast<const Component*>(h->owner.Get()) : nullptr;
        if (c) {
            Lifecycle::Guard(c, what, [&] { h->fn(g); });
            continue;
        }
        try {
            h->fn(g);
        } catch (const std::exception& ex) {
            log().error("exception in a {} handler: {}", what, ex.what());
        } catch (...) {
            log().error("exception in a {} handler", what);
        }
    }
    std::erase_if(ListOf(e), [](const std::shared_ptr<Handler>& h) { return !h->alive; });
}

// Delivered only while the switch is on (it may go off inside a handler).
void Emit(GestureEvent e, Gesture& g) {
    if (S().enabled) Dispatch(e, g);
}

// Adding 22.5 degrees centres each sector on its direction, and the double modulo brings negative
// sectors into 0 to 7. Straight down is -90: (-90 + 22.5) / 45 = -1.5, floored to -2, which
// becomes 6, Down. A zero vector has no direction.
SwipeDirection DirectionOf(Vector2 v) {
    if (v.sqrMagnitude() <= 0) return SwipeDirection::None;
    float deg = Mathf::Atan2(v.y, v.x) * Mathf::Rad2Deg;
    int sector = ((static_cast<int>(std::floor((deg + 22.5f) / 45.0f)) % 8) + 8) % 8;
    static constexpr SwipeDirection kSectors[] = {SwipeDirection::Right, SwipeDirection::UpRight,
                                                  SwipeDirection::Up,    SwipeDirection::UpLeft,
                                                  SwipeDirection::Left,  SwipeDirection::DownLeft,
                                                  SwipeDirection::Down,  SwipeDirection::DownRight};
    return kSectors[sector];
}

// Cameras are tried in the order they were registered and the first one with a hit wins, even if a
// later camera would hit something nearer. A camera's ray tests only layers in its culling mask.
void Pick(Gesture& g) {
    State& s = S();
    if (!s.autoSelect) return;
    DropDeadCameras();
    for (const RegisteredCamera& rc : s.cameras) {
        Camera* cam = rc.camera.Get();
        if (!cam || !cam->isActiveAndEnabled()) continue;
        RaycastHit hit;
        Ray ray = cam->ScreenPointToRay(Vector3(g.position));
        if (Physics::Raycast(ray, hit, Physics::Infinity,
                             cam->cullingMask & Physics::DefaultRaycastLayers) &&
            hit.collider) {
            g.pickedObject = hit.collider->gameObject();
            g.pickedCamera = cam;
            g.isGuiCamera = rc.isGui;
            return;
        }
    }
}

// The record of one finger for this frame.
Gesture Describe(const Touch& t, const Finger& f, int touchCount) {
    State& s = S();
    Gesture g;
    g.fingerIndex = t.fingerId;
    g.touchCount = touchCount;
    g.position = t.position;
    g.deltaPosition = t.deltaPosition;
    g.deltaTime = t.deltaTime;
    g.startPosition = t.phase == TouchPhase::Began ? t.position : f.last.startPosition;
    g.actionTime = t.phase == TouchPhase::Began ? 0 : f.last.actionTime + t.deltaTime;
    g.swipeVector = g.position - g.startPosition;
    g.swipeLength = g.swipeVector.magnitude();
    if (!AnyHandler()) return g;  // nobody listens: spare the UI query and the ray casts
    if (s.uiQuery) {
        Gestures::UiHit hit = s.uiQuery(t.fingerId, t.position);
        g.isOverGui = hit.overUi;
        g.pickedUIElement = hit.element;
    }
    Pick(g);
    return g;
}

// Closes what a finger still has open, whatever the switch says.
void CloseFinger(Finger& f) {
    // Each flag is cleared before its event goes out, so a handler that leads back here does not
    // find the same end still open. Both events carry the finger's last record.
    if (f.swiping) {
        f.swiping = false;
        Dispatch(GestureEvent::SwipeEnd, f.last);
    }
    if (f.started) {
        f.started = false;
        Dispatch(GestureEvent::TouchUp, f.last);
    }
}

void DeliverOwedEnds() {
    // Runs before Update forgets the fingers missing from Input, since a finger may have lifted
    // after the switch went off and its end would be lost with its entry.
    for (auto& [id, f] : S().fingers) {
        if (!f.endPending) continue;
        f.endPending = false;
        CloseFinger(f);
    }
}

// Works on the two tracked fingers with the lowest ids, as `down` is in id order; a third finger
// has no influence beyond the touch count. With fewer than two the baseline is forgotten.
void TwoFingers(const std::vector<const Touch*>& down, int touchCount) {
    State& s = S();
    std::vector<const Touch*> live;
    for (const Touch* t : down) {
        auto it = s.fingers.find(t->fingerId);
        if (it != s.fingers.end() && it->second.tracked) live.push_back(t);
    }
    if (live.size() < 2) {
        s.pair = Pair{};
        return;
    }
    const Touch& a = *live[0];
    const Touch& b = *live[1];
    Vector2 d = b.position - a.position;
    float distance = d.magnitude();
    float angle = Mathf::Atan2(d.y, d.x) * Mathf::Rad2Deg;
    Pair before = s.pair;
    s.pair = Pair{a.fingerId, b.fingerId, distance, angle};
    // If fingers 1 and 2 become 1 and 3, comparing with the old distance would report a pinch
    // nobody made, so the first frame of a pair only stores its values.
    if (before.a != a.fingerId || before.b != b.fingerId) return;  // a new pair: its baseline

    const Gesture& ga = s.fingers[a.fingerId].last;
    const Gesture& gb = s.fingers[b.fingerId].last;
    // Fields not overwritten below, such as the times and the picked object, stay those of the
    // first finger.
    Gesture g = ga;
    g.secondFingerIndex = b.fingerId;
    g.touchCount = touchCount;
    g.position = (a.position + b.position) * 0.5f;
    g.startPosition = (ga.startPosition + gb.startPosition) * 0.5f;
    g.deltaPosition = (a.deltaPosition + b.deltaPosition) * 0.5f;
    g.swipeVector = Vector2::zero;
    g.swipeLength = 0;
    g.swipe = SwipeDirection::None;
    g.isOverGui = ga.isOverGui || gb.isOverGui;
    // A distance going from 200 to 220 pixels gives a deltaPinch of 20 and a deltaScale of 1.1.
    // From a distance of zero no ratio exists, and 1 is used.
    g.deltaPinch = distance - before.distance;
    g.deltaScale = before.distance > 0 ? distance / before.distance : 1.0f;
    // Plain subtraction would jump where Atan2 wraps round: a turn from 179 to -179 degrees would
    // read as -358 instead of 2.
    g.twistAngle = Mathf::DeltaAngle(before.angle, angle);
    if (g.deltaPinch != 0) Emit(GestureEvent::Pinch, g);
    if (g.twistAngle != 0) Emit(GestureEvent::Twist, g);
}

}  // namespace

Vector3 Gesture::GetTouchToWorldPoint(Vector3 worldPointForDepth) const {
    return Gestures::GetTouchToWorldPoint(position, worldPointForDepth);
}

// Returns 0 for an invalid event or an empty function. A named method already subscribed to the
// event for the same object is not added twice: the existing id comes back and the new function is
// discarded. Callables have no name, so each call adds another entry.
GestureHandlerId Gestures::Add(GestureEvent event, std::function<void(const Gesture&)> fn,
                               const void* object, std::string method, const Object* owner) {
    if (!ValidEvent(event) || !fn) return 0;
    auto& list = ListOf(event);
    if (!method.empty()) {
        // An entry whose owner is gone never matches: a new object may sit at its address.
        for (const auto& h : list)
            if (h->alive && (!h->hasOwner || h->owner) && h->object == object &&
                h->method == method)
                return h->id;
    }
    auto h = std::make_shared<Handler>();
    h->fn = std::move(fn);
    h->object = object;
    h->method = std::move(method);
    if (owner) {
        h->owner = Ref<Object>(const_cast<Object*>(owner));
        h->hasOwner = true;
    }
    h->id = S().nextId++;
    list.push_back(h);
    return h->id;
}

// Entries are marked before they are erased because a running Dispatch iterates its own copy,
// where the mark is the only sign of the removal.
void Gestures::Remove(GestureEvent event, const void* object, const std::string& method) {
    if (!ValidEvent(event)) return;
    for (const auto& h : ListOf(event))
        if (h->object == object && h->method == method) h->alive = false;
    // Dead entries are swept after the dispatch that may be iterating them.
    std::erase_if(ListOf(event), [](const std::shared_ptr<Handler>& h) { return !h->alive; });
}

void Gestures::Subscribe(GestureEvent event, void (*fn)(const Gesture&)) {
    if (fn) Add(event, fn, nullptr, MethodKey(fn), nullptr);
}

void Gestures::Unsubscribe(GestureEvent event, void (*fn)(const Gesture&)) {
    Remove(event, nullptr, MethodKey(fn));
}

void Gestures::Unsubscribe(GestureHandlerId id) {
    // Zero is what a refused Add returns, and ids are handed out from 1.
    if (id == 0) return;
    for (auto& list : S().handlers) {
        for (const auto& h : list)
            if (h->id == id) h->alive = false;
        std::erase_if(list, [](const std::shared_ptr<Handler>& h) { return !h->alive; });
    }
}

void Gestures::UnsubscribeAll(const Object* owner) {
    if (!owner) return;
    ObjectHandle o = owner->handle();
    for (auto& list : S().handlers) {
        for (const auto& h : list) {
            ObjectHandle mine = h->owner.handle();
            // Both parts of the handle have to agree, as an index alone could belong to another
            // object that took over the slot.
            if (h->hasOwner && mine.index == o.index && mine.generation == o.generation)
                h->alive = false;
        }
        std::erase_if(list, [](const std::shared_ptr<Handler>& h) { return !h->alive; });
    }
}

size_t Gestures::HandlerCount(GestureEvent event) {
    if (!ValidEvent(event)) return 0;
    size_t n = 0;
    for (const auto& h : ListOf(event))
        if (h->alive && (!h->hasOwner || h->owner)) ++n;
    return n;
}

// Switching off does not send the ends here but leaves them owed to the next Update, as the call
// may come from inside a handler. Fingers already down lose their tracking, so switching on again
// does not revive them; each needs a new press.
void Gestures::SetEnabled(bool enabled) {
    State& s = S();
    if (s.enabled == enabled) return;
    s.enabled = enabled;
    if (enabled) return;
    for (auto& [id, f] : s.fingers) {
        if (f.tracked && f.started) f.endPending = true;
        f.tracked = false;
    }
    s.pair = Pair{};
}

bool Gestures::IsEnabled() {
    return S().enabled;
}

float Gestures::swipeThreshold() {
    return S().swipeThreshold;
}
// A negative threshold becomes 0, with which a finger starts to swipe on the first update after
// its press, moved or not.
void Gestures::SetSwipeThreshold(float pixels) {
    S().swipeThreshold = std::max(0.0f, pixels);
}

bool Gestures::autoSelect() {
    return S().autoSelect;
}
void Gestures::SetAutoSelect(bool on) {
    S().autoSelect = on;
}

// Adding a camera again changes its UI flag and keeps its place in the order, which Pick and
// GetTouchToWorldPoint depend on.
void Gestures::AddCamera(Camera* camera, bool isGuiCamera) {
    if (!camera) return;
    DropDeadCameras();
    for (auto& rc : S().cameras) {
        if (rc.camera == camera) {
            rc.isGui = isGuiCamera;
            return;
        }
    }
    S().cameras.push_back({Ref<Camera>(camera), isGuiCamera});
    S().warnedNoCamera = false;
}

void Gestures::RemoveCamera(Camera* camera) {
    std::erase_if(S().cameras, [camera](const RegisteredCamera& c) { return c.camera == camera; });
    DropDeadCameras();
}

// Indices count living cameras, so they shift down when an earlier camera is destroyed or removed.
Camera* Gestures::GetCamera(int index) {
    DropDeadCameras();
    const auto& c = S().cameras;
    return index >= 0 && index < static_cast<int>(c.size()) ? c[index].camera.Get() : nullptr;
}

bool Gestures::IsGuiCamera(int index) {
    DropDeadCameras();
    const auto& c = S().cameras;
    return index >= 0 && index < static_cast<int>(c.size()) && c[index].isGui;
}

int Gestures::cameraCount() {
    DropDeadCameras();
    return static_cast<int>(S().cameras.size());
}

// Uses the first registered camera that is not a UI camera, then Camera::main(). Without either it
// returns the reference point unchanged and logs once, until AddCamera registers a new camera and
// rearms the message.
Vector3 Gestures::GetTouchToWorldPoint(Vector2 screen, Vector3 worldPointForDepth) {
    DropDeadCameras();
    Camera* cam = nullptr;
    for (const auto& rc : S().cameras) {
        if (!rc.isGui) {
            cam = rc.camera.Get();
            break;
        }
    }
    if (!cam) cam = Camera::main();
    if (!cam) {
        if (!S().warnedNoCamera) log().error("GetTouchToWorldPoint: no camera registered");
        S().warnedNoCamera = true;
        return worldPointForDepth;
    }
    float depth = cam->WorldToScreenPoint(worldPointForDepth).z;
    return cam->ScreenToWorldPoint(Vector3{screen.x, screen.y, depth});
}

void Gestures::SetUiQuery(UiQuery query) {
    S().uiQuery = std::move(query);
}

// Meant to run once for each set of touches in Input, since every run adds their deltaTime to
// actionTime. The pointers in `order` refer to Input's own touches, which must stay in place until
// this returns.
void Gestures::Update() {
    State& s = S();
    DeliverOwedEnds();

    std::vector<const Touch*> order;
    for (const Touch& t : Input::touches()) order.push_back(&t);
    std::sort(order.begin(), order.end(),
              [](const Touch* a, const Touch* b) { return a->fingerId < b->fingerId; });
    const int touchCount = static_cast<int>(order.size());
    // Fingers lifted last frame are gone from Input now.
    std::erase_if(s.fingers, [&](const auto& entry) {
        return std::none_of(order.begin(), order.end(),
                            [&](const Touch* t) { return t->fingerId == entry.first; });
    });

    std::vector<const Touch*> down;  // fingers still down after this frame
    for (const Touch* tp : order) {
        const Touch& t = *tp;
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        if (t.phase == TouchPhase::Began) {
            // A press replaces any older record under the same id. Tracking is decided here: a
            // finger that goes down while the switch is off stays silent up to its lift.
            s.fingers[t.fingerId] = Finger{};
            s.fingers[t.fingerId].tracked = s.enabled;
        }
        Finger& f = s.fingers[t.fingerId];  // a finger down before a reset stays untracked
        if (!f.tracked) continue;

        Gesture g = Describe(t, f, touchCount);
        // The length is measured from the start, not from the last frame: with a threshold of 20,
        // moves of 12 and then 9 pixels the same way cross on the second frame, at 21.
        const bool crosses =
            !f.swiping && t.phase != TouchPhase::Began && g.swipeLength >= s.swipeThreshold;
        if (f.swiping || crosses) g.swipe = DirectionOf(g.swipeVector);
        // Stored before any event goes out, because CloseFinger and TwoFingers read the record
        // from here.
        f.last = g;

        if (t.phase == TouchPhase::Began) {
            // Set before the event, so if the TouchStart handler switches gestures off, SetEnabled
            // sees that a TouchUp is owed.
            f.started = true;
            Emit(GestureEvent::TouchStart, g);
            down.push_back(tp);
            continue;
        }
        if (!ended) {
            Emit(GestureEvent::TouchDown, g);
            // The crossing frame sends SwipeStart and a first Swipe; later frames send Swipe only
            // if the finger moved.
            if (crosses) {
                f.swiping = true;
                Emit(GestureEvent::SwipeStart, g);
                Emit(GestureEvent::Swipe, g);
            } else if (f.swiping && t.phase == TouchPhase::Moved) {
                Emit(GestureEvent::Swipe, g);
            }
            down.push_back(tp);
            continue;
        }
        // Lifted or cancelled: the swipe closes before the touch.
        if (crosses) {
            // A quick flick may cross the threshold only in the frame of its lift; it still gets
            // its start and a Swipe before the closing events.
            f.swiping = true;
            Emit(GestureEvent::SwipeStart, g);
            Emit(GestureEvent::Swipe, g);
        } else if (f.swiping && g.deltaPosition.sqrMagnitude() > 0) {
            Emit(GestureEvent::Swipe, g);
        }
        // If a handler switched off on the way, the rest is owed and goes out next update.
        if (s.enabled && f.tracked) CloseFinger(f);
        f.tracked = false;
    }
    TwoFingers(down, touchCount);
}

// Replaces the whole state: handlers, cameras and owed ends are dropped without being delivered,
// and ids start from 1 again.
void Gestures::ResetForTests() {
    S() = State{};
}

}  // namespace engine
