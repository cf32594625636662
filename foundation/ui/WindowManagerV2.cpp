/*
 * Manages several windows, each a root canvas keyed by its distance, and for each a stack of views
 * with the top one last. Synchronous and asynchronous opening both get the window, load the
 * template and end in FinishShow, which instantiates the view, notifies the controllers and hides,
 * blocks or sorts against the views below. Closing pops the entry, restores what it had covered,
 * and destroys the object. The static maps windows and viewStacks share their keys; their Refs can
 * go empty when a scene change destroys objects, so they are tested before use.
 */
#include "foundation/ui/WindowManagerV2.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AssetStore.h"
#include "foundation/FoundationSettings.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/WindowViewController.h"

using namespace engine;

// An entry can outlast its window object; GetWindow then replaces it with a new window.
std::map<int, Ref<GameObject>> WindowManagerV2::windows;
// Entries are shared pointers, so a copy taken before a pop keeps the view's info alive for the
// notifications that follow.
std::map<int, std::vector<WindowManagerV2::Entry>> WindowManagerV2::viewStacks;
Vector2 WindowManagerV2::_designResolution{414, 736};
Ref<Camera> WindowManagerV2::m_MainCamera;

namespace {
Logger& log() {
    return Log::Get("WindowManagerV2");
}

// Loading and unloading both build their path here, so an asset is released under the same path it
// was loaded by.
std::string PrefabPath(const std::string& name) {
    return std::string(FoundationSettings::ASSET_VIEW_PATH) + name + ".prefab";
}

// Null when no stack was ever stored for this distance. The pointer stays good while other
// distances are added, but not once this one is erased, as CloseAllViews does.
std::vector<WindowManagerV2::Entry>* StackOf(int distance) {
    auto it = WindowManagerV2::viewStacks.find(distance);
    return it == WindowManagerV2::viewStacks.end() ? nullptr : &it->second;
}

// Null for a missing entry or a destroyed view, which the display and sorting helpers accept.
Canvas* CanvasOf(const WindowManagerV2::Entry& e) {
    GameObject* go = e ? e->View.Get() : nullptr;
    return go ? go->GetComponent<Canvas>() : nullptr;
}

WindowViewController* ControllerOf(const WindowManagerV2::Entry& e) {
    return e ? WindowManagerV2::GetWindowViewController(e->View.Get()) : nullptr;
}

// Particle renderers below a canvas's object, inactive ones included.
std::vector<ParticleSystemRenderer*> Particles(Canvas* canvas) {
    // An empty list for a null canvas lets callers loop without a test of their own.
    if (!canvas) return {};
    return canvas->gameObject()->GetComponentsInChildren<ParticleSystemRenderer>(true);
}
}  // namespace

// Returns null on an empty name, a missing template or a failed instantiation, and the stack is
// then unchanged, though the window itself may already have been created.
GameObject* WindowManagerV2::ShowView(const std::string& viewName, int distance,
                                      bool hidePreviousView, bool isScreenMatchWidth,
                                      bool needScreenLastWindowClick, int orderLayer,
                                      const ViewData& param) {
    if (viewName.empty()) {
        log().fatal("view name can not be empty");
        return nullptr;
    }
    GameObject* window = GetWindow(distance, isScreenMatchWidth, orderLayer);
    std::shared_ptr<Template> tpl = GetPrefab(viewName);
    if (!tpl) {
        log().fatal("can not find a prefab{}", viewName);
        return nullptr;
    }
    return FinishShow(viewName, distance, hidePreviousView, needScreenLastWindowClick, window, tpl,
                      param);
}

// The common end of both opening routes. Notifications run in a fixed order: the new view's
// ViewDidInit, the previous view's ViewIsCovered and, under an opaque view, ViewDidDisappear, then
// the new view's ViewDidAppear. Display, clicks and sorting are changed after that.
GameObject* WindowManagerV2::FinishShow(const std::string& viewName, int distance,
                                        bool hidePreviousView, bool needScreenLastWindowClick,
                                        GameObject* window, const std::shared_ptr<Template>& tpl,
                                        const ViewData& param) {
    // Works on a copy that is stored at the end, so a failed instantiation leaves the map as it
    // was.
    std::vector<Entry> stack;
    if (auto it = viewStacks.find(distance); it != viewStacks.end()) stack = it->second;
    // Entries whose object went (a scene change) are no longer views of this window.
    std::erase_if(stack, [](const Entry& e) { return !e->View; });
    GameObject* go = Instantiate(tpl, window ? window->transform() : nullptr, false);
    if (!go) {
        log().fatal("can not instantiate {}", viewName);
        return nullptr;
    }
    go->name = viewName;
    // The rest of this class relies on these components: the canvas for hiding and sorting, the
    // raycaster for blocking clicks, the controller for notifications. A template without one gets
    // a plain one.
    if (!go->GetComponent<Canvas>()) go->AddComponent<Canvas>();
    if (!go->GetComponent<GraphicRaycaster>()) go->AddComponent<GraphicRaycaster>();
    if (!go->GetComponent<WindowViewController>()) go->AddComponent<WindowViewController>();
    WindowViewController* controller = GetWindowViewController(go);

    auto entry = std::make_shared<WindowViewInfo>(viewName, go, hidePreviousView);
    controller->ViewDidInit(param);
    // The first view of a window has no predecessor, so it appears with null and there is nothing
    // to cover or sort against.
    if (stack.empty()) {
        controller->ViewDidAppear(nullptr);
    } else {
        Entry previous = stack.back();
        if (WindowViewController* prev = ControllerOf(previous)) {
            prev->ViewIsCovered(entry.get());
            // An opaque view leaves nothing of the previous one to see, so that one is told it
            // disappeared as well as that it was covered.
            if (controller->IsOpaque()) prev->ViewDidDisappear(entry.get());
        }
        controller->ViewDidAppear(previous.get());
        if (hidePreviousView) HideViewDisplay(CanvasOf(previous));
        // With needScreenLastWindowClick set, the previous view stops taking clicks until a close
        // makes it the top again.
        SetRaycaster(previous->View.Get(), !needScreenLastWindowClick);
        ConfigViewLayer(go->GetComponent<Canvas>(), CanvasOf(previous));
        // The new view is not in the stack yet. With A and B open and C arriving, B is the
        // previous view and this entry is A, which is hidden if either B or C hides what lies
        // beneath it.
        if (stack.size() > 1 && (previous->HidePreviousView || hidePreviousView))
            HideViewDisplay(CanvasOf(stack[stack.size() - 2]));
    }
    stack.push_back(entry);
    viewStacks[distance] = std::move(stack);
    return go;
}

// The usual case: the normal window, previous view hidden and not clickable, scaling matched to
// width, order 0.
GameObject* WindowManagerV2::ShowView(const std::string& viewName, const ViewData& param) {
    return ShowView(viewName, NormalWindowDistance, true, true, true, 0, param);
}

GameObject* WindowManagerV2::ShowView(const std::string& viewName, bool hidePreviousView,
                                      const ViewData& param) {
    return ShowView(viewName, NormalWindowDistance, hidePreviousView, true, true, 0, param);
}

GameObject* WindowManagerV2::ShowPopUpView(const std::string& viewName, const ViewData& param) {
    return ShowPopUpView(viewName, false, param);
}

GameObject* WindowManagerV2::ShowPopUpView(const std::string& viewName, bool hidePreviousView,
                                           const ViewData& param) {
    // Input to the other windows goes off first; DestroyView turns it back on once the pop-up
    // stack is empty.
    userInteractionEnabled(false);
    return ShowView(viewName, PopUpWindowDistance, hidePreviousView, true, true, 0, param);
}

// Uses the pop-up window as ShowPopUpView does, but leaves input to the other windows on.
GameObject* WindowManagerV2::ShowTopScreenView(const std::string& viewName, bool hidePreviousView,
                                               const ViewData& param) {
    return ShowView(viewName, PopUpWindowDistance, hidePreviousView, true, true, 0, param);
}

// Parameters are taken by value because the coroutine can outlive the call that started it, and
// references to the caller's arguments might then dangle.
Routine WindowManagerV2::ShowViewAsync(std::string viewName, int distance, bool hidePreviousView,
                                       bool isScreenMatchWidth, bool needScreenLastWindowClick,
                                       int orderLayer, ViewData param) {
    if (viewName.empty()) {
        log().fatal("view name can not be empty");
        co_return;
    }
    GetWindow(distance, isScreenMatchWidth, orderLayer);
    // The request is null-checked twice: without one there is nothing to wait for, and the
    // template stays null and ends in the error below.
    std::shared_ptr<ResourceRequest> request =
        AssetStore::LoadAsync(PrefabPath(viewName), std::type_index(typeid(Template)));
    if (request) {
        // Named, not a temporary of the await expression (GCC 12 destroys those twice).
        WaitInstruction untilLoaded = WaitUntil([request] { return request->isDone(); });
        co_await untilLoaded;
    }
    std::shared_ptr<Template> tpl = request ? request->As<Template>() : nullptr;
    if (!tpl) {
        log().fatal("can not find a prefab{}", viewName);
        co_return;
    }
    // The window may have gone while the template loaded.
    GameObject* window = GetWindow(distance, isScreenMatchWidth, orderLayer);
    FinishShow(viewName, distance, hidePreviousView, needScreenLastWindowClick, window, tpl, param);
}

Routine WindowManagerV2::ShowPopUpViewAsync(std::string viewName, bool hidePreviousView,
                                            ViewData param) {
    userInteractionEnabled(false);
    Routine show = ShowViewAsync(std::move(viewName), PopUpWindowDistance, hidePreviousView, true,
                                 true, 0, std::move(param));
    co_await std::move(show);
}

// Closes the top view. Its controller hears ViewWillClose while the view is still on the stack;
// the view below gets its display and clicks back before the object is destroyed and is notified
// after.
void WindowManagerV2::CloseView(int distance, bool) {
    std::vector<Entry>* stack = StackOf(distance);
    if (!stack || stack->empty()) return;
    Entry closed = stack->back();
    if (WindowViewController* c = ControllerOf(closed)) c->ViewWillClose();
    stack->pop_back();
    if (!stack->empty()) {
        Entry top = stack->back();
        RestoreViewDisplay(CanvasOf(top));
        SetRaycaster(top->View.Get(), true);
        // The restored top decides about the view under it. After C closes over A and B, A is
        // shown again only if B does not hide its predecessor.
        if (stack->size() >= 2)
            SetDisplay((*stack)[stack->size() - 2]->View.Get(), !top->HidePreviousView);
    }
    // Read before DestroyView, because the controller sits on the object about to be destroyed.
    const bool opaque = [&] {
        WindowViewController* c = ControllerOf(closed);
        return c && c->IsOpaque();
    }();
    DestroyView(closed->View.Get(), closed.get(), false);
    // Looked up afresh, so the code does not depend on the earlier pointer after the destroy.
    stack = StackOf(distance);
    if (stack && !stack->empty()) {
        if (WindowViewController* c = ControllerOf(stack->back())) {
            // Being uncovered is reported for each close, appearing only when the closed view was
            // opaque. This mirrors ViewDidDisappear in FinishShow.
            c->ViewIsUncovered(closed.get());
            if (opaque) c->ViewDidAppear(closed.get());
        }
    }
}

// Closes a given view wherever it lies in the stack. The top one takes the normal route; one
// further down goes without uncover notifications, since the view above it still covers what is
// below.
void WindowManagerV2::CloseView(GameObject* view, int distance, bool needAnima) {
    std::vector<Entry>* stack = StackOf(distance);
    if (!stack || !view) return;
    auto it = std::find_if(stack->begin(), stack->end(),
                           [view](const Entry& e) { return e->View.Get() == view; });
    if (it == stack->end()) return;
    if (it + 1 == stack->end()) {
        CloseView(distance, needAnima);
        return;
    }
    Entry closed = *it;
    Entry above = *(it + 1);
    Entry below = it == stack->begin() ? nullptr : *(it - 1);
    if (WindowViewController* c = ControllerOf(closed)) c->ViewWillClose();
    stack->erase(it);
    // The view above now lies directly on the one below, so its flag takes over. If B hid A and C
    // hides nothing, closing B out of A, B, C shows A again.
    if (below && closed->HidePreviousView != above->HidePreviousView)
        SetDisplay(below->View.Get(), !above->HidePreviousView);
    DestroyView(closed->View.Get(), closed.get(), needAnima);
}

// Pops and destroys without notifying controllers or restoring the view below. CloseToView, which
// calls this in a loop, does both itself.
void WindowManagerV2::CloseTopView(int distance, bool needAnim) {
    std::vector<Entry>* stack = StackOf(distance);
    if (!stack || stack->empty()) return;
    Entry closed = stack->back();
    stack->pop_back();
    DestroyView(closed->View.Get(), closed.get(), needAnim);
}

// Closes everything above the topmost view of that name. If the name is not in the stack nothing
// is closed; if it is already on top, only its display and clicks are switched on.
void WindowManagerV2::CloseToView(const std::string& name, int distance, bool needAnim) {
    const int index = GetViewIndex(name, distance);
    std::vector<Entry>* stack = StackOf(distance);
    if (index < 0 || !stack) return;
    Entry remembered;
    while (stack && int(stack->size()) - 1 > index) {
        // Keeps the view directly above the target, which is the last to close. With A, B, C, D
        // and target A, the closes run D, C, B and A is told that B uncovered it.
        if (int(stack->size()) - 1 == index + 1) remembered = stack->back();
        if (WindowViewController* c = ControllerOf(stack->back())) c->ViewWillClose();
        CloseTopView(distance, needAnim);
        stack = StackOf(distance);
    }
    if (!stack || int(stack->size()) <= index) return;
    Entry target = (*stack)[size_t(index)];
    RestoreViewDisplay(CanvasOf(target));
    SetRaycaster(target->View.Get(), true);
    if (remembered) {
        if (WindowViewController* c = ControllerOf(target)) {
            c->ViewIsUncovered(remembered.get());
            WindowViewController* rc = ControllerOf(remembered);
            if (rc && rc->IsOpaque()) c->ViewDidAppear(remembered.get());
        }
    }
}

// Does nothing when the window does not exist or its object is gone.
void WindowManagerV2::CloseAllViews(int distance) {
    auto w = windows.find(distance);
    if (w == windows.end() || !w->second) return;
    // More closes than there are views: every transform in the window counts.
    int count = 0;
    std::vector<Transform*> pending{w->second->transform()};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        // An inactive object is skipped together with everything below it.
        if (!t->gameObject()->activeSelf()) continue;
        ++count;
        for (Transform* c : t->children()) pending.push_back(c);
    }
    // Closes beyond the last view return at once on the empty stack. Going through CloseView means
    // each view still gets ViewWillClose, and the views below are uncovered one by one.
    for (int i = 0; i < count; ++i) CloseView(distance, false);
    viewStacks.erase(distance);
}

// The pointer belongs to the stack entry, so it must not be kept past the closing of that view.
const WindowViewInfo* WindowManagerV2::GetTopView(int distance) {
    std::vector<Entry>* stack = StackOf(distance);
    return stack && !stack->empty() ? stack->back().get() : nullptr;
}

const WindowViewInfo* WindowManagerV2::GetViewByReverseIndex(int reverseIndex, int distance) {
    std::vector<Entry>* stack = StackOf(distance);
    if (!stack || reverseIndex < 0 || reverseIndex >= int(stack->size())) return nullptr;
    // Index 0 is the top: with three views, 0 gives element 2 and 2 gives element 0. The range
    // check above keeps the unsigned subtraction from wrapping.
    return (*stack)[stack->size() - 1 - size_t(reverseIndex)].get();
}

// Searches from the top, so the uppermost of several views with one name is found; -1 means none.
int WindowManagerV2::GetViewIndex(const std::string& name, int distance) {
    std::vector<Entry>* stack = StackOf(distance);
    if (!stack) return -1;
    for (int i = int(stack->size()) - 1; i >= 0; --i)
        if ((*stack)[size_t(i)]->Name == name) return i;
    return -1;
}

GameObject* WindowManagerV2::GetView(const std::string& viewName, int distance) {
    std::vector<Entry>* stack = StackOf(distance);
    if (!stack) return nullptr;
    // A requested name containing "GameView" matches an entry called either "GameView" or
    // "GameViewBanner", so callers need not know which variant is open. Other names must match
    // exactly. The search runs from the bottom.
    const bool gameView = viewName.find("GameView") != std::string::npos;
    for (const Entry& e : *stack) {
        const bool match =
            gameView ? (e->Name == "GameView" || e->Name == "GameViewBanner") : e->Name == viewName;
        if (match) return e->View.Get();
    }
    return nullptr;
}

// Unlike GetWindow, this creates nothing and returns null for a window that is absent or
// destroyed.
Canvas* WindowManagerV2::GetWindowCanvas(int distance) {
    auto it = windows.find(distance);
    if (it == windows.end() || !it->second) return nullptr;
    return it->second->GetComponent<Canvas>();
}

// Finds the window or builds it, also when the stored object is dead or being destroyed. Scaling
// match and sorting order are set on each call, so the latest caller's values hold for the whole
// window and its open views.
GameObject* WindowManagerV2::GetWindow(int distance, bool isScreenMatchWidth, int orderLayer) {
    // 0 scales by screen width, 1 by height.
    const float match = isScreenMatchWidth ? 0.0f : 1.0f;
    auto it = windows.find(distance);
    if (it == windows.end() || !it->second.IsValidAndNotDestroying())
        windows[distance] = CreateWindowCanvas(distance, match, orderLayer);
    GameObject* window = windows[distance].Get();
    if (auto* scaler = window->GetComponent<CanvasScaler>()) scaler->matchWidthOrHeight = match;
    if (auto* canvas = window->GetComponent<Canvas>()) canvas->sortingOrder = orderLayer;
    return window;
}

GameObject* WindowManagerV2::CreateWindowCanvas(int distance, float matchWidthOrHeight,
                                                int orderLayer) {
    std::string name;
    if (distance == PopUpWindowDistance)
        name = "Window(Pop)";
    else if (distance == BackgroundWindowDistance)
        name = "Window(Background)";
    else if (distance == NormalWindowDistance)
        name = "Window(Normal)";
    else
        name = "Window(" + std::to_string(distance) + ")";
    GameObject* go = GameObject::Create(name);
    go->SetLayer(5);
    go->AddComponent<RectTransform>();
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    // The pop-up window stays an overlay. Others are drawn by the UI camera when there is an
    // orthographic one, with the distance doing double duty as map key and plane distance;
    // otherwise they are overlays too.
    if (distance != PopUpWindowDistance) {
        Camera* cam = m_UICamera();
        if (cam && cam->orthographic) {
            canvas->renderMode = RenderMode::ScreenSpaceCamera;
            canvas->worldCamera = cam;
            canvas->planeDistance = float(distance);
        }
    }
    canvas->sortingOrder = orderLayer;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler->matchWidthOrHeight = matchWidthOrHeight;
    scaler->referenceResolution = _designResolution;
    go->AddComponent<GraphicRaycaster>();
    // userInteractionEnabled switches a window's input through this group.
    go->AddComponent<CanvasGroup>();
    return go;
}

// Leaves the pop-up window alone, so pop-ups stay usable while the windows behind them are
// blocked.
void WindowManagerV2::userInteractionEnabled(bool enabled) {
    for (auto& [distance, window] : windows) {
        if (distance == PopUpWindowDistance || !window) continue;
        if (auto* group = window->GetComponent<CanvasGroup>()) group->blocksRaycasts = enabled;
    }
}

// Switches off rendering components and leaves the object active, so the view keeps its state and
// can be restored without being built again. Particle renderers are handled separately because
// disabling a canvas does not stop them.
void WindowManagerV2::HideViewDisplay(Canvas* canvas) {
    SetAllCanvasEnable(false, canvas);
    SetAllParticleRenderable(false, canvas);
}

void WindowManagerV2::RestoreViewDisplay(Canvas* canvas) {
    SetAllCanvasEnable(true, canvas);
    SetAllParticleRenderable(true, canvas);
}

void WindowManagerV2::SetAllCanvasEnable(bool enabled, Canvas* canvas) {
    if (!canvas) return;
    for (Canvas* c : canvas->gameObject()->GetComponentsInChildren<Canvas>(true))
        c->SetEnabled(enabled);
}

void WindowManagerV2::SetAllParticleRenderable(bool enabled, Canvas* canvas) {
    for (ParticleSystemRenderer* r : Particles(canvas)) r->SetEnabled(enabled);
}

// Lifts the new view above the previous one where their orders meet. If the previous view reaches
// 3 and the new one starts at 0, it is raised by 3 - 0 + 1 = 4 and starts at 4. If it already
// starts higher, nothing changes.
void WindowManagerV2::ConfigViewLayer(Canvas* current, Canvas* last) {
    if (!current || !last) return;
    const int max = GetViewMaxLayerSortingOrder(last);
    const int min = GetViewMinLayerSortingOrder(current);
    if (max >= min) {
        // The view's canvas is nested in the window's canvas, so it needs this for its own order
        // to count.
        current->overrideSorting = true;
        ModifyViewLayerSortingOrder(current, max - min + 1);
    }
}

// The result is never below 0, even if all orders are negative. Particle renderers count only on
// sorting layer 0.
int WindowManagerV2::GetViewMaxLayerSortingOrder(Canvas* canvas) {
    int max = 0;
    if (!canvas) return max;
    for (Canvas* c : canvas->gameObject()->GetComponentsInChildren<Canvas>(true))
        max = std::max(max, c->sortingOrder);
    for (ParticleSystemRenderer* r : Particles(canvas))
        if (r->sortingLayerID() == 0) max = std::max(max, r->sortingOrder());
    return max;
}

int WindowManagerV2::GetViewMinLayerSortingOrder(Canvas* canvas) {
    if (!canvas) return 0;
    int min = INT_MAX;
    for (Canvas* c : canvas->gameObject()->GetComponentsInChildren<Canvas>(true))
        min = std::min(min, c->sortingOrder);
    for (ParticleSystemRenderer* r : Particles(canvas))
        if (r->sortingLayerID() == 0) min = std::min(min, r->sortingOrder());
    // INT_MAX is left over when nothing was found and must not reach the arithmetic in
    // ConfigViewLayer.
    return min == INT_MAX ? 0 : min;
}

// Adds the same amount everywhere, so the order within the view is kept: 0, 1 and 2 raised by 4
// become 4, 5 and 6. The particle filter must match the one used for the minimum and maximum.
void WindowManagerV2::ModifyViewLayerSortingOrder(Canvas* canvas, int baseIncreaseCount) {
    if (!canvas) return;
    for (Canvas* c : canvas->gameObject()->GetComponentsInChildren<Canvas>(true))
        c->sortingOrder += baseIncreaseCount;
    for (ParticleSystemRenderer* r : Particles(canvas))
        if (r->sortingLayerID() == 0) r->SetSortingOrder(r->sortingOrder() + baseIncreaseCount);
}

std::shared_ptr<Template> WindowManagerV2::GetPrefab(const std::string& name) {
    return ResourcesManager::Load<Template>(PrefabPath(name));
}

WindowViewController* WindowManagerV2::GetWindowViewController(GameObject* go) {
    return go ? go->GetComponent<WindowViewController>() : nullptr;
}

void WindowManagerV2::DestroyView(GameObject* go, const WindowViewInfo* closeView, bool) {
    if (go) Object::Destroy(go);
    // Callers remove the entry from its stack before coming here; otherwise closing the last
    // pop-up would still find a non-empty stack and the other windows would stay blocked.
    if (std::vector<Entry>* pop = StackOf(PopUpWindowDistance); pop && pop->empty())
        userInteractionEnabled(true);
    if (closeView) ResourcesManager::UnloadAsset(PrefabPath(closeView->Name));
}

// Applies to windows created from now on; existing ones keep the resolution they were built with.
void WindowManagerV2::SetDesignResolution(float width, float height) {
    _designResolution = {width, height};
}

Vector2 WindowManagerV2::GetDesignResolution() {
    return _designResolution;
}

// Returns just what is stored, possibly null, without the fallback of m_UICamera.
Camera* WindowManagerV2::UICamera() {
    return m_MainCamera.Get();
}

// Existing windows keep the camera they were created with.
void WindowManagerV2::SetUICamera(Camera* camera) {
    m_MainCamera = camera;
}

Camera* WindowManagerV2::m_UICamera() {
    // Falls back to the main camera when none was set or the stored one was destroyed, and
    // remembers it.
    if (!m_MainCamera) m_MainCamera = Camera::main();
    return m_MainCamera.Get();
}

// Only the raycaster on the view's root is switched; any on child objects keep their state.
void WindowManagerV2::SetRaycaster(GameObject* view, bool enabled) {
    if (!view) return;
    if (auto* r = view->GetComponent<GraphicRaycaster>()) r->SetEnabled(enabled);
}

void WindowManagerV2::SetDisplay(GameObject* view, bool shown) {
    Canvas* canvas = view ? view->GetComponent<Canvas>() : nullptr;
    if (shown)
        RestoreViewDisplay(canvas);
    else
        HideViewDisplay(canvas);
}

// Forgets the windows and views without destroying their objects.
void WindowManagerV2::ResetForTests() {
    windows.clear();
    viewStacks.clear();
    _designResolution = {414, 736};
    m_MainCamera.Reset();
}
