/*
 * Describes the paper, graffiti and dotting-pen components to the type registry: a name, a base
 * where one is needed, and the members that can be set by name. Two small templates supply the
 * common bases, BaseController and BrushTool, and the rest is one registration chain for each
 * type. The strings are the keys that object templates use, so renaming a C++ member must leave
 * its string alone unless the templates change too.
 */
#include "game/tools/PaperToolTypes.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/render/Shader.h"
#include "foundation/ui/View.h"
#include "game/tools/BaseController.h"
#include "game/tools/BrushTool.h"
#include "game/tools/BrushToolTypes.h"
#include "game/tools/DianhuabiTool.h"
#include "game/tools/GraffitiBrushTool.h"
#include "game/tools/GraffitiController.h"
#include "game/tools/GraffitiGesture.h"
#include "game/tools/GraffitiTool.h"
#include "game/tools/PaperBrushTool.h"
#include "game/tools/PaperColorController.h"
#include "game/tools/PaperColorFreeModeController.h"
#include "game/tools/PaperMaskCompound.h"
#include "game/tools/PointBrushController.h"

using engine::TypeBuilder;
using engine::TypeRegistry;

namespace {

// Returns the builder so that the caller can go on chaining fields. The template keyword is
// required because the builder's type depends on T.
template <class T>
TypeBuilder<T> Controller(const char* name) {
    return TypeRegistry::Register<T>(name).template Base<BaseController>();
}

// The same shape as Controller, for types that derive from BrushTool.
template <class T>
TypeBuilder<T> Brush(const char* name) {
    return TypeRegistry::Register<T>(name).template Base<BrushTool>();
}

}  // namespace

void RegisterPaperToolTypes() {
    // One type stands for the whole set: once PaperColorFreeModeController is known, a repeated
    // call returns before it registers anything a second time.
    if (TypeRegistry::Find<PaperColorFreeModeController>()) return;
    // Runs ahead of the registrations below, several of which name BrushTool as their base.
    RegisterBrushToolTypes();

    Brush<PaperBrushTool>("PaperBrushTool")
        .Field("processController", &PaperBrushTool::processController)
        .Field("isFreeMode", &PaperBrushTool::isFreeMode)
        .Field("isLongPlate", &PaperBrushTool::isLongPlate)
        .Field("brushSphere", &PaperBrushTool::brushSphere)
        .Field("maskModelCollider", &PaperBrushTool::maskModelCollider);

    Controller<PaperColorFreeModeController>("PaperColorFreeModeController")
        .Field("brushTool", &PaperColorFreeModeController::brushTool)
        .Field("paperDrawColor", &PaperColorFreeModeController::paperDrawColor)
        .Field("changeCounter", &PaperColorFreeModeController::changeCounter)
        .Field("plateMaskString", &PaperColorFreeModeController::plateMaskString)
        // Shaders are named, not loaded from a file.
        .template Property<std::string>(
            "SpritesDefaultShader",
            [](const PaperColorFreeModeController& c) {
                // An unset shader reads back as an empty string, so reading the property does not
                // dereference null.
                return c.SpritesDefaultShader ? c.SpritesDefaultShader->name : std::string();
            },
            [](PaperColorFreeModeController& c, const std::string& shader) {
                // The name is resolved when the property is set; the controller keeps the shader
                // object and not the string.
                c.SpritesDefaultShader = engine::Shader::Find(shader);
            });

    // Only the five scene references are registered. The plate length, the two shapes and the
    // callback object are not, so the code that creates the compound has to assign them, the first
    // three before Start reads them.
    TypeRegistry::Register<PaperMaskCompound>("PaperMaskCompound")
        .Field("paperTempObj", &PaperMaskCompound::paperTempObj)
        .Field("PaperPaintColliderLeft", &PaperMaskCompound::PaperPaintColliderLeft)
        .Field("PaperPaintColliderRight", &PaperMaskCompound::PaperPaintColliderRight)
        .Field("paperMaskTempObj", &PaperMaskCompound::paperMaskTempObj)
        .Field("PaperMaskPaintCollider", &PaperMaskCompound::PaperMaskPaintCollider);

    Controller<PaperColorController>("PaperColorController")
        .Field("brushTool", &PaperColorController::brushTool)
        .Field("paperDrawColor", &PaperColorController::paperDrawColor)
        .Field("paperDrawMask", &PaperColorController::paperDrawMask);

    Controller<GraffitiController>("GraffitiController")
        .Field("graffitiDrawColor", &GraffitiController::graffitiDrawColor)
        .Field("nearlyByDecalCollider", &GraffitiController::nearlyByDecalCollider)
        .Field("graffitiTool", &GraffitiController::graffitiTool);
    TypeRegistry::Register<GraffitiTool>("GraffitiTool")
        .Field("callBackObj", &GraffitiTool::callBackObj);
    // Registered with its base alone, so a template can place it but has no fields of its own to
    // set through this entry.
    TypeRegistry::Register<GraffitiGesture>("GraffitiGesture").Base<View>();
    Brush<GraffitiBrushTool>("GraffitiBrushTool")
        .Field("processController", &GraffitiBrushTool::processController)
        .Field("isFreeMode", &GraffitiBrushTool::isFreeMode)
        .Field("hitNearbyForDecalCollider", &GraffitiBrushTool::hitNearbyForDecalCollider);

    Controller<PointBrushController>("PointBrushController")
        .Field("pointBrushTool", &PointBrushController::pointBrushTool)
        .Field("pointBrushColor", &PointBrushController::pointBrushColor);
    // PointBrushController::Start assigns processController on the pen it finds, which replaces a
    // value set through this field.
    Brush<DianhuabiTool>("DianhuabiTool")
        .Field("processController", &DianhuabiTool::processController)
        .Field("brushCheckLaymask", &DianhuabiTool::brushCheckLaymask)
        .Field("toolLaymask", &DianhuabiTool::toolLaymask)
        .Field("dianzhuiTip", &DianhuabiTool::dianzhuiTip)
        .Field("dianzhuiObject", &DianhuabiTool::dianzhuiObject);
}
