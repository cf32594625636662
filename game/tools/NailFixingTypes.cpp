/*
 * Makes the nail-fixing and SVG-shape components known to the type registry, each under a string
 * name with its base type and the fields a template may set. The SVG loader is installed on every
 * call, while the registrations run once behind a static flag. Types from the foundation UI and
 * brush groups are registered first, then the ones listed here.
 */
#include "game/tools/NailFixingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Text.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "game/tools/BaseTool.h"
#include "game/tools/BrushToolTypes.h"
#include "game/tools/CutterSlicer.h"
#include "game/tools/FilerTool.h"
#include "game/tools/FilerTool2.h"
#include "game/tools/FixFingerGuide.h"
#include "game/tools/NailController.h"
#include "game/tools/NailCutterTool.h"
#include "game/tools/SVGImage.h"
#include "game/tools/SVGScript.h"
#include "game/tools/SvgShapeBrushTool.h"
#include "game/tools/SvgShapeDrawController.h"
#include "game/tools/SvgVectorAsset.h"

using namespace engine;

void RegisterNailFixingTypes() {
    // Loaders go with the resource store (tests reset it), so they are installed every time.
    SvgVectorAsset::RegisterLoader();
    static bool done = false;
    // From the second call on, only the loader above is installed again; nothing below is
    // registered twice.
    if (done) return;
    done = true;
    // These two calls come before the entries below, which name View, BrushTool and BaseController
    // as bases without registering them here.
    RegisterFoundationUiTypes();
    RegisterBrushToolTypes();

    // The string is the name templates use and the member pointer is the C++ side. Renaming a
    // member needs only the pointer changed, while changing the string breaks templates that still
    // use the old name.
    TypeRegistry::Register<FixFingerGuide>("FixFingerGuide")
        .Base<View>()
        .Field("guideText", &FixFingerGuide::guideText);
    TypeRegistry::Register<CutterSlicer>("CutterSlicer")
        .Base<Behaviour>()
        .Field("overObject", &CutterSlicer::overObject)
        .Field("nailDefaultMaterial", &CutterSlicer::nailDefaultMaterial)
        .Field("upMaterial", &CutterSlicer::upMaterial)
        .Field("downMaterial", &CutterSlicer::downMaterial);
    // Only set-up values are listed. The tap index, followed finger, cut flags and animator are
    // running state that Load and the touch handlers fill. The points list must be set by the time
    // Awake runs, because Load sizes the cut flags from it.
    TypeRegistry::Register<NailCutterTool>("NailCutterTool")
        .Base<Behaviour>()
        .Field("cutterPaint", &NailCutterTool::cutterPaint)
        .Field("nailClipper", &NailCutterTool::nailClipper)
        .Field("animationTime", &NailCutterTool::animationTime)
        .Field("points", &NailCutterTool::points)
        .Field("nailController", &NailCutterTool::nailController)
        .Field("cameraShakeDelayTime", &NailCutterTool::cameraShakeDelayTime)
        .Field("cutAnimTime", &NailCutterTool::cutAnimTime);
    // As with the slicer, neckedNailsObject is given the finger's transform by
    // NailController::Start, whatever the template held.
    TypeRegistry::Register<FilerTool2>("FilerTool2")
        .Base<Behaviour>()
        .Field("neckedNailsObject", &FilerTool2::neckedNailsObject)
        .Field("m_filerPaint", &FilerTool2::m_filerPaint)
        .Field("particleSys", &FilerTool2::particleSys)
        .Field("m_filerObject", &FilerTool2::m_filerObject)
        .Field("filerStartPositionList", &FilerTool2::filerStartPositionList)
        .Field("filerEndPositionList", &FilerTool2::filerEndPositionList)
        .Field("particlePositionList", &FilerTool2::particlePositionList)
        .Field("filerTotalStep", &FilerTool2::filerTotalStep)
        .Field("positionS", &FilerTool2::positionS);
    // afterNailObject is left out because ChangeToolAction fills it during play. A template's
    // toolMoveTime changes both the clipper's slide and the delay before it is destroyed, since
    // that delay is 1.1 times the same value.
    TypeRegistry::Register<NailController>("NailController")
        .Base<Behaviour>()
        .Field("fingerObject", &NailController::fingerObject)
        .Field("processController", &NailController::processController)
        .Field("nailCutter", &NailController::nailCutter)
        .Field("clipperCollider", &NailController::clipperCollider)
        .Field("filerObject", &NailController::filerObject)
        .Field("fixNailsAnchor", &NailController::fixNailsAnchor)
        .Field("toolMoveTime", &NailController::toolMoveTime);
    TypeRegistry::Register<SVGImage>("SVGImage")
        .Base<Behaviour>()
        .Field("sprite", &SVGImage::sprite);
    TypeRegistry::Register<SVGScript>("SVGScript")
        .Base<Behaviour>()
        .Field("sottedLineCamera", &SVGScript::sottedLineCamera)
        .Field("maskCamera", &SVGScript::maskCamera)
        .Field("previewCamera", &SVGScript::previewCamera)
        .Field("sottedLineCanvas", &SVGScript::sottedLineCanvas)
        .Field("maskCanvas", &SVGScript::maskCanvas)
        .Field("svgImage", &SVGScript::svgImage)
        .Field("previewImage", &SVGScript::previewImage)
        .Field("lineTexture", &SVGScript::lineTexture)
        .Field("lineColor", &SVGScript::lineColor)
        .Field("segments", &SVGScript::segments)
        .Field("renderSize", &SVGScript::renderSize);
    TypeRegistry::Register<SvgShapeBrushTool>("SvgShapeBrushTool")
        .Base<BrushTool>()
        .Field("processController", &SvgShapeBrushTool::processController)
        .Field("svgShapeBrushController", &SvgShapeBrushTool::svgShapeBrushController)
        .Field("svgShapeImageTip", &SvgShapeBrushTool::svgShapeImageTip)
        .Field("paintSphere", &SvgShapeBrushTool::paintSphere)
        .Field("m_PrefabPath", &SvgShapeBrushTool::m_PrefabPath);
    TypeRegistry::Register<SvgShapeDrawController>("SvgShapeDrawController")
        .Base<BaseController>()
        .Field("brushTool", &SvgShapeDrawController::brushTool)
        .Field("svgShapeDrawColor", &SvgShapeDrawController::svgShapeDrawColor)
        .Field("changeCounter", &SvgShapeDrawController::changeCounter)
        .Field("isProductMode", &SvgShapeDrawController::isProductMode)
        .Field("plateMaskString", &SvgShapeDrawController::plateMaskString);
    // Registered ahead of FilerTool and BaseTool, which name it as their base; keep that order
    // when adding types. This is the one entry here with operations, which expose EnableTouch and
    // DisableTouch by name next to the field.
    TypeRegistry::Register<PlaneDragTool>("PlaneDragTool")
        .Base<Behaviour>()
        .Field("m_PlaneTransform", &PlaneDragTool::m_PlaneTransform)
        .Operation("EnableTouch", &PlaneDragTool::EnableTouch)
        .Operation("DisableTouch", &PlaneDragTool::DisableTouch);
    TypeRegistry::Register<FilerTool>("FilerTool")
        .Base<PlaneDragTool>()
        .Field("m_filerPaint", &FilerTool::m_filerPaint);
    // Lists only its own offset; m_PlaneTransform is registered with the base PlaneDragTool.
    TypeRegistry::Register<BaseTool>("BaseTool")
        .Base<PlaneDragTool>()
        .Field("m_PlaneOffset", &BaseTool::m_PlaneOffset);
}
