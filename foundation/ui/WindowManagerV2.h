#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "foundation/ui/View.h"
#include "foundation/ui/ViewController.h"
#include "foundation/ui/WindowViewInfo.h"

namespace engine {
class Camera;
class Canvas;
class Template;
}  // namespace engine
class WindowViewController;

// A second host for screens beside the view stack: one full-screen window canvas per distance
// from the UI camera (pop-ups at -1 over everything, normal windows at 5, background at 100),
// each with its own stack of views. A shown view gets a canvas, a ray caster and a
// WindowViewController that hears when it comes on top, is covered or uncovered and closes; the
// view below can be hidden and made deaf to touches, and the new view's sorting orders are lifted
// above it. `OpenUIForm` leads to the view stack instead. Everything is static; main thread.
class WindowManagerV2 : public engine::Behaviour {
public:
    using Entry = std::shared_ptr<WindowViewInfo>;

    static constexpr int PopUpWindowDistance = -1;
    static constexpr int NormalWindowDistance = 5;
    static constexpr int BackgroundWindowDistance = 100;

    static std::map<int, engine::Ref<engine::GameObject>> windows;
    static std::map<int, std::vector<Entry>> viewStacks;

    static engine::GameObject* ShowView(const std::string& viewName, int distance,
                                        bool hidePreviousView, bool isScreenMatchWidth,
                                        bool needScreenLastWindowClick, int orderLayer,
                                        const ViewData& param);
    static engine::GameObject* ShowView(const std::string& viewName, const ViewData& param = {});
    static engine::GameObject* ShowView(const std::string& viewName, bool hidePreviousView,
                                        const ViewData& param);
    static engine::GameObject* ShowPopUpView(const std::string& viewName,
                                             const ViewData& param = {});
    static engine::GameObject* ShowPopUpView(const std::string& viewName, bool hidePreviousView,
                                             const ViewData& param);
    static engine::GameObject* ShowTopScreenView(const std::string& viewName, bool hidePreviousView,
                                                 const ViewData& param);
    // Frame-stepped: the template loads asynchronously, the rest as the general show.
    static engine::Routine ShowViewAsync(std::string viewName, int distance, bool hidePreviousView,
                                         bool isScreenMatchWidth, bool needScreenLastWindowClick,
                                         int orderLayer, ViewData param);
    static engine::Routine ShowPopUpViewAsync(std::string viewName, bool hidePreviousView,
                                              ViewData param);

    static void CloseView(int distance, bool needAnim);
    static void CloseWindow(int distance) { CloseView(distance, true); }
    static void CloseView(engine::GameObject* view, int distance, bool needAnima);
    static void CloseTopView(int distance, bool needAnim);
    static void CloseToView(const std::string& name, int distance, bool needAnim);
    static void CloseAllViews(int distance);

    static const WindowViewInfo* GetTopView(int distance);
    static const WindowViewInfo* GetViewByReverseIndex(int reverseIndex, int distance);
    static int GetViewIndex(const std::string& name, int distance);
    static engine::GameObject* GetView(const std::string& viewName, int distance);

    static engine::Canvas* GetWindowCanvas(int distance);
    static engine::GameObject* GetWindow(int distance, bool isScreenMatchWidth, int orderLayer);
    static engine::GameObject* CreateWindowCanvas(int distance, float matchWidthOrHeight,
                                                  int orderLayer);

    static void userInteractionEnabled(bool enabled);
    static void HideViewDisplay(engine::Canvas* canvas);
    static void RestoreViewDisplay(engine::Canvas* canvas);
    static void SetAllCanvasEnable(bool enabled, engine::Canvas* canvas);
    static void SetAllParticleRenderable(bool enabled, engine::Canvas* canvas);
    static void ConfigViewLayer(engine::Canvas* current, engine::Canvas* last);
    static int GetViewMaxLayerSortingOrder(engine::Canvas* canvas);
    static int GetViewMinLayerSortingOrder(engine::Canvas* canvas);
    static void ModifyViewLayerSortingOrder(engine::Canvas* canvas, int baseIncreaseCount);

    static std::shared_ptr<engine::Template> GetPrefab(const std::string& name);
    static WindowViewController* GetWindowViewController(engine::GameObject* go);
    static void DestroyView(engine::GameObject* go, const WindowViewInfo* closeView,
                            bool needAnima);

    static void SetDesignResolution(float width, float height);
    static engine::Vector2 GetDesignResolution();
    static engine::Camera* UICamera();
    static void SetUICamera(engine::Camera* camera);
    // The UI camera, taking the scene's main camera first when none is set.
    static engine::Camera* m_UICamera();
    static bool IsAlienScreenIphone() { return false; }

    // Opens a form on the view stack (not in a window), above the top without hiding it.
    template <class T>
    static T* OpenUIForm(const std::string& viewName, const ViewData& param) {
        engine::GameObject* go = ViewController::ShowView(viewName, false, param);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Forgets every window and stack (tests).
    static void ResetForTests();

private:
    static engine::GameObject* FinishShow(const std::string& viewName, int distance,
                                          bool hidePreviousView, bool needScreenLastWindowClick,
                                          engine::GameObject* window,
                                          const std::shared_ptr<engine::Template>& tpl,
                                          const ViewData& param);
    static void SetRaycaster(engine::GameObject* view, bool enabled);
    static void SetDisplay(engine::GameObject* view, bool shown);

    static engine::Vector2 _designResolution;
    static engine::Ref<engine::Camera> m_MainCamera;
};
