/*
 * Default handlers for a window view's notifications: each passes its event text to `Note`, which
 * logs it with the object's name. They ignore the entry they are given.
 */
#include "foundation/ui/WindowViewController.h"

#include "engine/core/Log.h"

namespace {
void Note(const WindowViewController& c, const char* what) {
    engine::Logger& log = engine::Log::Get("WindowViewController");
    // Checking the level first spares the name lookup and formatting when Info is off.
    if (log.WillWrite(engine::LogLevel::Info)) log.info("{}[]{}", c.gameObject()->name, what);
}
}  // namespace

void WindowViewController::ViewDidAppear(const WindowViewInfo*) {
    Note(*this, "View Did Appear");
}
void WindowViewController::ViewDidDisappear(const WindowViewInfo*) {
    Note(*this, "View Did Disappear");
}
void WindowViewController::ViewIsCovered(const WindowViewInfo*) {
    Note(*this, "View Is Covered");
}
void WindowViewController::ViewIsUncovered(const WindowViewInfo*) {
    Note(*this, "View Is Uncovered");
}
void WindowViewController::ViewWillClose() {
    Note(*this, "View Will Close");
}
