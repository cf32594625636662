#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One entry of a window's view stack: the view's name (also its object's name), its object and
// whether it hid the view below when it was shown.
class WindowViewInfo {
public:
    WindowViewInfo(std::string name, engine::GameObject* view, bool hidePreviousView)
        : Name(std::move(name)), View(view), HidePreviousView(hidePreviousView) {}

    std::string Name;
    engine::Ref<engine::GameObject> View;
    bool HidePreviousView = false;

    // Same name and same object.
    static bool Equals(const WindowViewInfo* l, const WindowViewInfo* r);
    // The view object's instance id (0 once it is gone).
    int GetHashCode() const;
};
