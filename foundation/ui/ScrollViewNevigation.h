#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

// Scrolls a scroll view (in 0.8 s) so that a given item comes to the viewport's centre, as far as
// the content allows.
class ScrollViewNevigation : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> viewport;
    engine::Ref<engine::RectTransform> content;

    void Init();
    void Nevigate(engine::RectTransform* item);

protected:
    void Start() override { Init(); }
};
