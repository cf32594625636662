#pragma once

#include "engine/core/Behaviour.h"
#include "foundation/ui/View.h"
#include "foundation/ui/WindowViewInfo.h"

// The notification receiver of a window view (WindowManagerV2): told when its view is set up,
// comes on top, is covered or uncovered, disappears under an opaque view and will close.
class WindowViewController : public engine::Behaviour {
public:
    // Whether the view covers the one below entirely.
    virtual bool IsOpaque() { return true; }
    virtual void ViewDidInit(const ViewData& param) { (void)param; }
    // `previousView`: the entry below at show time (null for the first of its window) or the
    // entry just closed above.
    virtual void ViewDidAppear(const WindowViewInfo* previousView);
    virtual void ViewDidDisappear(const WindowViewInfo* topView);
    virtual void ViewIsCovered(const WindowViewInfo* topView);
    virtual void ViewIsUncovered(const WindowViewInfo* closedView);
    virtual void ViewWillClose();
};
