#pragma once

#include "foundation/ui/WindowViewController.h"

// The starting point for a new window view: the notifications it usually needs, doing nothing
// of their own yet.
class ViewTemplate : public WindowViewController {
public:
    void ViewDidInit(const ViewData& param) override { WindowViewController::ViewDidInit(param); }
    void ViewDidAppear(const WindowViewInfo* previousView) override {
        WindowViewController::ViewDidAppear(previousView);
    }
    void ViewWillClose() override { WindowViewController::ViewWillClose(); }
    void OnBtnClick() {}
};
