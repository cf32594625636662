/*
 * Describes the sticker, decoration and decal components to the type registry by name, with their
 * base type, the fields that can be set and the operations that can be called. It also switches
 * the sticker and decoration frames on and off by name. The switch prefers a frame found in the
 * scene, and falls back to closing the live proxy when an unload finds no frame.
 */
#include "game/play/decor/DecorTypes.h"

#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "engine/paint/PaintDecal.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/ResourcesManager.h"
#include "game/play/decor/DecalController.h"
#include "game/play/decor/DecalPointer.h"
#include "game/play/decor/DecorPickers.h"
#include "game/play/decor/DecorationData.h"
#include "game/play/decor/DecorationProxy.h"
#include "game/play/decor/DecorationWidget.h"
#include "game/play/decor/StickerController.h"
#include "game/play/decor/StickerDrag.h"
#include "game/play/decor/StickerProxy.h"
#include "game/play/decor/StickerWidget.h"
#include "game/tools/BrushToolTypes.h"

using engine::Behaviour;
using engine::TypeRegistry;

namespace {
// The four picker lists expose the same two fields, so one template registers them all. Since W is
// a template parameter, the call to Base after Register needs the template keyword to parse.
template <class W>
void RegisterList(const char* name) {
    TypeRegistry::Register<W>(name)
        .template Base<Behaviour>()
        .Field("ScrollRect", &W::ScrollRect)
        .Field("ItemPrefab", &W::ItemPrefab);
}
}  // namespace

void RegisterDecorTypes() {
    // Comes before the early return, so it runs on every call, and the tool base types are in
    // place before the types below build on them.
    RegisterToolBaseTypes();
    // StickerProxy is the first type registered below, so finding it means an earlier call has
    // already been through the list. New registrations belong after this check, or a repeated call
    // would register them twice.
    if (TypeRegistry::Find<StickerProxy>()) return;
    TypeRegistry::Register<StickerProxy>("StickerProxy")
        .Base<BaseController>()
        .Field("sizeScale", &StickerProxy::sizeScale)
        .Field("DecalPrefab", &StickerProxy::DecalPrefab)
        .Field("Quad", &StickerProxy::Quad);
    // Registered ahead of StickerWidget and DecorationWidget, which both name it as their base and
    // add only their close operation; the shared frame fields are listed once, here.
    TypeRegistry::Register<EditFrame>("EditFrame")
        .Base<Behaviour>()
        .Field("group", &EditFrame::group)
        .Field("UICamera", &EditFrame::UICamera)
        .Field("dashBox", &EditFrame::dashBox)
        .Field("Handle2", &EditFrame::Handle2)
        .Field("UIDepth", &EditFrame::UIDepth);
    TypeRegistry::Register<FrameHandleRelay>("FrameHandleRelay").Base<Behaviour>();
    TypeRegistry::Register<StickerWidget>("StickerWidget")
        .Base<EditFrame>()
        .Operation("OnBtnClose", &StickerWidget::OnBtnClose);
    TypeRegistry::Register<DecorationProxy>("DecorationProxy")
        .Base<BaseController>()
        .Field("DecalPrefab", &DecorationProxy::DecalPrefab)
        .Field("Quad", &DecorationProxy::Quad);
    TypeRegistry::Register<DecorationWidget>("DecorationWidget")
        .Base<EditFrame>()
        .Operation("OnBtnClose", &DecorationWidget::OnBtnClose);
    TypeRegistry::Register<StickerController>("StickerController")
        .Base<BaseController>()
        .Field("stickerObject", &StickerController::stickerObject)
        .Field("stickerCanvas", &StickerController::stickerCanvas)
        .Field("isFinish", &StickerController::isFinish);
    TypeRegistry::Register<StickerDrag>("StickerDrag")
        .Base<Behaviour>()
        .Field("theTargetObject", &StickerDrag::theTargetObject)
        .Field("stickerController", &StickerDrag::stickerController)
        .Field("drag", &StickerDrag::drag);
    // The names repeat the class names by hand, so renaming a class does not change the name it is
    // registered under.
    RegisterList<StickerTypeWidget>("StickerTypeWidget");
    RegisterList<StickerItemWidget>("StickerItemWidget");
    RegisterList<DecorationTypeWidget>("DecorationTypeWidget");
    RegisterList<DecorationItemWidget>("DecorationItemWidget");
    TypeRegistry::Register<SelectStickerWidget>("SelectStickerWidget")
        .Base<Behaviour>()
        .Field("TypeWidget", &SelectStickerWidget::TypeWidget)
        .Field("ItemWidget", &SelectStickerWidget::ItemWidget);
    TypeRegistry::Register<SelectDecorationWidget>("SelectDecorationWidget")
        .Base<Behaviour>()
        .Field("TypeWidget", &SelectDecorationWidget::TypeWidget)
        .Field("ItemWidget", &SelectDecorationWidget::ItemWidget);
    TypeRegistry::Register<DecalController>("DecalController")
        .Base<Behaviour>()
        .Field("Decal", &DecalController::Decal)
        .Field("Scale", &DecalController::Scale)
        .Field("Order", &DecalController::Order)
        .Field("sizeScale", &DecalController::sizeScale)
        .Field("Quad", &DecalController::Quad);
    TypeRegistry::Register<DecalPointer>("DecalPointer")
        .Base<Behaviour>()
        .Field("group", &DecalPointer::group)
        .Field("UICamera", &DecalPointer::UICamera)
        .Field("Handle2", &DecalPointer::Handle2)
        .Field("minSize", &DecalPointer::minSize)
        .Field("maxSize", &DecalPointer::maxSize);
    TypeRegistry::Register<DecalProxy>("DecalProxy")
        .Base<Behaviour>()
        .Field("Renderer", &DecalProxy::Renderer);
}

namespace {

// Load or unload one frame; a screen without the frame still ends the step's layer on unload, so
// its items are never lost.
template <class Frame, class Proxy>
bool SwitchFrame(bool loaded) {
    // The search includes inactive objects, because a hidden frame must still be found in order to
    // load it.
    auto* w = engine::FindObjectOfType<Frame>(true);
    if (w) {
        if (loaded)
            w->Load();
        else
            w->UnLoad();
        // Finding the frame counts as handled, whichever way it was switched.
        return true;
    }
    // Without a frame, only an unload with a live proxy has work to do. DecorationProxy::Close
    // stores its items and clears Instance, so a second unload finds nothing and returns false. A
    // load without a frame also returns false.
    if (!loaded && Proxy::Instance) {
        Proxy::Instance->Close();
        return true;
    }
    return false;
}

}  // namespace

// Names are compared exactly, and each frame is paired with the proxy that must be closed in its
// absence. For example, "DecorationWidget" with false unloads that frame, or closes
// DecorationProxy if the frame is not in the scene.
bool SetDecorWidgetLoaded(const std::string& widget, bool loaded) {
    if (widget == "StickerWidget") return SwitchFrame<StickerWidget, StickerProxy>(loaded);
    if (widget == "DecorationWidget") return SwitchFrame<DecorationWidget, DecorationProxy>(loaded);
    return false;
}
