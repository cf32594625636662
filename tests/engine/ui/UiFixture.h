/*
 * Gives UI tests an empty scene on a 1080 x 1920 screen and short helpers to fill it. Objects,
 * clock and screen are global state, so they are reset both before and after a test. Fixtures that
 * derive from this one run its SetUp before their own and its TearDown after. The helpers hang
 * rects under a canvas and feed touches to an event system.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSetup.h"

namespace engine::test {

// A clean scene with a screen of the given size.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Lifecycle::DestroyAll();
        Time::Reset();
        Screen::ResetForTests();
        Screen::SetSize(1080, 1920);
        RegisterUiTypes();
    }
    void TearDown() override {
        Lifecycle::DestroyAll();
        Screen::ResetForTests();
        Time::Reset();
    }

    // An overlay canvas filling the screen, with a ray caster.
    static Canvas* MakeCanvas(const char* name, int order = 0, bool scaler = false) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        Canvas* c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        if (scaler) {
            auto* s = go->AddComponent<CanvasScaler>();
            s->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
            s->referenceResolution = {1080, 1920};
            // Zero means width alone sets the scale, whatever the height: a 540 x 1170 screen gets
            // 0.5, and its canvas is 1170 / 0.5 = 2340 units high.
            s->matchWidthOrHeight = 0;
        }
        go->AddComponent<GraphicRaycaster>();
        return c;
    }

    // A child rect centred at `pos` (canvas units from the parent's centre) of `size`.
    static RectTransform* MakeRect(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetParent(parent, false);
        // The size delta equals the size only while both anchors share one point. A test that
        // spreads the anchors afterwards has to set the delta or the offsets again.
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }

    static Image* MakeImage(const char* name, Transform* parent, Vector2 pos, Vector2 size) {
        return MakeRect(name, parent, pos, size)->gameObject()->AddComponent<Image>();
    }

    static EventSystem* MakeEventSystem() {
        return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }

    // A press and release at one point.
    static void Tap(EventSystem* es, Vector2 p, int finger = 0) {
        // Two separate calls, so the press has been handled in full before the release arrives;
        // both carry the same finger id.
        es->Process({{finger, p, EventSystem::Phase::Began}});
        es->Process({{finger, p, EventSystem::Phase::Ended}});
    }
};

}  // namespace engine::test
