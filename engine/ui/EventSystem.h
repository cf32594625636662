#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Routes pointers to the UI: each frame (after input, before the behaviours' Update) every
// finger is ray cast against the canvases, topmost first (canvas sorting, then hierarchy order,
// the last sibling on top), and the hit object and its parents get enter/exit, down, up, click,
// potential-drag, begin-drag, drag, end-drag and scroll events, each sent to the nearest
// handler up the hierarchy. Canvas groups that do not block ray casts let pointers through;
// interactable flags are the selectables' own business. A drag starts once the finger moved
// `pixelDragThreshold` from the press (unless the handler turned the threshold off).
// One system is current: the last enabled.
class EventSystem : public Behaviour {
public:
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };
    struct PointerInput {
        int fingerId = 0;
        Vector2 position;
        Phase phase = Phase::Began;
    };

    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    void SetSelectedGameObject(GameObject* go);

    // One frame's pointers.
    void Process(const std::vector<PointerInput>& pointers);
    // A scroll (wheel) at a screen point.
    void ProcessScroll(Vector2 position, Vector2 delta);

    // Is that finger over a UI object (-1: any finger)? A finger lifted this frame still
    // answers for its last place until the next frame.
    bool IsPointerOverGameObject(int fingerId = -1) const;
    // The tracked state of a finger, or null.
    const PointerEventData* GetPointer(int fingerId) const;

    // Every UI hit at a screen point, topmost first (lays the canvases out first).
    static std::vector<RaycastResult> RaycastAll(Vector2 screen);
    static RaycastResult RaycastTop(Vector2 screen);

    // The frame stage: the current system's Process over the pointers the installed source
    // gives (the host's touches). Nothing without a system or a source.
    using PointerSource = std::function<std::vector<PointerInput>()>;
    static void SetPointerSource(PointerSource source);
    static void ProcessFrame();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<RaycastResult> RaycastAllNoLayout(Vector2 screen);
    void ProcessPress(PointerEventData& p, GameObject* hit);
    void ProcessRelease(PointerEventData& p, GameObject* hit, bool canceled);
    void ProcessMove(PointerEventData& p, GameObject* hit);
    void ProcessDrag(PointerEventData& p);
    void HandleEnterExit(PointerEventData& p, GameObject* newEnter);

    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    std::map<int, bool> released_;
    Ref<GameObject> selected_;
    Ref<GameObject> lastClicked_;
};

}  // namespace engine
