/*
 * Two stateless helpers that go from a brush tool to an object it depends on, one down to the
 * brush model's head and one up to the paper controller on the parent. A failed lookup is logged
 * with the name of the tool's own object, and nothing is thrown.
 */
#include "game/tools/PaperMaskBrush.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/tools/PaperColorController.h"
#include "game/tools/PaperColorFreeModeController.h"

namespace PaperMaskBrush {

engine::GameObject* BrushHead(engine::GameObject* brushObject, const engine::Component& tool,
                              engine::Logger& log) {
    // Index 1 is the second child, so a model with a single child ends in the error below, as does
    // a null brushObject.
    if (brushObject && brushObject->transform()->childCount() > 1)
        return brushObject->transform()->GetChild(1)->gameObject();
    log.error("'{}': the brush model has no head (child 1)", tool.gameObject()->name);
    return nullptr;
}

void PlayParentMaskModelAnim(const engine::Component& tool, bool isFreeMode, engine::Logger& log) {
    engine::Transform* parent = tool.transform()->parent();
    // A tool without a parent leaves owner null and ends in the same error as a parent that lacks
    // the controller.
    engine::GameObject* owner = parent ? parent->gameObject() : nullptr;
    if (isFreeMode) {
        if (auto* c = owner ? owner->GetComponent<PaperColorFreeModeController>() : nullptr)
            c->PlayMaskModelAnim();
        else
            log.error("'{}': no free-design paper controller on the parent",
                      tool.gameObject()->name);
    } else {
        if (auto* c = owner ? owner->GetComponent<PaperColorController>() : nullptr)
            c->PlayMaskModelAnim();
        else
            log.error("'{}': no guided paper controller on the parent", tool.gameObject()->name);
    }
}

}  // namespace PaperMaskBrush
