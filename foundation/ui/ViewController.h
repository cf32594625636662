#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/ui/View.h"

namespace engine {
class Camera;
class Template;
class Transform;
}  // namespace engine

// The stack of open screens. Shows a view by name (its template instantiated under the root
// object "View", drawn one sorting order above the current top on the UI camera), finds open
// views by name and closes them, at once or after a fade, telling the view left on top.
// Main thread only.
class ViewController {
public:
    static constexpr std::string_view UI_ROOT_PATH = "Prefab/UI/View/";
    static constexpr std::string_view UI_ROOT_NAME = "View";

    // Bottom first, the top view last.
    static std::vector<engine::Ref<View>> viewPools;
    static engine::Ref<engine::Transform> UiRoot;
    static bool isInit;
    static engine::Ref<engine::Camera> UICamera;

    // Prepares the stack once; later calls return at once.
    static void Init();
    static std::shared_ptr<engine::Template> loadRes(const std::string& ViewName);
    // The shown instance's root object, or null when the template is missing.
    static engine::GameObject* ShowView(const std::string& ViewName, bool hideLast = true,
                                        const ViewData& data = {});
    template <class T>
    static T* GetView(const std::string& ViewName);
    // Closes the open view named like `view`; nothing when none is open.
    static void CloseView(engine::GameObject* view, float fadeOutTime = 0.0f);
    static void closeView(View* view, float fadeOutTime);

    // Forgets the stack (tests; the running game never clears it).
    static void ResetForTests();

private:
    static View* FindByName(const std::string& name);
    static void DropDead();
};

template <class T>
T* ViewController::GetView(const std::string& ViewName) {
    View* v = FindByName(ViewName);
    return v ? dynamic_cast<T*>(v) : nullptr;
}
