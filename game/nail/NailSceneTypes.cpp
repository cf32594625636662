/*
 * Describes the scene's components to the type registry: a name, the base class and, for some, the
 * fields and operations that can be reached by name. One function does it all in a single pass,
 * with the core types first and ModelController next, whose presence marks the pass as done. The
 * names are plain strings beside member pointers, so the compiler checks the pointers but not
 * whether the strings agree with them.
 */
#include "game/nail/NailSceneTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/nail/CameraAdjust.h"
#include "game/nail/CameraAuto.h"
#include "game/nail/CameraControl.h"
#include "game/nail/CaptureManager.h"
#include "game/nail/CharacterProxy.h"
#include "game/nail/ModelController.h"
#include "game/nail/NailDataProxy.h"
#include "game/nail/NieZiProxy.h"

using engine::Behaviour;
using engine::TypeRegistry;

void RegisterNailSceneTypes() {
    // ModelController stands for the whole set. A type added below is covered by this test as long
    // as it is registered in the same pass; if ModelController were registered elsewhere
    // beforehand, none of the others would be.
    if (TypeRegistry::Find<ModelController>()) return;
    // Comes before the registrations below because each of them names `Behaviour` as its base.
    TypeRegistry::RegisterCoreTypes();
    using M = ModelController;
    // The strings repeat the members' exact spelling, including `modelLitteFingerTransform`,
    // `modelFixLitterFingerTransform` and `DoFinishFingerAnimationBakcWards`. Renaming a member
    // makes the compiler ask for a new pointer but leaves the string as it was, so anything that
    // looks the member up by name depends on the string being kept. The anchor getters and the
    // coroutines are not registered; they are reached from C++ only.
    TypeRegistry::Register<ModelController>("ModelController")
        .Base<Behaviour>()
        .Field("mainCanvas", &M::mainCanvas)
        .Field("processController", &M::processController)
        .Field("processControllerFreeMode", &M::processControllerFreeMode)
        .Field("modelObject", &M::modelObject)
        .Field("modelInitTransform", &M::modelInitTransform)
        .Field("modelFingerFinishTransform", &M::modelFingerFinishTransform)
        .Field("modelThumbFinish2Position", &M::modelThumbFinish2Position)
        .Field("modelIndexFingerFinish2Position", &M::modelIndexFingerFinish2Position)
        .Field("modelMiddleFingerFinish2Position", &M::modelMiddleFingerFinish2Position)
        .Field("modelRingFingerFinish2Position", &M::modelRingFingerFinish2Position)
        .Field("modelLittleFingerFinish2Position", &M::modelLittleFingerFinish2Position)
        .Field("modelThumbFingerTransform", &M::modelThumbFingerTransform)
        .Field("modelIndexFingerTransform", &M::modelIndexFingerTransform)
        .Field("modelMiddleFingerTransform", &M::modelMiddleFingerTransform)
        .Field("modelRingFingerTransform", &M::modelRingFingerTransform)
        .Field("modelLitteFingerTransform", &M::modelLitteFingerTransform)
        .Field("modelFixThumbFingerTransform", &M::modelFixThumbFingerTransform)
        .Field("modelFixIndexFingerTransform", &M::modelFixIndexFingerTransform)
        .Field("modelFixMiddleFingerTransform", &M::modelFixMiddleFingerTransform)
        .Field("modelFixRingFingerTransform", &M::modelFixRingFingerTransform)
        .Field("modelFixLitterFingerTransform", &M::modelFixLitterFingerTransform)
        .Field("modelThumbFingerTransformLarge", &M::modelThumbFingerTransformLarge)
        .Field("modelIndexFingerTransformLarge", &M::modelIndexFingerTransformLarge)
        .Field("modelMiddleFingerTransformLarge", &M::modelMiddleFingerTransformLarge)
        .Field("modelRingFingerTransformLarge", &M::modelRingFingerTransformLarge)
        .Field("modelLitteFingerTransformLarge", &M::modelLitteFingerTransformLarge)
        .Field("isFreeMode", &M::isFreeMode)
        .Field("fingerIndex", &M::fingerIndex)
        .Field("handAnimator", &M::handAnimator)
        .Operation("ResetHandMode", &M::ResetHandMode)
        .Operation("ResetFingerIndex", &M::ResetFingerIndex)
        .Operation("JumpFingerPos", &M::JumpFingerPos)
        .Operation("DoOpenHandlAnimation", &M::DoOpenHandlAnimation)
        .Operation("isAmplificationFingerAction", &M::isAmplificationFingerAction)
        .Operation("PositioningFingerAction", &M::PositioningFingerAction)
        .Operation("PositioningFixFingerAction", &M::PositioningFixFingerAction)
        .Operation("DoFinishFingerAnimation", &M::DoFinishFingerAnimation)
        .Operation("DoFinishFingerAnimationBakcWards", &M::DoFinishFingerAnimationBakcWards);

    // Registered with name and base alone, so this registration offers no fields or operations of
    // its own for it.
    TypeRegistry::Register<CameraAdjust>("CameraAdjust").Base<Behaviour>();
    TypeRegistry::Register<CameraAuto>("CameraAuto").Base<Behaviour>();
    TypeRegistry::Register<CameraControl>("CameraControl")
        .Base<Behaviour>()
        .Operation("CameraShake", &CameraControl::CameraShake);
    TypeRegistry::Register<CaptureManager>("CaptureManager").Base<Behaviour>();

    // `&CharacterProxy::Animator` points to a data member that shares its name with the engine's
    // animator class; the string names the member.
    TypeRegistry::Register<CharacterProxy>("CharacterProxy")
        .Base<Behaviour>()
        .Field("Animator", &CharacterProxy::Animator)
        .Field("minShowHandOffset", &CharacterProxy::minShowHandOffset)
        .Field("maxShowHandOffset", &CharacterProxy::maxShowHandOffset)
        .Field("firstShowHandDelay", &CharacterProxy::firstShowHandDelay)
        .Field("isFirstIdle", &CharacterProxy::isFirstIdle)
        .Operation("Walk", &CharacterProxy::Walk)
        .Operation("Idle", &CharacterProxy::Idle)
        .Operation("ShowHand", &CharacterProxy::ShowHand);

    // Load is not among the operations, as it needs a record, a parent and a mesh from its caller.
    TypeRegistry::Register<NailDataProxy>("NailDataProxy")
        .Base<Behaviour>()
        .Field("BaseMap", &NailDataProxy::BaseMap)
        .Field("size", &NailDataProxy::size);

    // The two references are registered, while the camera, the tracked finger and the drag flags
    // are left out: Load and the touch handlers set those at run time. The two operations only
    // flip `m_Enabled` and leave the gesture subscriptions as they are.
    TypeRegistry::Register<NieZiProxy>("NieZiProxy")
        .Base<Behaviour>()
        .Field("DecorationCenter", &NieZiProxy::DecorationCenter)
        .Field("Decal", &NieZiProxy::Decal)
        .Operation("EnableTouch", &NieZiProxy::EnableTouch)
        .Operation("DisableTouch", &NieZiProxy::DisableTouch);
}
