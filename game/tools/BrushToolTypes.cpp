/*
 * Describes the brush tools and their controllers to the engine's type registry, so that fields
 * and operations can be reached by string name. RegisterToolBaseTypes adds BaseController and
 * BrushTool after the data, paint and UI types; RegisterBrushToolTypes calls it first and then
 * adds the concrete classes, with a base class ahead of the classes that name it in `.Base`. Both
 * use a type lookup to end a repeat call. The animation curve is no plain field: it passes through
 * the two JSON converters at the top, which form a write and read pair.
 */
#include "game/tools/BrushToolTypes.h"

#include <nlohmann/json.hpp>

#include "game/data/GameDataTypes.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/PaintTypes.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/ui/FollowTarget.h"
#include "foundation/ui/FoundationUiTypes.h"
#include "game/tools/BaseController.h"
#include "game/tools/BaseMapBrushTool.h"
#include "game/tools/BaseMapController.h"
#include "game/tools/BrushTool.h"
#include "game/tools/FourColorGradient.h"
#include "game/tools/HaiMianBushTool.h"
#include "game/tools/HaiMianFreeModeBushTool.h"
#include "game/tools/LightOilController.h"
#include "game/tools/PaintSyner.h"
#include "game/tools/SolidColorBrushController.h"
#include "game/tools/SpongeBrushTool.h"
#include "game/tools/SpongeController.h"
#include "game/tools/SpongeFreeModeController.h"
#include "game/tools/SpongeFreeModeGradientCtrl.h"
#include "game/tools/SpongeGradientBase.h"
#include "game/tools/SpongeGradientCtrl.h"
#include "game/tools/ThumbnailBrushController.h"
#include "game/tools/ThumbnailBrushTool.h"
#include "game/tools/nailBrushTool.h"

using namespace engine;

namespace {

// Curves are written as a list of keys: [time, value] or {"time", "value", "inTangent",
// "outTangent"}. Anything else leaves the curve as it was, with an error.
nlohmann::json CurveToJson(const AnimationCurve& curve) {
    // Starting from an explicit array makes a curve without keys come out as [], since a
    // default-constructed json value would be null.
    nlohmann::json keys = nlohmann::json::array();
    // Four pairs that each begin with a string make the JSON library build an object, not a nested
    // array. This is the long key form, so tangents survive a write followed by CurveFromJson.
    for (const Keyframe& k : curve.keys())
        keys.push_back({{"time", k.time},
                        {"value", k.value},
                        {"inTangent", k.inTangent},
                        {"outTangent", k.outTangent}});
    return keys;
}

// Reads either key form, and a list may mix them: [[0, 0], {"time": 1, "value": 1}] gives two
// keys. The curve is touched in the last statement alone, so an early return keeps the old keys.
void CurveFromJson(AnimationCurve& curve, const nlohmann::json& j) {
    if (!j.is_array()) {
        Log::Get("BrushTool").error("animationCurve: a list of keys is expected");
        return;
    }
    // Keys gather in a local list first; a bad third key therefore discards the two good ones
    // before it instead of leaving a half-filled curve.
    std::vector<Keyframe> keys;
    for (const auto& e : j) {
        Keyframe k;
        // The short form needs two leading numbers. [0.5] fails here and ends in the error branch,
        // while further elements, as in [0.5, 1, 9], are ignored. Tangents keep the Keyframe
        // defaults.
        if (e.is_array() && e.size() >= 2 && e[0].is_number() && e[1].is_number()) {
            k.time = e[0].get<float>();
            k.value = e[1].get<float>();
        } else if (e.is_object() && e.value("time", nlohmann::json()).is_number() &&
                   e.value("value", nlohmann::json()).is_number()) {
            // Indexing a const JSON object requires the key to exist. The condition above has
            // settled that: a missing key yields null there, which is not a number.
            k.time = e["time"].get<float>();
            k.value = e["value"].get<float>();
            // Tangents are optional in the long form and become 0 when absent, so a key with time
            // and value alone is flat on both sides.
            k.inTangent = e.value("inTangent", 0.0f);
            k.outTangent = e.value("outTangent", 0.0f);
        } else {
            // One bad key rejects the whole list; dump() puts the offending element into the log.
            Log::Get("BrushTool").error("animationCurve: bad key {}", e.dump());
            return;
        }
        keys.push_back(k);
    }
    // An empty list is valid JSON but would leave a curve with nothing to evaluate, so it counts
    // as an error and the previous keys stay.
    if (keys.empty()) {
        Log::Get("BrushTool").error("animationCurve: no keys");
        return;
    }
    curve.SetKeys(std::move(keys));
}

}  // namespace

// BrushTool serves as the marker for the whole base set. It is registered last here, so finding it
// means BaseController and the three groups below have been through this function too. A type
// added to this function belongs before it.
void RegisterToolBaseTypes() {
    if (TypeRegistry::Find<BrushTool>()) return;
    RegisterGameDataTypes();
    RegisterPaintTypes();
    RegisterFoundationUiTypes();  // the tool templates use its components (SortOrder)
    // Controllers derive from this entry, so the four fields here need no repeating in their own
    // registrations.
    TypeRegistry::Register<BaseController>("BaseController")
        .Base<Behaviour>()
        .Field("nailPlateObject", &BaseController::nailPlateObject)
        .Field("processController", &BaseController::processController)
        .Field("nailModel", &BaseController::nailModel)
        .Field("nailPlateNum", &BaseController::nailPlateNum);
    // Lists the template fields; run-time state such as `m_FingerIndex` is left out, and so are
    // the BrushToolSettings, which come from the constructors. The curve is a Property because its
    // JSON form has to be converted in both directions.
    TypeRegistry::Register<BrushTool>("BrushTool")
        .Base<Behaviour>()
        .Field("m_PlaneTransform", &BrushTool::m_PlaneTransform)
        .Field("nailPlateTransform", &BrushTool::nailPlateTransform)
        .Field("brushObject", &BrushTool::brushObject)
        .Field("brushPointObject", &BrushTool::brushPointObject)
        .Field("changeCounter", &BrushTool::changeCounter)
        .Property<nlohmann::json>(
            "animationCurve", [](const BrushTool& b) { return CurveToJson(b.animationCurve); },
            [](BrushTool& b, const nlohmann::json& j) { CurveFromJson(b.animationCurve, j); })
        .Operation("EnableTouch", &BrushTool::EnableTouch)
        .Operation("DisableTouch", &BrushTool::DisableTouch)
        .Operation("OnSwitchFreezeX", &BrushTool::OnSwitchFreezeX);
}

// The base call precedes the lookup because the entries below name BrushTool and BaseController as
// bases. SpongeBrushTool is the marker for this set; another type used as the marker would have to
// be registered here as well, or repeat calls would run through the list again.
void RegisterBrushToolTypes() {
    RegisterToolBaseTypes();
    if (TypeRegistry::Find<SpongeBrushTool>()) return;
    // Runs after the marker test, so a repeat call returns before reaching it.
    SpongeBrushTool::EnsureBandLayers();

    // Must stay ahead of HaiMianFreeModeBushTool and HaiMianBushTool, which both name it as their
    // base.
    TypeRegistry::Register<SpongeBrushTool>("SpongeBrushTool")
        .Base<BrushTool>()
        .Field("spongeObject", &SpongeBrushTool::spongeObject);
    // Show and Hide are exposed as operations, so they can be invoked by name without the caller
    // knowing the class.
    TypeRegistry::Register<HaiMianFreeModeBushTool>("HaiMianFreeModeBushTool")
        .Base<SpongeBrushTool>()
        .Field("SpriteDefaultM", &HaiMianFreeModeBushTool::SpriteDefaultM)
        .Operation("Show", &HaiMianFreeModeBushTool::Show)
        .Operation("Hide", &HaiMianFreeModeBushTool::Hide);

    // Holds the fields common to both gradient controllers below. The mode is nested inside
    // `gradient` and is an enum, so a member pointer cannot describe it and a string Property does
    // the job.
    TypeRegistry::Register<SpongeGradientBase>("SpongeGradientBase")
        .Base<Behaviour>()
        .Field("m_PaintableTexture", &SpongeGradientBase::m_PaintableTexture)
        .Field("m_Sponge", &SpongeGradientBase::m_Sponge)
        .Field("m_LightPT", &SpongeGradientBase::m_LightPT)
        .Field("m_ShadowPT", &SpongeGradientBase::m_ShadowPT)
        .Field("m_GradientFade", &SpongeGradientBase::m_GradientFade)
        .Field("spongeBrush", &SpongeGradientBase::spongeBrush)
        .Property<std::string>(
            "gradientMode",
            [](const SpongeGradientBase& g) {
                // Any mode other than Fixed is written as "Blend", so a new GradientMode value
                // would need its own case here and in the setter.
                return std::string(g.gradient.mode == GradientMode::Fixed ? "Fixed" : "Blend");
            },
            [](SpongeGradientBase& g, const std::string& m) {
                // The comparison is exact and has no error path: "Fixed" selects Fixed, while
                // "fixed", an empty string or a misspelling selects Blend.
                g.gradient.mode = m == "Fixed" ? GradientMode::Fixed : GradientMode::Blend;
            });
    // Adds an operation but no fields, so what can be set on it comes from SpongeGradientBase.
    TypeRegistry::Register<SpongeFreeModeGradientCtrl>("SpongeFreeModeGradientCtrl")
        .Base<SpongeGradientBase>()
        .Operation("SpongeNextAction", &SpongeFreeModeGradientCtrl::SpongeNextAction);
    // The quoted names are the keys by which data finds a member. They are independent of the C++
    // identifiers, so renaming a member such as `sponeDrawColor` must not change its string unless
    // the data changes with it.
    TypeRegistry::Register<SpongeFreeModeController>("SpongeFreeModeController")
        .Base<BaseController>()
        .Field("sponeDrawColor", &SpongeFreeModeController::sponeDrawColor)
        .Field("spongeGradientCtrl", &SpongeFreeModeController::spongeGradientCtrl)
        .Field("spongeBrush", &SpongeFreeModeController::spongeBrush)
        .Operation("ShowTool", &SpongeFreeModeController::ShowTool);

    // Depends on BrushTool for the shared fields and adds just what is particular to this brush.
    TypeRegistry::Register<BaseMapBrushTool>("BaseMapBrushTool")
        .Base<BrushTool>()
        .Field("brushHeadObject", &BaseMapBrushTool::brushHeadObject)
        .Field("brushSphere", &BaseMapBrushTool::brushSphere)
        .Field("isFreeMode", &BaseMapBrushTool::isFreeMode);
    // Operations are looked up by the quoted text, so a caller must use the spelling
    // "DestoryDrawColors" exactly as it stands.
    TypeRegistry::Register<BaseMapController>("BaseMapController")
        .Base<BaseController>()
        .Field("brushTool", &BaseMapController::brushTool)
        .Field("brushHeadMeshRenderer", &BaseMapController::brushHeadMeshRenderer)
        .Field("brushDrawColor", &BaseMapController::brushDrawColor)
        .Field("baseColorObject", &BaseMapController::baseColorObject)
        .Field("baseHighlightObject", &BaseMapController::baseHighlightObject)
        .Field("baseShadowObject", &BaseMapController::baseShadowObject)
        .Field("paintColorObject", &BaseMapController::paintColorObject)
        .Field("paintHighlightObject", &BaseMapController::paintHighlightObject)
        .Field("changeCounter", &BaseMapController::changeCounter)
        .Field("baseMapImagePath", &BaseMapController::baseMapImagePath)
        .Field("plateMaskString", &BaseMapController::plateMaskString)
        .Operation("FinishBaseMapAction", &BaseMapController::FinishBaseMapAction)
        .Operation("DestoryDrawColors", &BaseMapController::DestoryDrawColors);

    // Has no fields of its own, yet still needs an entry: without one the class could not be found
    // by name, even though its base is registered.
    TypeRegistry::Register<HaiMianBushTool>("HaiMianBushTool").Base<SpongeBrushTool>();
    // Offers the same operation name as SpongeFreeModeGradientCtrl, but bound to this class's own
    // method, because the shared base does not register it.
    TypeRegistry::Register<SpongeGradientCtrl>("SpongeGradientCtrl")
        .Base<SpongeGradientBase>()
        .Operation("SpongeNextAction", &SpongeGradientCtrl::SpongeNextAction);
    // Shares three field names with SpongeFreeModeController, but neither derives from the other,
    // so a change to one list does not reach the other.
    TypeRegistry::Register<SpongeController>("SpongeController")
        .Base<BaseController>()
        .Field("sponeDrawColor", &SpongeController::sponeDrawColor)
        .Field("spongeGradientCtrl", &SpongeController::spongeGradientCtrl)
        .Field("spongeBrush", &SpongeController::spongeBrush)
        .Field("spongeNextButton", &SpongeController::spongeNextButton)
        .Field("handObject", &SpongeController::handObject);

    // `m_PrefabPath` appears here and in ThumbnailBrushTool because BrushTool has no such field.
    TypeRegistry::Register<nailBrushTool>("nailBrushTool")
        .Base<BrushTool>()
        .Field("brushSphere", &nailBrushTool::brushSphere)
        .Field("fixdBrushSphere", &nailBrushTool::fixdBrushSphere)
        .Field("m_PrefabPath", &nailBrushTool::m_PrefabPath);
    // Follows the same pattern as LightOilController: a tool and a draw colour on top of the
    // BaseController fields.
    TypeRegistry::Register<SolidColorBrushController>("SolidColorBrushController")
        .Base<BaseController>()
        .Field("brushTool", &SolidColorBrushController::brushTool)
        .Field("brushDrawColor", &SolidColorBrushController::brushDrawColor);
    TypeRegistry::Register<LightOilController>("LightOilController")
        .Base<BaseController>()
        .Field("brushTool", &LightOilController::brushTool)
        .Field("lightOilDrawColor", &LightOilController::lightOilDrawColor);

    // This entry exposes `thumbnailBrushController` and the next one `brushTool`, so a template
    // has a link to set on either side.
    TypeRegistry::Register<ThumbnailBrushTool>("ThumbnailBrushTool")
        .Base<BrushTool>()
        .Field("thumbnailBrushController", &ThumbnailBrushTool::thumbnailBrushController)
        .Field("thumbnailImageTip", &ThumbnailBrushTool::thumbnailImageTip)
        .Field("m_PrefabPath", &ThumbnailBrushTool::m_PrefabPath);
    TypeRegistry::Register<ThumbnailBrushController>("ThumbnailBrushController")
        .Base<BaseController>()
        .Field("brushTool", &ThumbnailBrushController::brushTool)
        .Field("thumbnailDrawColor", &ThumbnailBrushController::thumbnailDrawColor)
        .Field("svgObject", &ThumbnailBrushController::svgObject)
        .Operation("FinishAction", &ThumbnailBrushController::FinishAction);

    // Derives from Behaviour, not SpongeGradientBase, which is why the texture and fade fields are
    // listed again. Setting a field through its member pointer runs no other code; Refresh is
    // offered as a separate operation.
    TypeRegistry::Register<FourColorGradient>("FourColorGradient")
        .Base<Behaviour>()
        .Field("m_PaintableTexture", &FourColorGradient::m_PaintableTexture)
        .Field("m_GradientFade", &FourColorGradient::m_GradientFade)
        .Field("m_colorTop", &FourColorGradient::m_colorTop)
        .Field("m_colorBottom", &FourColorGradient::m_colorBottom)
        .Field("m_colorLeft", &FourColorGradient::m_colorLeft)
        .Field("m_colorRight", &FourColorGradient::m_colorRight)
        .Field("m_gradientOffsetVertical", &FourColorGradient::m_gradientOffsetVertical)
        .Field("m_gradientOffsetHorizontal", &FourColorGradient::m_gradientOffsetHorizontal)
        .Field("m_gradientZoneMinVertical", &FourColorGradient::m_gradientZoneMinVertical)
        .Field("m_gradientZoneMaxVertical", &FourColorGradient::m_gradientZoneMaxVertical)
        .Field("m_gradientZoneMinHorizontal", &FourColorGradient::m_gradientZoneMinHorizontal)
        .Field("m_gradientZoneMaxHorizontal", &FourColorGradient::m_gradientZoneMaxHorizontal)
        .Operation("Refresh", &FourColorGradient::Refresh);
    TypeRegistry::Register<PaintSyner>("PaintSyner")
        .Base<Behaviour>()
        .Field("Syners", &PaintSyner::Syners);
}
