/*
 * Keeps one process-wide set of display values behind a mutex. Getters and setters go through
 * With, which takes the lock, hands the values to a lambda and returns its result by copy. Safe
 * area and resolution stay unset until given; their getters then derive them from the current
 * size.
 */
#include "engine/platform/Screen.h"

#include <mutex>
#include <optional>

namespace engine {

namespace {

struct Values {
    int width = 540;
    int height = 1080;
    float dpi = 160.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::optional<Rect> safeArea;
    std::optional<Resolution> resolution;
};

struct State {
    std::mutex mutex;
    Values v;
};

State& GetState() {
    static State state;
    return state;
}

// The plain auto return type copies the result, so no reference outlives the lock. The lambda must
// not call Screen again: the mutex is not recursive.
template <class F>
auto With(F&& f) {
    State& s = GetState();
    std::lock_guard lock(s.mutex);
    return f(s.v);
}

}  // namespace

int Screen::width() {
    return With([](Values& v) { return v.width; });
}
int Screen::height() {
    return With([](Values& v) { return v.height; });
}
float Screen::dpi() {
    return With([](Values& v) { return v.dpi; });
}
ScreenOrientation Screen::orientation() {
    return With([](Values& v) { return v.orientation; });
}
Rect Screen::safeArea() {
    return With([](Values& v) {
        // Worked out at each read, so it follows SetSize: at 540 x 1080 it is {0, 0, 540, 1080}.
        return v.safeArea.value_or(
            Rect{0, 0, static_cast<float>(v.width), static_cast<float>(v.height)});
    });
}
Resolution Screen::currentResolution() {
    return With([](Values& v) { return v.resolution.value_or(Resolution{v.width, v.height, 60}); });
}

void Screen::SetSize(int width, int height) {
    With([&](Values& v) {
        // Keeps both sides at 1 or more; 0 or -5 becomes 1.
        v.width = width > 0 ? width : 1;
        v.height = height > 0 ? height : 1;
    });
}
void Screen::SetDpi(float dpi) {
    With([&](Values& v) { v.dpi = dpi; });
}
void Screen::SetOrientation(ScreenOrientation orientation) {
    With([&](Values& v) { v.orientation = orientation; });
}
void Screen::SetSafeArea(Rect area) {
    With([&](Values& v) { v.safeArea = area; });
}
void Screen::ClearSafeArea() {
    With([](Values& v) { v.safeArea.reset(); });
}
void Screen::SetCurrentResolution(Resolution resolution) {
    With([&](Values& v) { v.resolution = resolution; });
}
void Screen::ResetForTests() {
    With([](Values& v) { v = Values{}; });
}

}  // namespace engine
