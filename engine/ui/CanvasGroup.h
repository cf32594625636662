#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Alpha, interaction and ray-cast blocking for a whole subtree. Groups on the way up multiply
// their alpha and AND their flags, up to a group that ignores its parents. A disabled group
// counts as absent.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }

    // What the groups above (and on) `t` allow.
    static float EffectiveAlpha(const Transform* t);
    static bool AllowsRaycasts(const Transform* t);
    static bool AllowsInteraction(const Transform* t);
};

}  // namespace engine
