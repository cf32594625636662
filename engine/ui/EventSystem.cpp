/*
 * Turns per-frame pointer input into press, click, drag, enter/exit and selection events on UI
 * objects. ProcessFrame hands the source's inputs to the current system; Process lays out the
 * canvases once, ray-casts each finger and passes the top hit to the press, move, drag or release
 * step. The state of a finger lives in pointers_ from its first report until the Process call
 * after its lift, so later code in the same frame can still query it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

namespace {
// Enabled systems, oldest first; the last one is current, and disabling it hands control back to
// the one before.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> s;
    return s;
}
EventSystem::PointerSource& Source() {
    static EventSystem::PointerSource s;
    return s;
}
constexpr float kMultiClickTime = 0.3f;

template <class H>
using Fn = std::function<void(H&)>;
}  // namespace

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() {
    auto& s = Systems();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

void EventSystem::OnEnable() {
    auto& s = Systems();
    // Removing first keeps a system from being listed twice and moves it to the end, which makes
    // it current.
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    s.push_back(this);
}

void EventSystem::OnDisable() {
    auto& s = Systems();
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
}

EventSystem* EventSystem::current() {
    return Systems().empty() ? nullptr : Systems().back();
}

void EventSystem::SetPointerSource(PointerSource source) {
    Source() = std::move(source);
}

void EventSystem::ProcessFrame() {
    EventSystem* es = current();
    // Does nothing without an enabled system or while no source has been set.
    if (!es || !Source()) return;
    es->Process(Source()());
}

// The old object hears OnDeselect while it is still the selected one; the new one hears OnSelect
// once it is already stored. Null only clears the selection.
void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (selected_.Get() == go) return;
    BaseEventData data;
    if (GameObject* old = selected_.Get())
        ExecuteEvents::Execute<IDeselectHandler>(
            old, Fn<IDeselectHandler>([&](IDeselectHandler& h) { h.OnDeselect(data); }));
    selected_ = go;
    if (go)
        ExecuteEvents::Execute<ISelectHandler>(
            go, Fn<ISelectHandler>([&](ISelectHandler& h) { h.OnSelect(data); }));
}

// Brings the layout up to date first, so it suits a single query. Process does the layout once
// itself and uses the variant below for each finger.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) {
    Canvas::ForceUpdateCanvases();
    return RaycastAllNoLayout(screen);
}

std::vector<RaycastResult> EventSystem::RaycastAllNoLayout(Vector2 screen) {
    std::vector<RaycastResult> out;
    const std::vector<CanvasBatch> batches = Canvas::CollectBatches();
    // Batches and entries are in drawing order, so walking both backwards puts the topmost hit
    // first.
    for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
        Canvas* canvas = b->canvas;
        GraphicRaycaster* gr = canvas->GetComponent<GraphicRaycaster>();
        // The raycaster has to sit on the batch's own canvas: a nested canvas that overrides
        // sorting needs one of its own to be hit.
        if (!gr || !gr->isActiveAndEnabled()) continue;
        for (auto e = b->entries.rbegin(); e != b->entries.rend(); ++e) {
            Graphic* g = e->graphic;
            if (!g->raycastTarget || !e->blocksRaycasts) continue;
            // A point outside the mask rectangle misses the graphic even if it lies inside the
            // graphic's own rect.
            if (e->clipped && !e->clip.Contains(screen)) continue;
            if (!g->Raycast(screen, *canvas)) continue;
            RaycastResult r;
            r.gameObject = g->gameObject();
            r.graphic = g;
            r.canvas = canvas;
            r.screenPosition = screen;
            // If the ray misses the canvas plane, the hit stays in the list with its initial world
            // position.
            canvas->ScreenToWorld(screen, r.worldPosition);
            r.sortingLayer = canvas->sortingLayerID();
            r.sortingOrder = canvas->sortingOrder;
            r.depth = e->depth;
            r.index = int(out.size());
            out.push_back(r);
        }
    }
    return out;
}

RaycastResult EventSystem::RaycastTop(Vector2 screen) {
    auto all = RaycastAll(screen);
    return all.empty() ? RaycastResult{} : all.front();
}

// A negative id asks about any finger. A finger lifted this frame still counts, since its entry
// stays until the next Process.
bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    for (const auto& [id, p] : pointers_)
        if ((fingerId < 0 || id == fingerId) && p->pointerEnter.Get()) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointer(int fingerId) const {
    auto it = pointers_.find(fingerId);
    return it == pointers_.end() ? nullptr : it->second.get();
}

void EventSystem::Process(const std::vector<PointerInput>& inputs) {
    // Fingers lifted last frame are forgotten now.
    for (auto it = released_.begin(); it != released_.end(); ++it) pointers_.erase(it->first);
    released_.clear();
    Canvas::ForceUpdateCanvases();
    for (const PointerInput& in : inputs) {
        auto& slot = pointers_[in.fingerId];
        if (!slot) {
            slot = std::make_unique<PointerEventData>();
            slot->pointerId = in.fingerId;
            // Starting at the reported position makes the first delta zero even if the first
            // report is not a press.
            slot->position = in.position;
        }
        PointerEventData& p = *slot;
        // The delta has to be taken before the stored position is overwritten on the next line.
        p.delta = in.phase == Phase::Began ? Vector2::zero : in.position - p.position;
        p.position = in.position;
        p.used = false;
        const auto hits = RaycastAllNoLayout(in.position);
        p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        GameObject* hit = p.pointerCurrentRaycast.gameObject.Get();
        switch (in.phase) {
            case Phase::Began:
                ProcessPress(p, hit);
                break;
            case Phase::Moved:
            case Phase::Stationary:
                if (!p.pressed) ProcessPress(p, hit);  // a finger we never saw go down
                ProcessMove(p, hit);
                ProcessDrag(p);
                break;
            case Phase::Ended:
            case Phase::Canceled:
                // A lift for a finger that was never pressed sends no events, but its entry is
                // still marked for removal.
                if (p.pressed) ProcessRelease(p, hit, in.phase == Phase::Canceled);
                released_[in.fingerId] = true;
                break;
        }
    }
    // A finger the source stopped reporting without a lift is cancelled (no click).
    for (auto& [id, p] : pointers_) {
        bool seen = false;
        for (const PointerInput& in : inputs) seen = seen || in.fingerId == id;
        // Fingers already lifted above had their release handled, so they are left out here.
        if (seen || released_.count(id)) continue;
        if (p->pressed) ProcessRelease(*p, nullptr, true);
        HandleEnterExit(*p, nullptr);
        released_[id] = true;
    }
    // Runs after all pointers, so the update goes to the selection as this frame's presses left
    // it.
    if (GameObject* sel = selected_.Get()) {
        BaseEventData data;
        ExecuteEvents::Execute<IUpdateSelectedHandler>(
            sel, Fn<IUpdateSelectedHandler>(
                     [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); }));
    }
}

// Sets up the state that later moves and the release rely on: where the press began, which object
// took it and which one would be dragged.
void EventSystem::ProcessPress(PointerEventData& p, GameObject* hit) {
    p.pressed = true;
    p.eligibleForClick = true;
    p.delta = Vector2::zero;
    p.dragging = false;
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    // Pressing somewhere that cannot be selected drops the selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected_.Get())
        SetSelectedGameObject(nullptr);
    HandleEnterExit(p, hit);
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, Fn<IPointerDownHandler>([&](IPointerDownHandler& h) { h.OnPointerDown(p); }));
    // With no taker for the down event, the click handler becomes the pressed object, so objects
    // that only handle clicks can still be clicked.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    const float now = Time::unscaledTime();
    if (pressed && pressed == lastClicked_.Get() && now - p.clickTime < kMultiClickTime)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = hit;
    // The drag target is found separately from the pressed object, so a button inside a draggable
    // list can be pressed while the list takes the drag.
    p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    if (GameObject* d = p.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            d, Fn<IInitializePotentialDragHandler>(
                   [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); }));
}

// Order of events: up, then click or drop, then end of drag, then exit. A cancelled press still
// sends up, end of drag and exit, but no click and no drop.
void EventSystem::ProcessRelease(PointerEventData& p, GameObject* hit, bool canceled) {
    if (GameObject* press = p.pointerPress.Get())
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, Fn<IPointerUpHandler>([&](IPointerUpHandler& h) { h.OnPointerUp(p); }));
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // Read again because the OnPointerUp handler received p and may have changed it.
    GameObject* press = p.pointerPress.Get();
    // A click needs the release to lead to the same object that took the press; releasing over
    // another button clicks neither.
    if (!canceled && press && press == clickHandler && p.eligibleForClick) {
        lastClicked_ = press;
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, Fn<IPointerClickHandler>([&](IPointerClickHandler& h) { h.OnPointerClick(p); }));
    } else if (!canceled && p.pointerDrag.Get() && p.dragging) {
        // The drop goes to what lies under the finger, not to the dragged object. pointerDrag is
        // cleared only further down, so OnDrop can still read what was dragged.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(
            hit, Fn<IDropHandler>([&](IDropHandler& h) { h.OnDrop(p); }));
    }
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    // A press that never passed the drag threshold gets no OnEndDrag, just as it got no
    // OnBeginDrag.
    if (GameObject* d = p.pointerDrag.Get(); d && p.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(
            d, Fn<IEndDragHandler>([&](IEndDragHandler& h) { h.OnEndDrag(p); }));
    p.dragging = false;
    p.pointerDrag = nullptr;
    p.pressed = false;
    // A lifted finger leaves whatever it was over.
    HandleEnterExit(p, nullptr);
    // It still counts as over the UI for the rest of this frame.
    p.pointerEnter = hit;
}

void EventSystem::ProcessMove(PointerEventData& p, GameObject* hit) {
    HandleEnterExit(p, hit);
}

// Begins the drag once the finger has moved far enough, takes the press away from other objects,
// then reports the movement.
void EventSystem::ProcessDrag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.Get();
    if (!drag || !p.pressed) return;
    bool began = false;
    if (!p.dragging) {
        const float threshold = float(pixelDragThreshold);
        const bool start = !p.useDragThreshold ||
                           (p.position - p.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (!start) return;
        ExecuteEvents::Execute<IBeginDragHandler>(
            drag, Fn<IBeginDragHandler>([&](IBeginDragHandler& h) { h.OnBeginDrag(p); }));
        // Set only after OnBeginDrag, so that handler still sees dragging as false.
        p.dragging = true;
        began = true;
        // A drag is never also a click, even on an object that takes both.
        p.eligibleForClick = false;
    }
    // OnBeginDrag may have cleared or redirected pointerDrag through p, so the target is read
    // again.
    drag = p.pointerDrag.Get();
    if (!drag) return;
    // Once dragging, the pressed object lets go (no click).
    if (GameObject* press = p.pointerPress.Get(); press && press != drag) {
        // Clearing pointerPress below keeps the release from sending a second OnPointerUp. An
        // object that is both pressed and dragged skips this block and gets its OnPointerUp at the
        // release.
        ExecuteEvents::Execute<IPointerUpHandler>(
            press, Fn<IPointerUpHandler>([&](IPointerUpHandler& h) { h.OnPointerUp(p); }));
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    // The first frame of a drag sends OnDrag even if the finger did not move in it.
    if (p.IsPointerMoving() || began)
        ExecuteEvents::Execute<IDragHandler>(
            drag, Fn<IDragHandler>([&](IDragHandler& h) { h.OnDrag(p); }));
}

// Moves the hover chain from the old object to the new one. `hovered` lists the objects that have
// received an enter without an exit yet, ancestors included.
void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
    // Null is not short-cut: a lift has to reach the exit loop even when pointerEnter is already
    // null.
    if (p.pointerEnter.Get() == newEnter && newEnter) return;
    // The deepest common ancestor keeps its enter.
    GameObject* common = nullptr;
    // Climbs from the old object until an ancestor also holds the new one: going from Panel/A to
    // Panel/B stops at Panel.
    if (GameObject* old = p.pointerEnter.Get(); old && newEnter)
        for (Transform* t = old->transform(); t && !common; t = t->parent())
            if (newEnter->transform()->IsChildOf(t)) common = t->gameObject();
    // Exit from the old object up to (not including) the common one.
    std::vector<Ref<GameObject>> keep;
    for (const Ref<GameObject>& h : p.hovered) {
        GameObject* go = h.Get();
        // Objects that no longer exist drop out of the list without an event.
        if (!go) continue;
        if (common && common->transform()->IsChildOf(go->transform())) {
            keep.push_back(h);
            continue;
        }
        ExecuteEvents::Execute<IPointerExitHandler>(
            go, Fn<IPointerExitHandler>([&](IPointerExitHandler& hd) { hd.OnPointerExit(p); }));
    }
    p.hovered = keep;
    p.pointerEnter = newEnter;
    if (!newEnter) return;
    // Enters the new object first and then its parents, stopping below the common ancestor: from
    // Panel/A to Panel/B, only B gets an enter.
    for (Transform* t = newEnter->transform(); t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (go == common) break;
        p.hovered.push_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            go, Fn<IPointerEnterHandler>([&](IPointerEnterHandler& hd) { hd.OnPointerEnter(p); }));
    }
}

// Uses event data of its own, so scrolling leaves finger, hover and drag state alone. The event is
// offered from the topmost hit upwards through its parents.
void EventSystem::ProcessScroll(Vector2 position, Vector2 delta) {
    const RaycastResult top = RaycastTop(position);
    PointerEventData p;
    p.position = position;
    p.scrollDelta = delta;
    p.pointerCurrentRaycast = top;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(
        top.gameObject.Get(), Fn<IScrollHandler>([&](IScrollHandler& h) { h.OnScroll(p); }));
}

}  // namespace engine
