/*
 * Drives the free-mode manicure finger by finger: fix the bare nail, choose a plate, colour it,
 * draw a pattern, decorate. bigStepType holds the large step and currentDrawComponent the tool
 * open inside it; CurrentFingerNextStepAction reads both to pick a Finish method, which ends the
 * tool and leads on to the next step. Strip clicks open a tool through CreateTool and then pass
 * choices to it, and finished tools are parked under objectPool until the finger's closing
 * animation ends. fingerSortIndex is the position in the working order, while currentFingerNumber
 * is the bone index which that order gives.
 */
#include "game/play/freemode/PorcessControllerFreeMode.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Collider.h"
#include "engine/platform/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/nail/ModelController.h"
#include "game/play/decor/DecorationProxy.h"
#include "game/play/decor/StickerProxy.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/process/CanvasScript.h"
#include "game/tools/BaseController.h"
#include "game/tools/BaseMapController.h"
#include "game/tools/GraffitiController.h"
#include "game/tools/HaiMianFreeModeBushTool.h"
#include "game/tools/NailController.h"
#include "game/tools/PaperColorFreeModeController.h"
#include "game/tools/SpongeFreeModeController.h"
#include "game/tools/SpongeFreeModeGradientCtrl.h"
#include "game/tools/SvgShapeBrushTool.h"
#include "game/tools/SvgShapeDrawController.h"

using engine::GameObject;

namespace {

engine::Logger& Log() {
    return engine::Log::Get("PorcessControllerFreeMode");
}
float Now() {
    return engine::Time::realtimeSinceStartup();
}
GameContoller::FreeModeGame& Game() {
    return GameContoller::freeModeGame();
}

// An empty reference and an object without the component both give null, so callers need one test.
// The component must sit on the object itself; children are not searched.
template <class T>
T* Tool(const engine::Ref<GameObject>& go) {
    return go ? go->GetComponent<T>() : nullptr;
}

// Clears the reference as well as the object, so that later tests of the field see the tool or
// plate as gone.
void DestroyObject(engine::Ref<GameObject>& go) {
    if (go) engine::Object::Destroy(go.Get());
    go.Reset();
}

// The process button hub of the manicure scene, or null (logged).
CanvasScript* Hub() {
    CanvasScript* hub = CanvasScript::Existing();
    if (!hub) Log().error("no process button hub (CanvasScript) in the manicure scene");
    return hub;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Start and resume

void PorcessControllerFreeMode::Start() {
    // Registered before the step list is loaded, because a missing list leaves this method early
    // and the singleton must have the controller in that case too.
    ProcessSingleton::Instance().processControllerFreeMode = gameObject();
    ProcessSingleton::Instance().isFreeModel = true;
    ChooseResumePoint();
    if (auto* model = GetModelControllerComponent()) {
        model->isFreeMode = true;
        model->ResetFingerIndex();
    }
    // An empty list is a valid state: StartDrawBaseColorAction and StartDrawPatternAction check
    // the size before indexing and fall back to built-in step types.
    freeModeStepList.clear();
    auto text = ResourcesManager::Load<engine::TextAsset>(kStepListPath);
    if (!text) {
        Log().error("the step list '{}' is missing", kStepListPath);
        return;
    }
    try {
        auto j = nlohmann::json::parse(text->text());
        for (const auto& e : j) freeModeStepList.push_back(e.get<BigStepModel>());
    } catch (const std::exception& e) {
        // One bad entry can throw after earlier ones were added. Steps are found by index, so a
        // partly filled list is dropped whole.
        freeModeStepList.clear();
        Log().error("the step list '{}' cannot be read: {}", kStepListPath, e.what());
    }
}

// Resumes at the first finger, in working order, that has no saved data. If the first two entries
// of fingerSort have data and the third has none, the loop stops at i = 2, giving fingerSortIndex
// 2 and currentFingerNumber fingerSort[2].
void PorcessControllerFreeMode::ChooseResumePoint() {
    isFinishAllFinger = true;
    for (int i = 0; i < 5; ++i) {
        if (!UserData::Instance().GetFingerData(fingerSort[size_t(i)])) {
            isFinishAllFinger = false;
            fingerSortIndex = i;
            currentFingerNumber = fingerSort[size_t(i)];
            return;
        }
    }
    // With all five fingers saved, the index rests on the last slot, which the rest of the class
    // treats as the end of the hand. The finger number is set to 0 directly, not read from
    // fingerSort[4].
    fingerSortIndex = 4;
    currentFingerNumber = 0;
}

// Gives null both for an index outside the list and for an empty slot, so callers must test the
// result.
GameObject* PorcessControllerFreeMode::FingerBone(int32_t finger) const {
    if (finger < 0 || size_t(finger) >= fingerBones.size()) return nullptr;
    return fingerBones[size_t(finger)].Get();
}

ModelController* PorcessControllerFreeMode::GetModelControllerComponent() const {
    return Tool<ModelController>(modelController);
}

// The view may not be open, so the result can be null and each use in this class tests it first.
FreeModeView* PorcessControllerFreeMode::View() const {
    return ViewController::GetView<FreeModeView>("FreeModeView");
}

// Tells whether the current finger skips fixing. The remote list is indexed by position in the
// working order, not by finger number. With a list of {1, 0}, position 1 is off and gives true;
// position 2 lies beyond the list, counts as fixed, and so the result is just Global::SkipCutNail.
bool PorcessControllerFreeMode::FixingOff() const {
    // A slot the remote list does not cover is fixed, as the list's default has every finger.
    const auto& fixed = Global::RemoteConfig().FreeModeIsFixNail;
    const bool slotFixed = fingerSortIndex < 0 || size_t(fingerSortIndex) >= fixed.size() ||
                           fixed[size_t(fingerSortIndex)] != 0;
    return !slotFixed || Global::SkipCutNail;
}

// Does nothing when the scene has no Bg object or it carries no collider.
void PorcessControllerFreeMode::SetBgCollider(bool enabled) {
    if (GameObject* bg = GameObject::Find("Bg"))
        if (auto* c = bg->GetComponent<engine::Collider>()) c->SetEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------
// Analytics

void PorcessControllerFreeMode::LogEvent(const std::string& name, LogEventParams params) {
    // The lambda owns its copies of the name and parameters, so it can run after this call has
    // returned.
    OrvaneMainThreadDispatcher::Instance()->Enqueue(
        [name, params = std::move(params)] { LogGameplayEvent(name, params); }, true);
}

// Sends the event with a running number and stores the next one, until the limit is passed. With
// limit 20 and a stored 20 it sends name + "20" and stores 21; the next call sees 21 > 20 and does
// nothing, so the counter rests at limit + 1. The getter and setter must belong to the same
// counter.
void PorcessControllerFreeMode::NumberedEvent(const std::string& name,
                                              int32_t (UserData::*get)() const,
                                              void (UserData::*set)(int32_t), int32_t limit) {
    UserData& u = UserData::Instance();
    const int32_t n = (u.*get)();
    if (n > limit) return;
    LogEvent(name + std::to_string(n));
    (u.*set)(n + 1);
}

// ---------------------------------------------------------------------------------------------
// Finger start, fixing and plate

void PorcessControllerFreeMode::FinishModelAnimation() {
    // StartFixNailAction returns here on both of its routes, so FingerBegin is logged even when
    // the finger skips fixing.
    StartFixNailAction();
    LogEvent("FingerBegin");
}

// Picks which bare nail the finger shows. The bone's child 0 must be the untrimmed nail and child
// 1 the trimmed one; FinishViewNoThanksBtnAction rebuilds them in that order, and plates are
// attached to the bone later. Reads both currentFingerNumber and, through FixingOff,
// fingerSortIndex, so both must be up to date.
void PorcessControllerFreeMode::UpdateNakedNailObjectAction() {
    GameObject* bone = FingerBone(currentFingerNumber);
    if (!bone || bone->transform()->childCount() < 2) {
        Log().error("finger {} has no bare nails", currentFingerNumber);
        return;
    }
    GameObject* untrimmed = bone->transform()->GetChild(0)->gameObject();
    GameObject* trimmed = bone->transform()->GetChild(1)->gameObject();
    const bool off = FixingOff();
    // Exactly one of the two is visible: a finger that skips fixing starts with the trimmed nail,
    // as no tool will trim it.
    untrimmed->SetActive(!off);
    trimmed->SetActive(off);
    nakedNailObject = off ? trimmed : untrimmed;
}

// Opens the work on a finger. fingerSortIndex must be a valid position in fingerSort, since it is
// used here unchecked. With fixing off, the method goes straight to the plate and positions the
// finger, the same two calls that FinishFixNailAction makes after real fixing.
void PorcessControllerFreeMode::StartFixNailAction() {
    Game().InitFixNail(fingerSort[size_t(fingerSortIndex)]);
    Game().StartFixFingerAction();
    if (FixingOff()) {
        StartSelectNailPlateAction();
        if (auto* m = GetModelControllerComponent()) m->PositioningFingerAction();
        return;
    }
    bigStepType = Big::FreeModeFixNail;
    if (GameObject* go =
            CreateTool("Other/Prefabs/Controller/FixNailController.prefab", fixNailController)) {
        if (auto* nc = go->GetComponent<NailController>()) {
            nc->fingerObject = nakedNailObject;
            nc->processController = gameObject();
        }
        // Activated last: CreateTool hands back an inactive object, so the nail and the controller
        // are set before the tool goes live.
        go->SetActive(true);
    }
    // Only the route with fixing reaches this line; FinishFixNailAction switches the collider off
    // again.
    SetBgCollider(true);
    // The guide appears until the user has passed it, or on each fixing when the remote setting is
    // 1.
    if (!UserData::Instance().HasPassFixFingerGuide() ||
        Global::RemoteConfig().ShowFixFingerGuideRepeat == 1)
        ViewController::ShowView("FixFingerGuide", false);
}

// Ends fixing, opens the plate choice, then closes the guide and logs. The tool has to be read
// before its reference is dropped.
void PorcessControllerFreeMode::FinishFixNailAction() {
    if (auto* nc = Tool<NailController>(fixNailController)) {
        // The tool may have replaced the nail it was given. The new one is adopted here because
        // PlateFlyIn must hide the nail that is really on the finger.
        if (nc->afterNailObject) nakedNailObject = nc->afterNailObject;
        // The parked tool lives on until the finger ends, so its touch handlers have to be removed
        // explicitly.
        nc->DetachTouchHandlers();
    }
    PutObjectToPool(fixNailController.Get());
    fixNailController.Reset();
    StartSelectNailPlateAction();
    if (auto* m = GetModelControllerComponent()) m->PositioningFingerAction();
    // The leading :: is needed: inside this class, plain View names the member function, not the
    // type.
    if (auto* guide = ViewController::GetView<::View>("FixFingerGuide"))
        ViewController::CloseView(guide->gameObject(), 0);
    SetBgCollider(false);
    LogEvent("FinishPolishNail", {{"time", Game().SecondFromStartGameToString(5)}});
    NumberedEvent("FinishPolishNail", &UserData::FinishPolishNailNumber,
                  &UserData::SetFinishPolishNailNumber);
}

// With isSkipSelectNailPlate set, the plate number already stored is used again and colouring
// begins at once. SelectNailPlatePrefabsAction only starts the flight, so the plate is still on
// its way when the colour step opens.
void PorcessControllerFreeMode::StartSelectNailPlateAction() {
    if (isSkipSelectNailPlate) {
        SelectNailPlatePrefabsAction(nailPlateNumber);
        StartDrawBaseColorAction();
        return;
    }
    bigStepType = Big::FreeModeSelectNailPlate;
    ViewController::ShowView("FreeModeView", false);
}

// Can be called repeatedly while the user tries plates: each call removes the previous plate and
// flies in the new one.
void PorcessControllerFreeMode::SelectNailPlatePrefabsAction(int32_t number) {
    // A flight still under way belongs to the plate that is about to be destroyed.
    if (flyIn_.IsRunning()) StopCoroutine(flyIn_);
    // The previous plate hid the bare nail when it landed; the nail is shown again until the new
    // plate arrives.
    if (nakedNailObject) nakedNailObject->SetActive(true);
    DestroyObject(nailPlateObject);
    nailPlateNumber = number;
    nailPlateObject = GetNailPlateAction(nailPlateNumber, currentFingerNumber);
    // When no plate could be made, no flight starts, so the bare nail stays visible and PlateFlyIn
    // does not call ShowNext.
    if (nailPlateObject) flyIn_ = StartCoroutine(PlateFlyIn(nailPlateObject));
}

// Loads a whole set of plates, keeps the one for this finger and attaches it to the bone, still
// inactive. The "00" is a fixed prefix, not padding: plate 7 gives jiapian007 and plate 12 gives
// jiapian0012. Returns null, after logging, when the set, the bone or the finger's plate is
// missing.
GameObject* PorcessControllerFreeMode::GetNailPlateAction(int32_t plateNumber,
                                                          int32_t fingerNumber) {
    const std::string path =
        "Other/Prefabs/jiapian/jiapian00" + std::to_string(plateNumber) + ".prefab";
    auto tpl = ResourcesManager::Load<engine::Template>(path);
    GameObject* bone = FingerBone(fingerNumber);
    if (!tpl || !bone) {
        Log().error("no plate '{}' for finger {}", path, fingerNumber);
        return nullptr;
    }
    GameObject* set =
        engine::InstantiateInactive(tpl, handModel ? handModel->transform() : nullptr);
    // The set is placed at the hand's own origin without turn or scaling, so that each plate in it
    // lies where it belongs on the hand.
    set->transform()->SetLocalPosition({0, 0, 0});
    set->transform()->SetLocalEulerAngles({0, 0, 0});
    set->transform()->SetLocalScale({1, 1, 1});
    set->SetActive(false);
    // FingerBone has already ruled out negative numbers, so only the upper end needs a check.
    if (fingerNumber >= set->transform()->childCount()) {
        Log().error("plate set '{}' has no plate for finger {}", path, fingerNumber);
        engine::Object::DestroyImmediate(set);
        return nullptr;
    }
    GameObject* plate = set->transform()->GetChild(fingerNumber)->gameObject();
    // Passing true keeps the world position: the plate stays where the set placed it and from now
    // on moves with the bone.
    plate->transform()->SetParent(bone->transform(), true);
    plate->SetActive(false);
    // Must follow the change of parent. The chosen plate is no longer a child of the set, so only
    // the unused ones go with it.
    engine::Object::DestroyImmediate(set);
    return plate;
}

// Flies the plate to the nail in a straight line over 0.5 s, starting at an offset of (3, 2.3, 0).
// With the hand at rest, after 0.25 s k is 0.5 and the plate is (1.5, 1.15, 0) from its place. The
// plate must already stand in its final position, as that is read first.
engine::Routine PorcessControllerFreeMode::PlateFlyIn(engine::Ref<GameObject> plate) {
    nailPlateOriginPosition = plate->transform()->position();
    nailPlateRemovePosition = nailPlateOriginPosition + engine::Vector3{3, 2.3f, 0};
    plate->transform()->SetPosition(nailPlateRemovePosition);
    plate->SetActive(true);
    // A path through two points is the straight line between them.
    // The hand may still be turning to the finger: the plate flies to its place on the bone.
    engine::Transform* bone = plate->transform()->parent();
    // The landing point is kept in the bone's own space, so that it can be turned back into a
    // world position each frame.
    const engine::Vector3 local =
        bone ? bone->InverseTransformPoint(nailPlateOriginPosition) : nailPlateOriginPosition;
    const float start = engine::Time::time();
    constexpr float kFlyTime = 0.5f;
    for (;;) {
        const float k = std::min(1.0f, (engine::Time::time() - start) / kFlyTime);
        // Another choice can destroy the plate between two frames, so it is tested after each wait
        // and before it is used.
        if (!plate) co_return;
        // Only the landing end follows the bone; the starting point stays fixed in the world. As k
        // grows the landing point gains weight, so the plate still arrives on the nail when the
        // hand has turned meanwhile.
        if (bone) nailPlateOriginPosition = bone->TransformPoint(local);
        plate->transform()->SetPosition(nailPlateRemovePosition +
                                        (nailPlateOriginPosition - nailPlateRemovePosition) * k);
        // Tested after the position is set, so the frame with k = 1 still puts the plate in place
        // before the loop ends.
        if (k >= 1.0f) break;
        co_await engine::NextFrame();
    }
    // Hidden only on arrival; hiding it earlier would leave the finger without a nail during the
    // flight.
    if (nakedNailObject) nakedNailObject->SetActive(false);
    if (auto* r = plate->GetComponentInChildren<engine::MeshRenderer>(true))
        if (auto m = r->material()) m->SetInt("_ZTest", 2);
    // The way to the next step is offered only once the plate has landed.
    if (auto* v = View()) v->ShowNext();
}

// ---------------------------------------------------------------------------------------------
// Game-next dispatch and the steps

void PorcessControllerFreeMode::CurrentFingerNextStepAction() {
    // Maps the single next button to the method that ends the current step. In the colour and
    // pattern steps the open tool decides, and with no tool open the press does nothing. The
    // decoration step does not look at the tool, so it can be finished without placing anything.
    switch (bigStepType) {
        case Big::FreeModeFixNail:
            return FinishFixNailAction();
        case Big::FreeModeSelectNailPlate:
            return FinishSelectNailPlateAction();
        case Big::FreeModeDrawBaseColor:
            if (currentDrawComponent == Sub::FreeModeBaseMap) return FinishBaseMapAction();
            if (currentDrawComponent == Sub::FreeModeSponge) return FinishSpongePaintingAction();
            return;
        case Big::FreeModeDrawPattern:
            // Paper masks end in two stages: this call asks the tool to finish, and the step
            // itself ends in FinishPaperDrawColorPaintingAction.
            if (currentDrawComponent == Sub::FreeModePaperMask)
                return ManualFinishPaperDrawColorAction();
            if (currentDrawComponent == Sub::FreeModeSvgShape)
                return FinishSvgShapePaintingAction();
            if (currentDrawComponent == Sub::FreeModeGraffiti) return FinishGraffitiPaintAction();
            if (currentDrawComponent == Sub::FreeModeSticker) return FinishStickersAction();
            return;
        case Big::FreeModeDrawDecoration:
            return FinishDecorationsAction();
        default:
            return;
    }
}

void PorcessControllerFreeMode::FinishSelectNailPlateAction() {
    if (selectNailPlateView) selectNailPlateView->SetActive(false);
    StartDrawBaseColorAction();
}

// Entry 2 of the step list describes colouring, entry 3 the pattern and entry 4 the decorations,
// so the order in the list file matters. bigStepType is taken from the entry, and with it the
// branch that the next button will take.
void PorcessControllerFreeMode::StartDrawBaseColorAction() {
    if (freeModeStepList.size() > 2) {
        bigStepType = freeModeStepList[2].stepType;
        if (CanvasScript* hub = Hub()) hub->ShowScrollViewWithBigStepModel(freeModeStepList[2]);
    } else {
        bigStepType = Big::FreeModeDrawBaseColor;
    }
    // Read by FinishDrawBaseColorAction to report how long colouring took.
    startBaseColorTime = Now();
}

void PorcessControllerFreeMode::FinishBaseMapAction() {
    if (auto* bm = Tool<BaseMapController>(baseMapController)) bm->FinishBaseMapAction();
    // The tool is parked but its reference is kept, so that BackToLastStepSelectPlate can still
    // reach it and remove the colours.
    PutObjectToPool(baseMapController.Get());
    Game().FinishChooseBaseMap();
    FinishDrawBaseColorAction();
}

// Follows the base map's path, with one addition: the view is moved to the pattern choice after
// the shared finish has switched the step.
void PorcessControllerFreeMode::FinishSpongePaintingAction() {
    if (auto* sp = Tool<SpongeFreeModeController>(spongeController)) sp->DetachTouchHandlers();
    PutObjectToPool(spongeController.Get());
    Game().FinishSponge();
    FinishDrawBaseColorAction();
    if (auto* v = View()) v->StepToChoosePatternType();
}

// Shared end of the base map and the sponge, called after the tool is parked.
void PorcessControllerFreeMode::FinishDrawBaseColorAction() {
    Log().info("完成底图");
    // Must be cleared: strip clicks are routed by this value, and a leftover one would send the
    // next click to the old tool instead of opening a new one.
    currentDrawComponent = Sub::None;
    // Has to come before StartDrawPatternAction, which fills and shows the same strip for the
    // pattern step.
    if (CanvasScript* hub = Hub()) hub->HideBottomScrollView();
    StartDrawPatternAction();
    LogEvent("FinishColoring",
             {{"time", Game().SecondFromStartGameToString(startBaseColorTime, 5)}});
    NumberedEvent("FinishColoring", &UserData::FinishColorNumber, &UserData::SetFinishColorNumber);
}

// Starts no timer of its own; the mask, shape and graffiti tools each note their start time when
// they are opened.
void PorcessControllerFreeMode::StartDrawPatternAction() {
    if (freeModeStepList.size() > 3) {
        bigStepType = freeModeStepList[3].stepType;
        if (CanvasScript* hub = Hub()) hub->ShowScrollViewWithBigStepModel(freeModeStepList[3]);
    } else {
        bigStepType = Big::FreeModeDrawPattern;
    }
}

void PorcessControllerFreeMode::ManualFinishPaperDrawColorAction() {
    if (auto* pc = Tool<PaperColorFreeModeController>(paperColorController))
        pc->FinishPaperDrawAction();
}

void PorcessControllerFreeMode::FinishPaperDrawColorPaintingAction() {
    auto* pc = Tool<PaperColorFreeModeController>(paperColorController);
    if (!pc) {
        // The graffiti brush's delayed finish reports here too; without a paper tool it is not
        // ours.
        Log().info("paper-mask finish without a paper-mask tool; ignored");
        return;
    }
    pc->DetachTouchHandlers();
    PutObjectToPool(paperColorController.Get());
    Game().FinishMask();
    FinishDrawPatternAction();
    LogEvent("FinishMask", {{"time", Game().SecondFromStartGameToString(startPaperMaskTime, 5)}});
}

// The reported time runs from the click that opened the tool, so the time spent choosing a shape
// counts too.
void PorcessControllerFreeMode::FinishSvgShapePaintingAction() {
    if (auto* svg = Tool<SvgShapeDrawController>(svgShapeDrawController))
        svg->DetachTouchHandlers();
    PutObjectToPool(svgShapeDrawController.Get());
    Game().FinishSvgShape();
    FinishDrawPatternAction();
    LogEvent("FinishSvg", {{"time", Game().SecondFromStartGameToString(startSvgShapeTime, 5)}});
}

// Reports the drawing, parks the tool and leaves the rest of the finish to FinishGraffitiLater.
// Without a tool the event is still sent, with count 0 and revoke_num 0.
void PorcessControllerFreeMode::FinishGraffitiPaintAction() {
    auto* gc = Tool<GraffitiController>(graffitiController);
    std::set<std::string> names;
    int revoke = 0;
    if (gc) {
        gc->DetachTouchHandlers();
        // Counts different graffiti, not stamps: the set drops repeats, so heart, star, heart
        // gives 2.
        for (const auto& stamp : gc->everyTouchList)
            for (const auto& [k, v] : stamp)
                if (k == "graffiti_name") names.insert(v);
        revoke = gc->revoke_num;
    }
    LogEvent("FinishGraffitis", {{"time", Game().SecondFromStartGameToString(startGraffitiTime, 5)},
                                 {"count", std::to_string(names.size())},
                                 {"revoke_num", std::to_string(revoke)}});
    PutObjectToPool(graffitiController.Get());
    // Undoes the enlargement switched on when the graffiti tool was opened.
    if (auto* m = GetModelControllerComponent()) m->isAmplificationFingerAction(false);
    StartCoroutine(FinishGraffitiLater());
    if (auto* g = ViewController::GetView<::View>("GraffitiGesture"))
        ViewController::CloseView(g->gameObject(), 0);
}

// Second half of the graffiti finish. Until the 0.31 s have passed, bigStepType and
// currentDrawComponent keep their values; FinishDrawPatternAction then clears the tool and moves
// on to decorations.
engine::Routine PorcessControllerFreeMode::FinishGraffitiLater() {
    co_await engine::WaitForSeconds(0.31f);
    Game().FinishGraffiti();
    FinishDrawPatternAction();
}

void PorcessControllerFreeMode::FinishStickersAction() {
    if (stickersController) PutObjectToPool(stickersController.Get());
    FinishDrawPatternAction();
}

// Shared end of the pattern tools. The decoration step is set directly, not read from the step
// list; its strip is filled only when the first decoration is clicked.
void PorcessControllerFreeMode::FinishDrawPatternAction() {
    Log().info("完成画图案");
    currentDrawComponent = Sub::None;
    if (CanvasScript* hub = Hub()) hub->HideBottomScrollView();
    NumberedEvent("FinishPattern", &UserData::FinishPatternNumber,
                  &UserData::SetFinishPatternNumber);
    bigStepType = Big::FreeModeDrawDecoration;
    if (auto* v = View()) v->StepToDecoration();
}

// Records the finished finger and then closes it. The record must come first, because
// FinishCurrentFingerAction hides the plate.
void PorcessControllerFreeMode::FinishDecorationsAction() {
    Log().info("完成装饰物");
    currentDrawComponent = Sub::None;
    if (CanvasScript* hub = Hub()) hub->HideBottomScrollView();
    // The other fingers are switched off just for the record, so that it is made with the current
    // one alone, and are switched on again right after it.
    for (size_t f = 0; f < fingerBones.size(); ++f)
        if (fingerBones[f] && int(f) != currentFingerNumber) fingerBones[f]->SetActive(false);
    Game().RecordFingeTex(currentFingerNumber);
    for (auto& b : fingerBones)
        if (b) b->SetActive(true);
    FinishCurrentFingerAction();
    NumberedEvent("FinishDecors", &UserData::FinishDecorsNumber, &UserData::SetFinishDecorsNumber);
}

void PorcessControllerFreeMode::FinishCurrentFingerAction() {
    Game().FinishCurrentFinger();
    if (nailPlateObject) nailPlateObject->SetActive(false);
    if (auto* m = GetModelControllerComponent()) m->DoFinishFingerAnimation();
}

// Follows the finger's closing animation: destroys the parked tools, then offers the next finger
// or, after the last one, the screenshot.
void PorcessControllerFreeMode::FinishCurrentFingerAnimationAction() {
    if (objectPool) {
        engine::Transform* pool = objectPool->transform();
        while (pool->childCount() > 0) {
            GameObject* child = pool->GetChild(0)->gameObject();
            // Detaching is what lowers childCount, so the loop ends even if Destroy does not
            // remove the object at once.
            child->transform()->SetParent(nullptr);
            engine::Object::Destroy(child);
        }
    }
    // Position 4 is the last of the five, whichever finger fingerSort puts there.
    if (fingerSortIndex == 4) {
        Log().info("手指全部完成");
        FreeModeView* v = View();
        // After the last finger the view may be closed. It is then opened and looked up again, and
        // the second lookup is tested too, since it can still give null.
        if (!v) {
            ViewController::ShowView("FreeModeView", false, ViewData{std::any(false)});
            v = View();
            if (v) v->Step = FreeModeView::FreeModeStep::下一个手指;
        }
        if (v) v->ShowScreenShotBtn();
    } else if (auto* v = View()) {
        v->Step = FreeModeView::FreeModeStep::下一个手指;
        v->ShowNextFingerBtn(currentFingerNumber + 1);
    }
    LogEvent("FingerComplete", {{"time", Game().EndFixFingerTimeString(15)},
                                {"finger", std::to_string(currentFingerNumber)}});
    NumberedEvent("FingerComplete", &UserData::FingerCompleteNumber,
                  &UserData::SetFingerCompleteNumber, 20);
}

// Moves to the next finger in working order. At position 4 the increment gives 5, which is put
// back to 4, and the method returns with the finger unchanged.
void PorcessControllerFreeMode::StartNextFingerAction() {
    ++fingerSortIndex;
    if (fingerSortIndex >= int(fingerBones.size()) || fingerSortIndex >= 5) {
        fingerSortIndex = std::min<int32_t>(fingerSortIndex, 4);
        return;
    }
    // Only the reference is dropped. The finished plate stays on its bone, and the next plate
    // choice, which destroys whatever this field holds, cannot remove it.
    nailPlateObject.Reset();
    currentFingerNumber = fingerSort[size_t(fingerSortIndex)];
    // Runs after both the position and the finger number have changed, because it reads the two of
    // them.
    UpdateNakedNailObjectAction();
    if (auto* m = GetModelControllerComponent()) m->DoFinishFingerAnimationBakcWards();
}

// Hides a finished tool and parks it; null is ignored, and without objectPool the object is only
// hidden. CreateTool makes a new object each time, so parked ones are not reused but wait to be
// destroyed when the finger ends.
void PorcessControllerFreeMode::PutObjectToPool(GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    if (objectPool) obj->transform()->SetParent(objectPool->transform(), true);
}

// ---------------------------------------------------------------------------------------------
// Tools

GameObject* PorcessControllerFreeMode::CreateTool(const char* path, ObjectRef& field) {
    // Returns the new tool still inactive, so the caller can finish setting it up and must
    // activate it.
    auto tpl = ResourcesManager::Load<engine::Template>(path);
    if (!tpl) {
        Log().error("tool template '{}' is missing", path);
        // Without this the field would still hold an earlier tool, and the user's choices would go
        // to that one. With an empty field the Select methods do nothing.
        field.Reset();
        return nullptr;
    }
    GameObject* go = engine::InstantiateInactive(tpl);
    if (auto* bc = go->GetComponent<BaseController>()) {
        // Set once at creation: the tool works on the plate that is current now, so the plate has
        // to be chosen before a tool is opened.
        bc->nailPlateObject = nailPlateObject;
        bc->processController = gameObject();
        bc->nailPlateNum = nailPlateNumber;
    }
    field = go;
    return go;
}

// The first click in a step opens the tool named by the model and then applies the clicked item.
// While a tool is open, clicks are routed by currentDrawComponent alone and the model's type is
// ignored, so switching tools needs a Finish or back step that resets it to None.
void PorcessControllerFreeMode::BottomScrollViewClickWithSubSubStepModel(const SubStepModel& model,
                                                                         const std::string& name) {
    switch (currentDrawComponent) {
        case Sub::None: {
            if (model.subStepType == Sub::None) return;
            // Set before the tool is created; the sponge case below relies on it when it calls
            // this method again.
            currentDrawComponent = model.subStepType;
            switch (model.subStepType) {
                case Sub::FreeModeBaseMap:
                    if (GameObject* go = CreateTool(
                            "Other/Prefabs/Controller/BaseMapController.prefab", baseMapController))
                        go->SetActive(true);
                    return SelectBaseMapViewAction(model.subStepName, name);
                case Sub::FreeModeSponge:
                    if (GameObject* go =
                            CreateTool("Other/Prefabs/Controller/SpongeFreeModeController.prefab",
                                       spongeController)) {
                        if (auto* sp = go->GetComponent<SpongeFreeModeController>()) {
                            sp->spongeNextButton = spongeNextButton;
                            sp->handObject = handModel;
                        }
                        go->SetActive(true);
                        if (auto* brush = go->GetComponentInChildren<HaiMianFreeModeBushTool>(true))
                            brush->Hide();
                    }
                    // Applies the clicked layout by a second pass. currentDrawComponent is now the
                    // sponge, so that pass lands in the sponge case further down and cannot come
                    // back here.
                    return BottomScrollViewClickWithSubSubStepModel(model, name);
                case Sub::FreeModePaperMask:
                    startPaperMaskTime = Now();
                    if (GameObject* go =
                            CreateTool("Other/Prefabs/Controller/PaperColorController.prefab",
                                       paperColorController)) {
                        if (auto* pc = go->GetComponent<PaperColorFreeModeController>())
                            pc->SetEnabled(true);
                        go->SetActive(true);
                    }
                    return SelectPaperMaskImageName(name);
                case Sub::FreeModeSvgShape:
                    startSvgShapeTime = Now();
                    if (GameObject* go =
                            CreateTool("Other/Prefabs/Controller/SvgShapeDrawController.prefab",
                                       svgShapeDrawController)) {
                        go->SetActive(true);
                        if (auto* brush = go->GetComponentInChildren<SvgShapeBrushTool>(true))
                            brush->Hide();
                    }
                    return SelectSvgShapeWithName(name);
                case Sub::FreeModeGraffiti:
                    // The finger stays enlarged while graffiti is drawn; FinishGraffitiPaintAction
                    // turns this off.
                    if (auto* m = GetModelControllerComponent())
                        m->isAmplificationFingerAction(true);
                    startGraffitiTime = Now();
                    if (GameObject* go =
                            CreateTool("Other/Prefabs/Controller/GraffitiController.prefab",
                                       graffitiController)) {
                        if (auto* gc = go->GetComponent<GraffitiController>()) gc->SetEnabled(true);
                        go->SetActive(true);
                        if (auto* v = View(); v && Global::RemoteConfig().showGraffitiSlider)
                            v->ShowSlider();
                    }
                    return SelectGraffitiName(name);
                case Sub::FreeModeSticker:
                    SetBgCollider(false);
                    if (GameObject* go =
                            CreateTool("Prefab/Object/StickerProxy.prefab", stickerProxy))
                        go->SetActive(true);
                    if (auto* v = View()) v->LoadStickerWidget();
                    return SelectStickerName(name);
                case Sub::FreeModeDecorations:
                    // FinishDrawPatternAction hid the strip and did not refill it, so the
                    // decoration entry is shown here, provided the list has a fifth one.
                    if (CanvasScript* hub = Hub(); hub && freeModeStepList.size() > 4)
                        hub->ShowScrollViewWithBigStepModel(freeModeStepList[4]);
                    SetBgCollider(false);
                    if (GameObject* go =
                            CreateTool("Prefab/Object/DecorationProxy.prefab", decorationProxy))
                        go->SetActive(true);
                    if (auto* v = View()) v->LoadDecorationWidget();
                    return SelectDecorationName(name);
                default:
                    return;
            }
        }
        case Sub::FreeModeSponge:
            // The item name carries both direction and number of parts: "vertical_spongePart3"
            // becomes (true, 3). Other names leave the sponge as it is.
            if (name == "vertical_spongePart3") return SelectSpongePartCount(true, 3);
            if (name == "vertical_spongePart2") return SelectSpongePartCount(true, 2);
            if (name == "horizontal_spongePart3") return SelectSpongePartCount(false, 3);
            if (name == "horizontal_spongePart2") return SelectSpongePartCount(false, 2);
            return;
        case Sub::FreeModeBaseMap:
            return SelectBaseMapViewAction(model.subStepName, name);
        case Sub::FreeModePaperMask:
            return SelectPaperMaskImageName(name);
        case Sub::FreeModeSvgShape:
            return SelectSvgShapeWithName(name);
        case Sub::FreeModeGraffiti:
            return SelectGraffitiName(name);
        case Sub::FreeModeSticker:
            return SelectStickerName(name);
        case Sub::FreeModeDecorations:
            return SelectDecorationName(name);
        default:
            return;
    }
}

// Handles colour choices. An open tool takes precedence over the model's type, which is used only
// when none is open. No tool is created here: the colour goes to the one already held in the
// field. Kinds other than sponge, paper mask and shape take no colour.
void PorcessControllerFreeMode::BottomScrollViewClickWithSubThreeStepModel(
    const SubStepModel& model, engine::Color color) {
    Sub kind = currentDrawComponent;
    if (kind == Sub::None) {
        kind = model.subStepType;
        if (kind == Sub::None) return;
    }
    currentDrawComponent = kind;
    if (kind == Sub::FreeModeSponge) return SelectSpongeColor(color);
    if (kind == Sub::FreeModePaperMask) return SelectPaperMaskBrushColor(color);
    if (kind == Sub::FreeModeSvgShape) return SelectSvgBrushColor(color);
}

void PorcessControllerFreeMode::BottomScrollViewClickWithSubStepModel(const SubStepModel&) {
    Log().info("name = {}", gameObject()->name);
}

void PorcessControllerFreeMode::SelectBaseMapViewAction(const std::string& typeName,
                                                        const std::string& name) {
    if (auto* t = Tool<BaseMapController>(baseMapController)) t->DrawColorWithName(typeName, name);
}
void PorcessControllerFreeMode::SelectSpongePartCount(bool isVertical, int partCount) {
    if (auto* t = Tool<SpongeFreeModeController>(spongeController))
        t->UpdateSpongePartCount(isVertical, partCount);
}
void PorcessControllerFreeMode::SelectSpongeColor(engine::Color color) {
    if (!spongeController) return;
    // Activated before the colour is passed on, so that the tool is live when it receives it.
    spongeController->SetActive(true);
    if (auto* t = Tool<SpongeFreeModeController>(spongeController))
        t->UpdateSpongeSelectColor(color);
}
// Goes through the sponge tool to its gradient control; if either is absent, nothing happens.
void PorcessControllerFreeMode::SponeDoDrawColorStep() {
    auto* t = Tool<SpongeFreeModeController>(spongeController);
    auto* g = t ? Tool<SpongeFreeModeGradientCtrl>(t->spongeGradientCtrl) : nullptr;
    if (g) g->SpongeNextAction();
}
void PorcessControllerFreeMode::SelectSvgShapeWithName(const std::string& name) {
    if (auto* t = Tool<SvgShapeDrawController>(svgShapeDrawController))
        t->SelectSvgWithSvgName(name);
}
void PorcessControllerFreeMode::SvgShapeNextZoneAction() {
    if (auto* t = Tool<SvgShapeDrawController>(svgShapeDrawController)) t->NextZoneAction();
}
void PorcessControllerFreeMode::SelectSvgBrushColor(engine::Color color) {
    if (auto* t = Tool<SvgShapeDrawController>(svgShapeDrawController))
        t->UpdateBrushSphereColor(color);
}
void PorcessControllerFreeMode::SelectPaperMaskImageName(const std::string& name) {
    if (auto* t = Tool<PaperColorFreeModeController>(paperColorController))
        t->UpdatePaperMaskImage(name);
}
void PorcessControllerFreeMode::SelectPaperMaskBrushColor(engine::Color color) {
    if (auto* t = Tool<PaperColorFreeModeController>(paperColorController))
        t->UpdateBrushColor(color);
}
void PorcessControllerFreeMode::SelectGraffitiName(const std::string& name) {
    if (auto* t = Tool<GraffitiController>(graffitiController)) t->SelectDrawGraffitiName(name);
}
void PorcessControllerFreeMode::SetGraffitiRadiusValue(float value) {
    if (auto* t = Tool<GraffitiController>(graffitiController)) t->SetDecalRadiusAndInterval(value);
}
void PorcessControllerFreeMode::GraffitiUndoAction() {
    if (auto* t = Tool<GraffitiController>(graffitiController)) t->GraffitiUndoAction();
}
void PorcessControllerFreeMode::SelectStickerName(const std::string& name) {
    if (auto* p = stickerProxy ? stickerProxy->GetComponent<StickerProxy>() : nullptr)
        p->ChangeTex(name);
}
void PorcessControllerFreeMode::SelectDecorationName(const std::string& name) {
    if (auto* p = decorationProxy ? decorationProxy->GetComponent<DecorationProxy>() : nullptr)
        p->ChangeTex(name);
}

// ---------------------------------------------------------------------------------------------
// Back steps and reset

void PorcessControllerFreeMode::BackToLastStepSelectPlate() {
    // Takes back the colour step. Finished tools can be undone as well, because their Finish
    // methods keep the references. The drawing is removed through the tool, so that call must come
    // before the tool is destroyed.
    if (auto* t = Tool<BaseMapController>(baseMapController)) {
        t->DestoryDrawColors();
        DestroyObject(baseMapController);
        currentDrawComponent = Sub::None;
    }
    if (auto* t = Tool<SpongeFreeModeController>(spongeController)) {
        t->DestoryDrawColors();
        DestroyObject(spongeController);
        currentDrawComponent = Sub::None;
        // Gesture input is turned on again here, whatever state the sponge tool left it in.
        engine::Gestures::SetEnabled(true);
    }
}

void PorcessControllerFreeMode::BackToLastStepForBaseMap() {
    // Takes back the pattern or decoration. Each field is tested by itself, not through
    // currentDrawComponent, which is already None once a tool has been finished.
    if (auto* t = Tool<PaperColorFreeModeController>(paperColorController)) {
        t->DestoryDrawColors();
        DestroyObject(paperColorController);
        currentDrawComponent = Sub::None;
    }
    if (auto* t = Tool<SvgShapeDrawController>(svgShapeDrawController)) {
        t->DestoryDrawColors();
        DestroyObject(svgShapeDrawController);
        currentDrawComponent = Sub::None;
    }
    if (auto* t = Tool<GraffitiController>(graffitiController)) {
        t->DestoryDrawColors();
        DestroyObject(graffitiController);
        currentDrawComponent = Sub::None;
    }
    if (stickerProxy) {
        DestroyObject(stickerProxy);
        currentDrawComponent = Sub::None;
    }
    if (decorationProxy) {
        // Finishing the pattern had moved the step on to decorations, so removing the decoration
        // sets it back to the pattern.
        bigStepType = Big::FreeModeDrawPattern;
        DestroyObject(decorationProxy);
        currentDrawComponent = Sub::None;
    }
}

// Puts the hand back to bare nails and starts again at the first finger: each bone loses its
// children, plates included, and gets two new nail models.
void PorcessControllerFreeMode::FinishViewNoThanksBtnAction() {
    // The bare-nail models are the generated meshes of the hand.
    struct Model {
        const char* name;
        const char* path;
    };
    // The order matters: the models become children 0 and 1 of the bone, which
    // UpdateNakedNailObjectAction takes as untrimmed and trimmed.
    const Model models[] = {{"luojiadanmian", "Other/luojiadanmian.mesh.json"},
                            {"luojiaxiujian", "Other/LuoJiaXiuJian/luojiaxiujian.mesh.json"}};
    auto material = ResourcesManager::Load<engine::Material>("Other/NakedNail.mat");
    for (auto& boneRef : fingerBones) {
        GameObject* bone = boneRef.Get();
        if (!bone) continue;
        engine::Transform* bt = bone->transform();
        engine::Vector3 p{0, 0, 0}, e{0, 0, 0}, s{1, 1, 1};
        // The pose is read before the children are removed, and both new nails take it. A bone
        // without children gives position and rotation 0 and scale 1.
        if (bt->childCount() > 0) {
            engine::Transform* first = bt->GetChild(0);
            p = first->localPosition();
            e = first->localEulerAngles();
            s = first->localScale();
        }
        while (bt->childCount() > 0) {
            GameObject* c = bt->GetChild(0)->gameObject();
            // Detaching ends the loop and also empties the bone at once, so that the new nails get
            // the indexes 0 and 1.
            c->transform()->SetParent(nullptr);
            engine::Object::Destroy(c);
        }
        for (const Model& m : models) {
            GameObject* nail = GameObject::Create(m.name, bt);
            nail->transform()->SetLocalPosition(p);
            nail->transform()->SetLocalEulerAngles(e);
            nail->transform()->SetLocalScale(s);
            auto mesh = ResourcesManager::Load<engine::Mesh>(m.path);
            // A missing mesh is only logged. The nail object is still added, which keeps the child
            // indexes right.
            if (!mesh) Log().error("bare-nail model '{}' is missing", m.path);
            nail->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
            auto* r = nail->AddComponent<engine::MeshRenderer>();
            // Each nail gets its own copy of the material, so that changing one nail's material
            // leaves the others alone.
            if (material) r->SetSharedMaterial(std::make_shared<engine::Material>(*material));
        }
    }
    // The restart goes to the first position directly and does not ask UserData which fingers are
    // finished, as ChooseResumePoint would.
    fingerSortIndex = 0;
    isFinishAllFinger = false;
    currentFingerNumber = fingerSort[0];
    if (auto* m = GetModelControllerComponent()) {
        m->ResetFingerIndex();
        m->ResetHandMode();
    }
    Game().Close();
}
