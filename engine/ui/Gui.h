#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// How an immediate-mode label or box looks: its text size and colour, where the text sits in
// the rect, and the box's fill (none when clear).
struct GUIStyle {
    struct State {
        Color textColor = Color::white;
        Color background = Color::clear;
    };
    State normal;
    int fontSize = 0;  // 0: the default size, 14 pixels
    TextAnchor alignment = TextAnchor::UpperLeft;

    // The look of GUI::Box without a style of its own: a dark translucent fill, text centred
    // at the top.
    static GUIStyle Box();
};

// A behaviour with a GUI pass: the frame calls OnGUI once per drawn frame, after the scene and
// the canvases, on every active and enabled one (in creation order); what it draws there
// through GUI lands on top of everything, for that frame only. Behaviours of a lower guiDepth
// draw on top of those of a higher one.
class GuiBehaviour : public Behaviour {
public:
    GuiBehaviour();
    ~GuiBehaviour() override;
    virtual void OnGUI() {}
    int guiDepth = 0;

    static const std::vector<GuiBehaviour*>& All();
};

// The immediate-mode drawing calls of a GUI pass: rects in screen pixels from the top-left
// corner, y down. Outside a GUI pass they are ignored. Developer screens (frame-rate counters)
// use it; the game's own screens use canvases.
class GUI {
public:
    struct Item {
        enum class Kind { Label, Box } kind;
        Rect rect;
        std::string text;
        GUIStyle style;
        int depth;  // the drawing behaviour's guiDepth
    };

    static void Label(Rect rect, const std::string& text, const GUIStyle& style = {});
    static void Box(Rect rect, const std::string& text, const GUIStyle& style = GUIStyle::Box());

    // What the last pass drew, in drawing order (tests, tools).
    static const std::vector<Item>& LastPass();

    // The frame's pass: adds it to the render pipeline as an overlay hook (idempotent).
    static void Install();
    static void Uninstall();
};

}  // namespace engine
