/*
 * Keeps the static list viewPools as a stack of instantiated views, the last one on top. ShowView
 * loads a template, instantiates it under UiRoot, gives it a sorting order, pushes it and then
 * calls Init and Show; closeView takes a view off, calls Close, destroys its object and notifies
 * the new top. The list holds Refs, which do not keep objects alive, so dead entries are dropped
 * before the top is used.
 */
#include "foundation/ui/ViewController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ResourcesManager.h"

using namespace engine;

std::vector<Ref<View>> ViewController::viewPools;
Ref<Transform> ViewController::UiRoot;
bool ViewController::isInit = false;
Ref<Camera> ViewController::UICamera;

namespace {
Logger& log() {
    return Log::Get("ViewController");
}

bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
}  // namespace

void ViewController::Init() {
    if (isInit) return;
    isInit = true;
    viewPools.clear();
    UiRoot = GameObject::Create(std::string(UI_ROOT_NAME))->transform();
    if (GameObject* cam = GameObject::Find("UICamera")) UICamera = cam->GetComponent<Camera>();
}

// "ShopView" is loaded as "Prefab/UI/View/ShopView.prefab", while a name ending in "SplashView"
// goes to Resources unchanged.
std::shared_ptr<Template> ViewController::loadRes(const std::string& ViewName) {
    // The splash screens ship with the built-in resources under their bare names.
    if (EndsWith(ViewName, "SplashView")) return Resources::Load<Template>(ViewName);
    return ResourcesManager::Load<Template>(std::string(UI_ROOT_PATH) + ViewName + ".prefab");
}

// Views already being destroyed count as dead too, so after this call back() on a non-empty stack
// gives a live view.
void ViewController::DropDead() {
    std::erase_if(viewPools, [](const Ref<View>& v) { return !v.IsValidAndNotDestroying(); });
}

GameObject* ViewController::ShowView(const std::string& ViewName, bool hideLast,
                                     const ViewData& data) {
    Init();
    // The root goes with a scene change; the views under it went with it.
    if (!UiRoot) {
        UiRoot = GameObject::Create(std::string(UI_ROOT_NAME))->transform();
        if (GameObject* cam = GameObject::Find("UICamera")) UICamera = cam->GetComponent<Camera>();
    }
    DropDead();
    std::shared_ptr<Template> tpl = loadRes(ViewName);
    if (!tpl) {
        log().error("View Is Null : {}", ViewName);
        return nullptr;
    }
    GameObject* go = Instantiate(tpl, UiRoot.Get());
    if (!go) {
        log().error("View Is Null : {}", ViewName);
        return nullptr;
    }
    // The object's name is the key by which FindByName, and through it GetView and CloseView, find
    // the view again.
    go->name = ViewName;
    View* view = go->GetComponent<View>();
    if (!view) {
        log().error("View template '{}' has no View component on its root", ViewName);
        Object::Destroy(go);
        return nullptr;
    }
    Canvas* canvas = go->GetComponent<Canvas>();
    if (!canvas) {
        log().warning("View template '{}' has no canvas on its root; one is added", ViewName);
        canvas = go->AddComponent<Canvas>();
    }
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = UICamera;
    canvas->planeDistance = 5.0f;
    int order = 0;
    // With the top at order 4 the new view gets 5; on an empty stack it gets 0.
    if (!viewPools.empty())
        if (Canvas* top = viewPools.back()->GetComponent<Canvas>()) order = top->sortingOrder + 1;
    canvas->sortingOrder = order;
    canvas->SetSortingLayerName("UI");
    // Pushed before Init and Show, so code run from them already finds this view on the stack.
    viewPools.emplace_back(view);
    view->Init(data);
    view->Show();
    if (hideLast && viewPools.size() >= 2) {
        if (View* below = viewPools[viewPools.size() - 2].Get()) below->Hide(ViewName);
    }
    return go;
}

// Searches from the bottom, so of several views with one name the lowest is returned.
View* ViewController::FindByName(const std::string& name) {
    for (const Ref<View>& r : viewPools) {
        View* v = r.Get();
        if (v && v->gameObject()->name == name) return v;
    }
    return nullptr;
}

void ViewController::CloseView(GameObject* view, float fadeOutTime) {
    if (!view) return;
    if (View* v = GetView<View>(view->name)) closeView(v, fadeOutTime);
}

void ViewController::closeView(View* view, float fadeOutTime) {
    if (!view) return;
    // Copied now because the object may be gone by the time the remaining top view is told who
    // closed.
    const std::string name = view->gameObject()->name;
    auto it = std::find_if(viewPools.begin(), viewPools.end(),
                           [view](const Ref<View>& r) { return r.Get() == view; });
    // A view is off the stack from its first close, so closing it again while it fades does
    // nothing.
    if (it == viewPools.end()) return;
    viewPools.erase(it);
    view->Close();
    GameObject* go = view->gameObject();
    if (fadeOutTime <= 0) {
        Object::Destroy(go);
    } else {
        CanvasGroup* group = go->GetComponent<CanvasGroup>();
        if (!group) group = go->AddComponent<CanvasGroup>();
        // The callback runs later, when the object may have gone by other means, so it holds a Ref
        // and not a raw pointer.
        Ref<GameObject> keep = go;
        Tween fade = Tw::DOFade(group, 0.0f, fadeOutTime);
        if (fade)
            fade.OnComplete([keep] { Object::Destroy(keep.Get()); });
        else
            Object::Destroy(go);  // no tweening running: close at once rather than never
    }
    DropDead();
    if (viewPools.empty()) return;
    View* top = viewPools.back().Get();
    // The new top is told at once, without waiting for a fade. A view that had been hidden gets
    // ReShow; one that stayed visible gets ReActive.
    if (top->isHide)
        top->ReShow(name);
    else
        top->ReActive(name);
}

void ViewController::ResetForTests() {
    viewPools.clear();
    UiRoot.Reset();
    UICamera.Reset();
    isInit = false;
}
