#pragma once

namespace engine {
class Component;
class GameObject;
class Logger;
}  // namespace engine

// Steps the paper brush and the graffiti brush take alike.
namespace PaperMaskBrush {

// The brush model's head, its child 1; null (logged) when the model has none.
engine::GameObject* BrushHead(engine::GameObject* brushObject, const engine::Component& tool,
                              engine::Logger& log);

// The end of the painting: the paper controller on the brush's parent (the free-design one when
// `isFreeMode`, the guided one otherwise) plays the paper's removal; a missing one is logged.
void PlayParentMaskModelAnim(const engine::Component& tool, bool isFreeMode, engine::Logger& log);

}  // namespace PaperMaskBrush
