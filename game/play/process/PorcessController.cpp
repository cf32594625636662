/*
 * Plays a ready-made nail design finger by finger: plate, base colour, at most one pattern, then
 * decorations. BeginGuidedGame starts with a design handed in, while FinishModelAnimation reads
 * one from a product file and puts filing first. bigStepType and currentDrawComponent hold the
 * player's place; Next is dispatched on them, and several end reports are checked against them.
 * Tools such as the sponge are made from templates, bound to the current plate and parked in the
 * pool when their step ends. The pool is emptied once the finger is finished.
 */
#include "game/play/process/PorcessController.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/ColorUtil.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/View.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/nail/ModelController.h"
#include "game/nail/NieZiProxy.h"
#include "game/play/decor/StickerProxy.h"
#include "game/play/freemode/FreeModeView.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/GameContoller.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/process/CanvasScript.h"
#include "game/tools/BaseMapController.h"
#include "game/tools/GraffitiController.h"
#include "game/tools/HaiMianFreeModeBushTool.h"
#include "game/tools/NailController.h"
#include "game/tools/PaperColorFreeModeController.h"
#include "game/tools/SpongeFreeModeController.h"
#include "game/tools/SpongeFreeModeGradientCtrl.h"
#include "game/tools/SvgShapeBrushTool.h"
#include "game/tools/SvgShapeDrawController.h"
#include "state/Global.h"

using namespace engine;

namespace {

Logger& log() {
    return Log::Get("PorcessController");
}

constexpr const char* kFreeModeView = "FreeModeView";
constexpr const char* kFixFingerGuide = "FixFingerGuide";
constexpr const char* kFinishView = "FreeModeFinishView";

// Callers take null to mean that the free-design screen is not open, and then go on without it.
FreeModeView* OpenFreeModeView() {
    return ViewController::GetView<FreeModeView>(kFreeModeView);
}

// Gives one null for two cases, no object and no such component. It logs nothing; a caller that
// needs a message writes its own.
template <class T>
T* ComponentOf(const Ref<GameObject>& obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- helpers

bool PorcessController::ReadProduct(const std::string& text, GameData::ProductData& out,
                                    PatternFields& fields) {
    if (!GameData::ParseProductData(text, out)) return false;
    // The text is parsed a second time because the flags ask whether a key was given, which the
    // filled struct cannot tell. With false as the third argument the library returns a discarded
    // value instead of throwing.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // A null value counts as absent, an empty list as present: "SvgShapeColors": [] sets the flag
    // here, while FieldsOf gives false for the same data. contains() must come first, since
    // operator[] on a const object requires the key to exist.
    auto present = [&](const char* key) { return j.contains(key) && !j[key].is_null(); };
    fields.paperMask = present("PaperMaskName");
    fields.svgShapeName = present("SvgShapeName");
    fields.svgShapeColors = present("SvgShapeColors");
    fields.stickers = present("ProductStickers");
    return true;
}

// Serves designs that arrive as a filled struct, with no text to look into. The values are
// positional, so they must stay in the order in which PatternFields declares its members.
PorcessController::PatternFields PorcessController::FieldsOf(const GameData::ProductData& d) {
    return {!d.PaperMaskName.empty(), !d.SvgShapeName.empty(), !d.SvgShapeColors.empty(),
            !d.ProductStickers.empty()};
}

// Turns the seconds since start into a bucket number counted from 1, each bucket k + 1 whole
// seconds wide. With k = 5, 4.2 s rounds up to 5 and gives 5 / 6 + 1 = 1, while 5.2 s rounds up to
// 6 and gives 2. The clamp to zero absorbs a float start that rounds to slightly after the double
// clock.
std::string PorcessController::Bucket(float start, int k) {
    const double elapsed = std::max(0.0, Time::realtimeSinceStartupAsDouble() - double(start));
    const long long secs = static_cast<long long>(std::ceil(elapsed));
    return std::to_string(secs / (k + 1) + 1);
}

// The lambda runs after this method has returned, so it owns its data: the name is copied and the
// parameters are moved in.
void PorcessController::PostEvent(const std::string& name, LogEventParams params) {
    OrvaneMainThreadDispatcher::Instance()->Enqueue(
        std::function<void()>(
            [name, params = std::move(params)] { LogGameplayEvent(name, params); }),
        true);
}

// Counts a milestone up to its fifth time; the member pointers let one method serve several
// counters. A stored 1 posts the name with "1" added and stores 2. Posting 5 stores 6, and from
// then on the method returns early.
void PorcessController::PostNumbered(const std::string& name, int32_t (UserData::*get)() const,
                                     void (UserData::*set)(int32_t)) {
    UserData& user = UserData::Instance();
    const int32_t n = (user.*get)();
    if (n > 5) return;
    PostEvent(name + std::to_string(n));
    (user.*set)(n + 1);
}

// Returns the tool still inactive, so the caller can set the tool's own fields before switching it
// on. Null means that the template was missing or made nothing; that is already logged, and
// callers must still store or test the null.
GameObject* PorcessController::MakeTool(const char* path, bool setPlateNum) {
    auto tpl = ResourcesManager::Load<Template>(path);
    if (!tpl) {
        log().error("tool template \"{}\" is missing", path);
        return nullptr;
    }
    GameObject* obj = InstantiateInactive(tpl);
    if (!obj) {
        log().error("tool template \"{}\" made nothing", path);
        return nullptr;
    }
    if (auto* base = obj->GetComponent<BaseController>()) {
        base->nailPlateObject = nailPlateObject;
        base->processController = gameObject();
        // The filing step passes false, which leaves the plate number as the template has it.
        if (setPlateNum) base->nailPlateNum = nailPlateNumber;
    }
    return obj;
}

// Takes an index into fingerBones, that is a value out of fingerSort and not fingerSortIndex
// itself. A bad index and an empty slot are both logged and give null.
GameObject* PorcessController::FingerBone(int finger) const {
    if (finger < 0 || finger >= int(fingerBones.size()) || !fingerBones[size_t(finger)]) {
        log().error("no bone for finger {}", finger);
        return nullptr;
    }
    return fingerBones[size_t(finger)].Get();
}

ModelController* PorcessController::Hand() const {
    return ComponentOf<ModelController>(modelController);
}

CanvasScript* PorcessController::Canvas() const {
    return ComponentOf<CanvasScript>(mainCanvas);
}

void PorcessController::HideBottomScrollView() const {
    if (auto* c = Canvas()) c->HideBottomScrollView();
}

// Switched on while the nail is being filed, and off when filing ends or the sticker step begins.
// A scene without "Bg" is passed over silently.
void PorcessController::SetBgCollider(bool on) const {
    GameObject* bg = GameObject::Find("Bg");
    if (!bg) return;
    if (auto* col = bg->GetComponent<Collider>()) col->SetEnabled(on);
}

// Parking hides the tool but does not destroy it, and the member that refers to it stays set. The
// objects go when FinishCurrentFingerAnimationAction destroys the pool's children. Without a pool
// the tool stays hidden under its present parent.
void PorcessController::PutObjectToPool(GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    if (objectPool) obj->transform()->SetParent(objectPool->transform());
}

// ---------------------------------------------------------------- finger loop

void PorcessController::BeginGuidedGame(const GameData::ProductData& data) {
    // Registration comes first, because LoadNailShape below may start the first tool straight
    // away, and the tools' reports reach this controller through the router.
    RegisterWithGame();
    if (auto* c = Canvas()) {
        c->isFreeMode = false;
        c->SetNextButtonAction(false);
    } else {
        log().error("no button hub (mainCanvas) for the guided game");
    }
    // The hand reports its animations to the guided controller from now on (the free design
    // that ran before switched it to itself).
    if (auto* hand = Hand())
        hand->isFreeMode = false;
    else
        log().error("no hand (modelController) for the guided game");
    // Must be reset before LoadNailShape, which chooses the finger from this index.
    fingerSortIndex = 0;
    LoadNailShape(data);
    ShowGameNext(true);
}

void PorcessController::ShowGameNext(bool show) const {
    if (auto* c = Canvas()) c->SetGameNextButtonAction(show);
}

// Undoes the game in order: buttons, tweezers, router entry, this object, and last the return
// through Close, so nothing of the guided game is still registered when the lobby comes back.
void PorcessController::EndGuidedGame() {
    ShowGameNext(false);
    if (auto* c = Canvas()) c->SetNextButtonAction(false);
    if (NieZiProxy) Object::Destroy(NieZiProxy->gameObject());  // off the hand with the game
    auto& router = ProcessSingleton::Instance();
    // Clears the entry just when it is still this object; a controller that registered later keeps
    // its place.
    if (router.processController.Get() == gameObject()) router.processController.Reset();
    router.isFreeModel = true;
    gameObject()->SetActive(false);
    GameContoller::bookModeGame().Close();
}

// Repeats the router cleanup for a controller that is destroyed without going through
// EndGuidedGame, again leaving another controller's entry alone.
void PorcessController::OnDestroy() {
    auto& router = ProcessSingleton::Instance();
    if (router.processController.Get() == gameObject()) router.processController.Reset();
}

void PorcessController::RegisterWithGame() {
    auto& router = ProcessSingleton::Instance();
    router.processController = gameObject();
    router.isFreeModel = false;
}

void PorcessController::Start() {
    RegisterWithGame();
    if (auto* c = Canvas()) c->isFreeMode = false;
    // The finger follows from the current index, which is not reset here, so a Start that runs
    // after BeginGuidedGame keeps the finger that was chosen. The clamp holds the lookup within 0
    // to 4: an index of 5 reads entry 4.
    currentFingerNumber = fingerSort[size_t(std::clamp(fingerSortIndex, 0, 4))];
    if (auto* hand = Hand()) hand->ResetFingerIndex();
}

void PorcessController::FinishModelAnimation() {
    auto asset = Resources::Load<TextAsset>(std::string(kProductListPath) + productName);
    // The file is read into temporaries, and design and flags are replaced together. A failed read
    // can therefore leave neither a half-filled design nor flags that belong to another one.
    GameData::ProductData read;
    PatternFields fields;
    if (asset && ReadProduct(asset->text(), read, fields)) {
        productData = std::move(read);
        productFields = fields;
    } else {
        // The finger goes on with the design it had (or an empty one); the player can still
        // step through with Next.
        log().error("guided design \"{}\" is missing or unreadable; the last one is kept",
                    productName);
    }
    // The range matches the numbered plate templates, jiapian001 to jiapian005. The number is
    // settled here, before filing, because the plate is built from nailPlateNumber later on.
    if (productData.NailPlateShapeName >= 1 && productData.NailPlateShapeName <= 5)
        nailPlateNumber = productData.NailPlateShapeName;
    else
        log().error("guided design plate {} is not 1 to 5; plate {} is kept",
                    productData.NailPlateShapeName, nailPlateNumber);
    // Must be found before the filing starts, since StartFixNailAction hands it to the tool as the
    // object to work on.
    nakedNailObject = GetNakedNailObjectAction();
    StartFixNailAction();
}

// Relies on the bare nail being child 0 of the finger's bone, the order that
// FinishViewNoThanksBtnAction restores. Null for a missing bone or one with no children.
GameObject* PorcessController::GetNakedNailObjectAction() const {
    GameObject* bone = FingerBone(currentFingerNumber);
    if (!bone || bone->transform()->childCount() == 0) return nullptr;
    return bone->transform()->GetChild(0)->gameObject();
}

void PorcessController::StartFixNailAction() {
    // The free-design game object keeps the finger timer for both modes; the "FingerComplete"
    // event reads it when the finger ends.
    GameContoller::freeModeGame().StartFixFingerAction();
    GameObject* tool = isSkipFixNail ? nullptr : MakeTool(kFixNailPrefab, false);
    // With filing switched off, or its template missing, the flow goes on to the plate step, so
    // the finger is not stuck.
    if (!tool) {
        if (auto* hand = Hand()) hand->PositioningFingerAction();
        StartCoroutine(StartSelectNailPlateAction());
        return;
    }
    bigStepType = StepEnum::FreeModeFixNail;
    fixNailController = tool;
    if (auto* nail = tool->GetComponent<NailController>()) {
        nail->fingerObject = nakedNailObject;
        nail->processController = gameObject();
    }
    // Activated last, so the tool already knows its finger and its controller when it wakes.
    tool->SetActive(true);
    SetBgCollider(true);
    if (NailController::ShouldShowGuide()) ViewController::ShowView(kFixFingerGuide, false);
}

void PorcessController::FinishFixNailAction() {
    if (bigStepType != StepEnum::FreeModeFixNail) {
        // The filer's report after Next already ended the fixing (or a stray one).
        log().warning("fixing end outside the fixing step ignored");
        return;
    }
    if (auto* nail = ComponentOf<NailController>(fixNailController)) {
        // The filer may have put another object in place of the nail. The plate step shows and
        // hides nakedNailObject, so it has to follow the change.
        if (nail->afterNailObject) nakedNailObject = nail->afterNailObject;
        // Touch handlers are detached before the tool is parked, or a hidden tool could go on
        // answering touches. The sponge, paper, SVG and graffiti steps keep the same order.
        nail->DetachTouchHandlers();
    }
    PutObjectToPool(fixNailController.Get());
    if (auto* hand = Hand()) hand->PositioningFingerAction();
    StartCoroutine(StartSelectNailPlateAction());
    if (auto* guide = ViewController::GetView<View>(kFixFingerGuide))
        ViewController::CloseView(guide->gameObject());
    SetBgCollider(false);
    PostEvent("FinishPolishNail",
              {{"time", GameContoller::freeModeGame().SecondFromStartGameToString(5)}});
    PostNumbered("FinishPolishNail", &UserData::FinishPolishNailNumber,
                 &UserData::SetFinishPolishNailNumber);
}

// Both callers start the hand's positioning just before this, and the wait holds the plate back
// meanwhile. The step type changes after the wait, together with the arrival of the plate.
Routine PorcessController::StartSelectNailPlateAction() {
    co_await WaitForSeconds(0.41f);
    bigStepType = StepEnum::FreeModeSelectNailPlate;
    SelectNailPlatePrefabsAction(nailPlateNumber);
    ViewController::ShowView(kFreeModeView, false);
}

// Can be called again to swap plates: the old plate is destroyed and a new one flies in. A number
// outside 1 to 5 rebuilds the plate that was chosen before.
void PorcessController::SelectNailPlatePrefabsAction(int number) {
    // The running flight must stop first: its target is about to be destroyed, and its completion
    // would start the base colour for the old plate.
    tweenMoveIn.Kill();
    // An earlier plate's landing hid the bare nail, so it is shown again until the new plate has
    // landed.
    if (nakedNailObject) nakedNailObject->SetActive(true);
    if (nailPlateObject) Object::Destroy(nailPlateObject.Get());
    nailPlateObject = nullptr;
    if (number >= 1 && number <= 5)
        nailPlateNumber = number;
    else
        log().error("nail plate {} is not 1 to 5; plate {} is kept", number, nailPlateNumber);
    nailPlateObject = GetCurrentNailPlateAction();
    ShowJiaPianAction();
}

// One template holds the plates of a shape for the whole hand, as children in finger order. The
// set is laid over the hand, the current finger's plate is moved to its bone, and the rest is
// thrown away. Plate 3 loads "Other/Prefabs/jiapian/jiapian003.prefab".
GameObject* PorcessController::GetCurrentNailPlateAction() {
    const std::string path =
        "Other/Prefabs/jiapian/jiapian00" + std::to_string(nailPlateNumber) + ".prefab";
    auto tpl = ResourcesManager::Load<Template>(path);
    GameObject* bone = FingerBone(currentFingerNumber);
    if (!tpl || !bone) {
        log().error("nail plate template \"{}\" is missing", path);
        return nullptr;
    }
    GameObject* all = InstantiateInactive(tpl);
    if (!all) return nullptr;
    // Taking the hand as parent, with a zero offset and unit scale, puts each plate where it
    // belongs on the hand before one is picked out.
    if (handModel) all->transform()->SetParent(handModel->transform(), false);
    all->transform()->SetLocalPosition({0, 0, 0});
    all->transform()->SetLocalEulerAngles({0, 0, 0});
    all->transform()->SetLocalScale({1, 1, 1});
    all->SetActive(false);
    GameObject* plate = nullptr;
    if (currentFingerNumber < all->transform()->childCount()) {
        plate = all->transform()->GetChild(currentFingerNumber)->gameObject();
        // Passing true keeps the world pose while the parent changes, so the plate stays where the
        // hand layout put it.
        plate->transform()->SetParent(bone->transform(), true);
        plate->SetActive(false);
    } else {
        log().error("nail plate template \"{}\" has no plate for finger {}", path,
                    currentFingerNumber);
    }
    // Must follow the move to the bone: the plate is no longer a child of the set by now, so it
    // survives.
    Object::DestroyImmediate(all);
    return plate;
}

void PorcessController::ShowJiaPianAction() {
    if (!nailPlateObject) {
        // No plate to fly in: the step goes on so the finger is not stuck.
        if (nakedNailObject) nakedNailObject->SetActive(false);
        StartDrawBaseColorAction();
        return;
    }
    Transform* t = nailPlateObject->transform();
    // The resting place is read before the plate is moved and becomes the end of the path. A plate
    // resting at (0, 1, 0) starts its flight from (3, 3.3, 0).
    nailPlateOriginPosition = t->position();
    nailPlateRemovePosition = nailPlateOriginPosition + Vector3{3, 2.3f, 0};
    t->SetPosition(nailPlateRemovePosition);
    nailPlateObject->SetActive(true);
    Ref<PorcessController> self(this);
    // The landing drives the flow on to the base colour. The handle is kept so that
    // SelectNailPlatePrefabsAction can kill the flight, and self covers a controller destroyed in
    // mid-air.
    tweenMoveIn = Tw::DOPath(t, {nailPlateRemovePosition, nailPlateOriginPosition}, 0.5f,
                             PathType::CatmullRom, 10)
                      .OnComplete([self] {
                          if (!self) return;
                          if (self->nakedNailObject) self->nakedNailObject->SetActive(false);
                          self->StartDrawBaseColorAction();
                      });
}

void PorcessController::FinishSelectNailPlateAction() {
    if (selectNailPlateView) selectNailPlateView->SetActive(false);
    StartDrawBaseColorAction();
}

// Common exit of the pattern tools, also used at once by a design without a pattern. Clearing
// currentDrawComponent is what makes a repeated report from a finished mask, SVG or sticker step
// be turned away.
void PorcessController::FinishDrawPatternAction() {
    log().info("完成画图案");
    currentDrawComponent = DrawEnum::None;
    HideBottomScrollView();
    PostNumbered("FinishPattern", &UserData::FinishPatternNumber,
                 &UserData::SetFinishPatternNumber);
    // Set before the decorations start, so that Next still ends the step when the tweezers cannot
    // be made.
    bigStepType = StepEnum::FreeModeDrawDecoration;
    StartDecorationsAction();
}

void PorcessController::StartDecorationsAction() {
    // The tweezers are made once and serve the following fingers; Load() runs for each finger, and
    // EndGuidedGame destroys them.
    if (!NieZiProxy) {
        auto tpl = ResourcesManager::Load<Template>(kNieZiPrefab);
        GameObject* obj = tpl ? Instantiate(tpl) : nullptr;
        // The leading :: names the class, because the member of the same name hides it inside this
        // method.
        NieZiProxy = obj ? obj->GetComponent<::NieZiProxy>() : nullptr;
        if (!NieZiProxy) {
            log().error("tweezers template \"{}\" is missing; Next ends the decorations",
                        kNieZiPrefab);
            return;
        }
    }
    NieZiProxy->Load();
}

void PorcessController::FinishDecorationsAction() {
    log().info("完成装饰物");
    currentDrawComponent = DrawEnum::None;
    HideBottomScrollView();
    // The other fingers are hidden so that the recorded picture shows this one alone. All bones
    // must come back after RecordFingeTex and before the hand's closing animation.
    for (int i = 0; i < int(fingerBones.size()); ++i)
        if (i != currentFingerNumber && fingerBones[size_t(i)])
            fingerBones[size_t(i)]->SetActive(false);
    GameContoller::freeModeGame().RecordFingeTex(currentFingerNumber);
    for (auto& bone : fingerBones)
        if (bone) bone->SetActive(true);
    FinishCurrentFingerAction();
}

// With a hand, cleanup and the next-finger buttons wait for its closing animation, so the parked
// tools live on until then.
void PorcessController::FinishCurrentFingerAction() {
    if (nailPlateObject) nailPlateObject->SetActive(false);
    if (auto* hand = Hand())
        hand->DoFinishFingerAnimation();
    else
        FinishCurrentFingerAnimationAction();  // no hand to animate: the finger is done now
}

void PorcessController::FinishCurrentFingerAnimationAction() {
    if (objectPool) {
        // Works on a copy of the child list, so that destroying objects cannot disturb the loop.
        std::vector<Transform*> parked = objectPool->transform()->children();
        for (Transform* c : parked) Object::Destroy(c->gameObject());
    }
    // Without the free-design screen (the book's first finger) the hub's own buttons carry on.
    ShowGameNext(false);
    // Index 4 is the fifth and last finger. It leads to the screenshot button, or to the finish
    // view when the free-design screen is not open; any earlier finger offers the next one.
    if (fingerSortIndex == 4) {
        log().info("手指全部完成");
        if (auto* view = OpenFreeModeView())
            view->ShowScreenShotBtn();
        else
            ViewController::ShowView(kFinishView, false);  // straight to the coin reward
    } else if (auto* view = OpenFreeModeView()) {
        view->SetStep(FreeModeView::FreeModeStep::下一个手指);
        view->ShowNextFingerBtn(currentFingerNumber + 1);
    } else if (auto* c = Canvas()) {
        c->SetNextButtonAction(true);
    }
    PostEvent("FingerComplete", {{"time", GameContoller::freeModeGame().EndFixFingerTimeString(15)},
                                 {"finger", std::to_string(currentFingerNumber)}});
}

void PorcessController::StartNextFingerAction() {
    if (auto* c = Canvas()) c->SetNextButtonAction(false);
    fingerSortIndex += 1;
    // After the fifth finger the index becomes 5 and the method stops before it touches the plate
    // or the hand. A hand with fewer bones stops sooner.
    if (fingerSortIndex >= int(fingerBones.size()) || fingerSortIndex >= 5) return;
    // Drops the reference and not the object: otherwise SelectNailPlatePrefabsAction would destroy
    // the finished finger's plate when it makes the next one.
    nailPlateObject = nullptr;
    currentFingerNumber = fingerSort[size_t(fingerSortIndex)];
    ShowGameNext(true);
    if (auto* hand = Hand())
        hand->DoFinishFingerAnimationBakcWards();
    else
        FinishModelAnimation();
}

// Next has no meaning of its own: the big step decides first, then the tool in use. A sponge press
// moves one colour on, while a base-map press ends the base colour. With no tool current, a press
// in the colour or pattern step does nothing.
void PorcessController::CurrentFingerNextStepAction() {
    switch (bigStepType) {
        case StepEnum::FreeModeFixNail:
            FinishFixNailAction();
            break;
        case StepEnum::FreeModeSelectNailPlate:
            FinishSelectNailPlateAction();
            break;
        case StepEnum::FreeModeDrawBaseColor:
            if (currentDrawComponent == DrawEnum::FreeModeSponge)
                SponeDoDrawColorStep();
            else if (currentDrawComponent == DrawEnum::FreeModeBaseMap)
                FinishBaseMapAction();
            break;
        case StepEnum::FreeModeDrawPattern:
            switch (currentDrawComponent) {
                case DrawEnum::FreeModePaperMask:
                    ManualFinishPaperDrawColorAction();
                    break;
                case DrawEnum::FreeModeSvgShape:
                    SvgShapeNextZoneAction();
                    break;
                case DrawEnum::FreeModeGraffiti:
                    FinishGraffitiPaintAction();
                    break;
                case DrawEnum::FreeModeSticker:
                    FinishStickersAction();
                    break;
                default:
                    break;
            }
            break;
        case StepEnum::FreeModeDrawDecoration:
            FinishDecorationsAction();
            break;
        default:
            break;
    }
}

// Entry for a design that is already in memory. It goes straight to the plate, without filing and
// without the wait of StartSelectNailPlateAction, and builds the flags from the struct, since
// there is no file text.
void PorcessController::LoadNailShape(const GameData::ProductData& data) {
    productData = data;
    productFields = FieldsOf(data);
    bigStepType = StepEnum::FreeModeSelectNailPlate;
    if (data.NailPlateShapeName >= 1 && data.NailPlateShapeName <= 5)
        nailPlateNumber = data.NailPlateShapeName;
    else
        log().error("guided design plate {} is not 1 to 5; plate {} is kept",
                    data.NailPlateShapeName, nailPlateNumber);
    currentFingerNumber = fingerSort[size_t(std::clamp(fingerSortIndex, 0, 4))];
    auto* freeMode = porcessControllerFreeMode
                         ? porcessControllerFreeMode->GetComponent<PorcessControllerFreeMode>()
                         : nullptr;
    // The free-design controller is asked first when it is connected; otherwise the bare nail is
    // looked up on this controller's own bones.
    nakedNailObject = freeMode ? freeMode->GetNakedNailObjectAction() : GetNakedNailObjectAction();
    nailPlateObject = GetCurrentNailPlateAction();
    ShowJiaPianAction();
}

void PorcessController::FinishViewNoThanksBtnAction() {
    // The hand's bones get their bare nails back: child 0 to be cut and filed, child 1 the
    // trimmed one, hidden until the fixing shows it (the generated hand's own layout).
    struct Model {
        const char* name;
        const char* path;
        bool active;
    };
    const Model models[] = {{"luojiadanmian", kNakedNailModel, true},
                            {"luojiaxiujian", kTrimmedNailModel, false}};
    auto material = ResourcesManager::Load<Material>(kNakedNailMaterial);
    if (!material) log().error("bare-nail material \"{}\" is missing", kNakedNailMaterial);
    for (auto& boneRef : fingerBones) {
        if (!boneRef) continue;
        Transform* bone = boneRef->transform();
        Vector3 pos{0, 0, 0}, euler{0, 0, 0}, scale{0, 0, 0};
        // The pose of child 0 is read before the children are destroyed, and both new nails take
        // it over.
        if (bone->childCount() > 0) {
            Transform* c0 = bone->GetChild(0);
            pos = c0->localPosition();
            euler = c0->localEulerAngles();
            scale = c0->localScale();
        }
        std::vector<Transform*> kids = bone->children();
        // Immediate destruction empties the bone before the new nails are added, so they really
        // become child 0 and child 1. The list is a copy, because the bone's own changes during
        // the loop.
        for (Transform* c : kids) Object::DestroyImmediate(c->gameObject());
        for (const Model& m : models) {
            GameObject* nail = GameObject::Create(m.name, bone);
            nail->transform()->SetLocalPosition(pos);
            nail->transform()->SetLocalEulerAngles(euler);
            nail->transform()->SetLocalScale(scale);
            auto mesh = ResourcesManager::Load<Mesh>(m.path);
            if (!mesh) log().error("bare-nail model \"{}\" is missing", m.path);
            nail->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
            auto* r = nail->AddComponent<MeshRenderer>();
            // Each nail gets its own copy of the material, so a change to one finger's material
            // does not show on the others.
            if (material) r->SetSharedMaterial(std::make_shared<Material>(*material));
            nail->SetActive(m.active);
        }
    }
    fingerSortIndex = 0;
    currentFingerNumber = fingerSort[0];
    if (auto* hand = Hand()) hand->ResetHandMode();
    // The lobby's return opens "MainView" (once) and shows the lobby behind it.
    EndGuidedGame();
}

// Claiming ends the game exactly as declining does; this controller pays out nothing itself.
void PorcessController::FinishViewClamBtnAction() {
    FinishViewNoThanksBtnAction();
}

// ---------------------------------------------------------------- base colour

void PorcessController::StartDrawBaseColorAction() {
    // "sponge" picks the sponge tool, and any other type goes to the base-map tool with type and
    // name passed on. currentDrawComponent is set before the tool starts, since Next and
    // FinishSpongePaintingAction both read it.
    bigStepType = StepEnum::FreeModeDrawBaseColor;
    if (productData.BaseMapType == "sponge") {
        currentDrawComponent = DrawEnum::FreeModeSponge;
        StartSpongePaintingAction();
        SpongeLayoutByName(productData.BaseMapName);
        StartCoroutine(SetSpongeColorAndShowTool());
    } else {
        currentDrawComponent = DrawEnum::FreeModeBaseMap;
        StartBaseMapAction();
        SelectBaseMapViewAction(productData.BaseMapType, productData.BaseMapName);
    }
    startBaseColorTime = Time::realtimeSinceStartup();
}

// A name outside these four leaves the tool's present layout unchanged, without a log.
void PorcessController::SpongeLayoutByName(const std::string& name) {
    if (name == "vertical_spongePart3")
        SelectSpongePartCount(true, 3);
    else if (name == "vertical_spongePart2")
        SelectSpongePartCount(true, 2);
    else if (name == "horizontal_spongePart3")
        SelectSpongePartCount(false, 3);
    else if (name == "horizontal_spongePart2")
        SelectSpongePartCount(false, 2);
}

void PorcessController::StartSpongePaintingAction() {
    GameObject* tool = MakeTool(kSpongePrefab);
    spongeController = tool;
    // Each sponge starts again from the design's first colour. This comes before the null check,
    // so the index is right even when the tool is missing.
    colorIndex = 0;
    if (!tool) return;
    if (auto* sponge = tool->GetComponent<SpongeFreeModeController>()) {
        sponge->spongeNextButton = spongeNextButton;
        sponge->handObject = handModel;
    }
    tool->SetActive(true);
    // The brush stays out of sight until SetSpongeColorAndShowTool has given it a colour.
    if (auto* brush = tool->GetComponentInChildren<HaiMianFreeModeBushTool>(true)) brush->Hide();
}

void PorcessController::SelectSpongePartCount(bool isVertical, int partCount) {
    if (auto* sponge = ComponentOf<SpongeFreeModeController>(spongeController))
        sponge->UpdateSpongePartCount(isVertical, partCount);
}

// The colour is set before the tool is shown, so the sponge does not appear in a wrong colour
// first.
Routine PorcessController::SetSpongeColorAndShowTool() {
    co_await WaitForSeconds(0.5f);
    SelectSpongeColor();
    if (auto* sponge = ComponentOf<SpongeFreeModeController>(spongeController)) sponge->ShowTool();
}

// Uses up one colour per call. With three colours the start takes index 0 and two presses of Next
// take 1 and 2; at index 3 the method returns and the last colour stays on the sponge.
void PorcessController::SelectSpongeColor() {
    if (colorIndex < 0 || colorIndex >= int(productData.SpongeColors.size())) return;
    const Color c = ColorUtil::HexToColor(productData.SpongeColors[size_t(colorIndex)]);
    if (auto* sponge = ComponentOf<SpongeFreeModeController>(spongeController))
        sponge->UpdateSpongeSelectColor(c);
    ++colorIndex;
}

void PorcessController::SponeDoDrawColorStep() {
    auto* sponge = ComponentOf<SpongeFreeModeController>(spongeController);
    auto* gradient =
        sponge ? ComponentOf<SpongeFreeModeGradientCtrl>(sponge->spongeGradientCtrl) : nullptr;
    if (gradient) {
        // The gradient moves on first and the next colour is chosen after it, so the new colour
        // belongs to the coming stamp.
        gradient->SpongeNextAction();
    } else if (currentDrawComponent == DrawEnum::FreeModeSponge) {
        // Without a sponge tool there is nothing to stamp: the base colour ends here.
        log().error("no sponge gradient to step; the base colour ends");
        FinishSpongePaintingAction();
        return;
    }
    SelectSpongeColor();
}

void PorcessController::FinishSpongePaintingAction() {
    // The first report changes currentDrawComponent on its way out, so a second one for the same
    // sponge stops here. Without the check the pattern step would start twice.
    if (currentDrawComponent != DrawEnum::FreeModeSponge) {
        log().warning("sponge end outside the sponge step ignored");
        return;
    }
    if (auto* sponge = ComponentOf<SpongeFreeModeController>(spongeController))
        sponge->DetachTouchHandlers();
    PutObjectToPool(spongeController.Get());
    FinishDrawBaseColorAction();
}

void PorcessController::StartBaseMapAction() {
    GameObject* tool = MakeTool(kBaseMapPrefab);
    baseMapController = tool;
    if (tool) tool->SetActive(true);
}

void PorcessController::SelectBaseMapViewAction(const std::string& type, const std::string& num) {
    if (auto* bm = ComponentOf<BaseMapController>(baseMapController))
        bm->DrawColorWithName(type, num);
}

// The tool finishes its own work while it is still active; then it is parked and the flow moves
// on.
void PorcessController::FinishBaseMapAction() {
    if (auto* bm = ComponentOf<BaseMapController>(baseMapController)) bm->FinishBaseMapAction();
    PutObjectToPool(baseMapController.Get());
    FinishDrawBaseColorAction();
}

void PorcessController::FinishDrawBaseColorAction() {
    log().info("完成底图");
    // Cleared before StartDrawPatternAction, which writes the next tool into the same field; the
    // other order would wipe that out and leave Next without effect.
    currentDrawComponent = DrawEnum::None;
    HideBottomScrollView();
    StartDrawPatternAction();
    PostEvent("FinishColoring", {{"time", Bucket(startBaseColorTime, 5)}});
    PostNumbered("FinishColoring", &UserData::FinishColorNumber, &UserData::SetFinishColorNumber);
}

// ---------------------------------------------------------------- pattern

void PorcessController::StartDrawPatternAction() {
    // Plays one pattern, by rank: paper mask, then SVG shape, then stickers. A design with both a
    // mask and stickers gets just the mask. An SVG shape needs its name and its colours; with one
    // missing, the choice falls through to the stickers, or to the decorations if there are none.
    bigStepType = StepEnum::FreeModeDrawPattern;
    if (productFields.paperMask) {
        currentDrawComponent = DrawEnum::FreeModePaperMask;
        StartPaperDrawColorPaintingAction();
        SelectPaperMaskImageName(productData.PaperMaskName);
        StartCoroutine(SetPaperMaskColorAndShowTool());
    } else if (productFields.svgShapeName && productFields.svgShapeColors) {
        currentDrawComponent = DrawEnum::FreeModeSvgShape;
        StartSvgShapePaintingAction();
        SelectSvgShapeWithName(productData.SvgShapeName);
        StartCoroutine(SetSvgShapeShowTool());
    } else if (productFields.stickers) {
        currentDrawComponent = DrawEnum::FreeModeSticker;
        StartStickerPaintingAction();
        for (const auto& s : productData.ProductStickers) SelectStickerName(s.StickerName);
    } else {
        FinishDrawPatternAction();
    }
}

void PorcessController::StartPaperDrawColorPaintingAction() {
    // Taken before the tool is made, so the time in "FinishMask" is valid even when the template
    // is missing.
    startPaperMaskTime = Time::realtimeSinceStartup();
    GameObject* tool = MakeTool(kPaperPrefab);
    paperColorController = tool;
    if (!tool) return;
    if (auto* paper = tool->GetComponent<PaperColorFreeModeController>()) paper->SetEnabled(true);
    tool->SetActive(true);
}

void PorcessController::SelectPaperMaskImageName(const std::string& name) {
    if (auto* paper = ComponentOf<PaperColorFreeModeController>(paperColorController))
        paper->UpdatePaperMaskImage(name);
}

// Same order as for the sponge: wait, set the brush colour, then show the tool.
Routine PorcessController::SetPaperMaskColorAndShowTool() {
    co_await WaitForSeconds(0.5f);
    SelectPaperMaskBrushColor(ColorUtil::HexToColor(productData.PaperMaskColor));
    PaperMaskShowTool();
}

void PorcessController::SelectPaperMaskBrushColor(Color color) {
    if (auto* paper = ComponentOf<PaperColorFreeModeController>(paperColorController))
        paper->UpdateBrushColor(color);
}

void PorcessController::PaperMaskShowTool() {
    if (auto* paper = ComponentOf<PaperColorFreeModeController>(paperColorController))
        paper->ShowTool();
}

void PorcessController::ManualFinishPaperDrawColorAction() {
    if (auto* paper = ComponentOf<PaperColorFreeModeController>(paperColorController)) {
        // The step does not end here. The end comes as a separate report, which ProcessSingleton
        // passes to FinishPaperDrawColorPaintingAction.
        paper->FinishPaperDrawAction();
        return;
    }
    // No paper tool to slide out and report back: the mask step ends now.
    log().error("no paper tool in the mask step; the pattern ends");
    FinishPaperDrawColorPaintingAction();
}

void PorcessController::FinishPaperDrawColorPaintingAction() {
    // Lets one end report through per mask, as FinishDrawPatternAction clears the field. A late
    // one would otherwise start the decorations again.
    if (currentDrawComponent != DrawEnum::FreeModePaperMask) {
        log().warning("paper end outside the mask step ignored");
        return;
    }
    if (auto* paper = ComponentOf<PaperColorFreeModeController>(paperColorController))
        paper->DetachTouchHandlers();
    PutObjectToPool(paperColorController.Get());
    FinishDrawPatternAction();
    PostEvent("FinishMask", {{"time", Bucket(startPaperMaskTime, 5)}});
}

void PorcessController::StartSvgShapePaintingAction() {
    startSvgShapeTime = Time::realtimeSinceStartup();
    GameObject* tool = MakeTool(kSvgPrefab);
    svgShapeDrawController = tool;
    if (!tool) return;
    // Set while the tool is still inactive, so it is already in product mode when it wakes.
    if (auto* svg = tool->GetComponent<SvgShapeDrawController>()) svg->isProductMode = true;
    tool->SetActive(true);
    if (auto* brush = tool->GetComponentInChildren<SvgShapeBrushTool>(true)) brush->Hide();
}

void PorcessController::SelectSvgShapeWithName(const std::string& svgName) {
    if (auto* svg = ComponentOf<SvgShapeDrawController>(svgShapeDrawController))
        svg->SelectSvgWithSvgName(svgName);
}

// The tool appears after 0.2 s and takes its colour 0.1 s later, from whichever zone is current by
// then.
Routine PorcessController::SetSvgShapeShowTool() {
    co_await WaitForSeconds(0.2f);
    if (auto* svg = ComponentOf<SvgShapeDrawController>(svgShapeDrawController)) svg->ShowTool();
    co_await WaitForSeconds(0.1f);
    UpdateSvgBrushColor();
}

// The tool's current step is the index into the design's colours: step 0 paints with colour 0.
// Past the last colour the brush keeps the one it has.
void PorcessController::UpdateSvgBrushColor() {
    auto* svg = ComponentOf<SvgShapeDrawController>(svgShapeDrawController);
    if (!svg) return;
    const int i = svg->currentStep;
    if (i < 0 || i >= int(productData.SvgShapeColors.size())) return;
    svg->UpdateBrushSphereColor(ColorUtil::HexToColor(productData.SvgShapeColors[size_t(i)]));
}

void PorcessController::SvgShapeNextZoneAction() {
    auto* svg = ComponentOf<SvgShapeDrawController>(svgShapeDrawController);
    if (!svg) {
        if (currentDrawComponent == DrawEnum::FreeModeSvgShape) {
            log().error("no SVG tool in the shape step; the pattern ends");
            FinishSvgShapePaintingAction();
        }
        return;
    }
    // The tool steps first, because UpdateSvgBrushColor reads currentStep afresh and must see the
    // new zone.
    svg->NextZoneAction();
    UpdateSvgBrushColor();
}

void PorcessController::FinishSvgShapePaintingAction() {
    if (currentDrawComponent != DrawEnum::FreeModeSvgShape) {
        log().warning("SVG end outside the shape step ignored");
        return;
    }
    if (auto* svg = ComponentOf<SvgShapeDrawController>(svgShapeDrawController))
        svg->DetachTouchHandlers();
    PutObjectToPool(svgShapeDrawController.Get());
    FinishDrawPatternAction();
    PostEvent("FinishSvg", {{"time", Bucket(startSvgShapeTime, 5)}});
}

void PorcessController::StartStickerPaintingAction() {
    SetBgCollider(false);
    GameObject* obj = MakeTool(kStickerProxyPrefab);
    stickerProxy = obj;
    if (obj)
        obj->SetActive(true);
    else
        log().error("no sticker layer; Next ends the stickers");
    if (auto* view = OpenFreeModeView()) view->LoadStickerWidget();
}

void PorcessController::SelectStickerName(const std::string& name) {
    if (!stickerProxy) return;
    // The sticker goes to the shared StickerProxy instance; the reference held here just tells
    // whether this step made a layer.
    if (StickerProxy* p = StickerProxy::Instance) p->ChangeTex(name);
}

void PorcessController::FinishStickersAction() {
    if (currentDrawComponent != DrawEnum::FreeModeSticker) {
        log().warning("sticker end outside the sticker step ignored");
        return;
    }
    // Parks the tool made by StartStickersAction, if there is one. The sticker layer in
    // stickerProxy is left in place, so the stickers stay on the nail.
    if (stickersController) PutObjectToPool(stickersController.Get());
    FinishDrawPatternAction();
}

void PorcessController::StartStickersAction() {
    GameObject* tool = MakeTool(kStickerControllerPrefab);
    stickersController = tool;
    if (tool) tool->SetActive(true);
}

// Reached from the bottom list, not from a design's own pattern. The radius slider needs both the
// open free-design screen and the remote setting.
void PorcessController::StartGraffitiPaintingAction() {
    startGraffitiTime = Time::realtimeSinceStartup();
    GameObject* tool = MakeTool(kGraffitiPrefab);
    graffitiController = tool;
    if (!tool) return;
    if (auto* g = tool->GetComponent<GraffitiController>()) g->SetEnabled(true);
    tool->SetActive(true);
    if (auto* view = OpenFreeModeView(); view && Global::RemoteConfig().showGraffitiSlider)
        view->ShowSlider();
}

void PorcessController::SelectGraffitiName(const std::string& name) {
    if (auto* g = ComponentOf<GraffitiController>(graffitiController))
        g->SelectDrawGraffitiName(name);
}

void PorcessController::SetGraffitiRadiusValue(float value) {
    if (auto* g = ComponentOf<GraffitiController>(graffitiController))
        g->SetDecalRadiusAndInterval(value);
}

void PorcessController::GraffitiUndoAction() {
    if (auto* g = ComponentOf<GraffitiController>(graffitiController)) g->GraffitiUndoAction();
}

void PorcessController::FinishGraffitiPaintAction() {
    LogEventParams params{{"time", Bucket(startGraffitiTime, 5)}};
    if (auto* g = ComponentOf<GraffitiController>(graffitiController)) {
        g->DetachTouchHandlers();
        std::vector<std::string> names;
        // Counts different graffiti and not touches: touches with "a", "b" and "a" again give a
        // count of 2.
        for (const auto& rec : g->everyTouchList)
            for (const auto& [k, v] : rec)
                if (k == "graffiti_name" && std::find(names.begin(), names.end(), v) == names.end())
                    names.push_back(v);
        params["count"] = std::to_string(names.size());
        params["revoke_num"] = std::to_string(g->revoke_num);
    } else {
        params["count"] = "0";
        params["revoke_num"] = "0";
    }
    PostEvent("FinishGraffitis", std::move(params));
    PutObjectToPool(graffitiController.Get());
    // Takes back the enlarging done when graffiti was picked; the coroutine below gives it 0.31 s
    // before the pattern ends.
    if (auto* hand = Hand()) hand->isAmplificationFingerAction(false);
    StartCoroutine(FinishGraffitiAfterWait());
    if (auto* gesture = ViewController::GetView<View>("GraffitiGesture"))
        ViewController::CloseView(gesture->gameObject());
}

Routine PorcessController::FinishGraffitiAfterWait() {
    co_await WaitForSeconds(0.31f);
    FinishDrawPatternAction();
}

// Throws away whatever pattern tool exists; the four checks are independent. Each painting tool
// removes its paint before its object is destroyed. Setting currentDrawComponent to None matters
// for the next choice, which starts a new tool just when none is current.
void PorcessController::BackToLastStepForBaseMap() {
    if (auto* p = ComponentOf<PaperColorFreeModeController>(paperColorController)) {
        p->DestoryDrawColors();
        Object::Destroy(paperColorController.Get());
        currentDrawComponent = DrawEnum::None;
    }
    if (auto* s = ComponentOf<SvgShapeDrawController>(svgShapeDrawController)) {
        s->DestoryDrawColors();
        Object::Destroy(svgShapeDrawController.Get());
        currentDrawComponent = DrawEnum::None;
    }
    if (auto* g = ComponentOf<GraffitiController>(graffitiController)) {
        g->DestoryDrawColors();
        Object::Destroy(graffitiController.Get());
        currentDrawComponent = DrawEnum::None;
    }
    if (stickerProxy) {
        Object::Destroy(stickerProxy.Get());
        stickerProxy = nullptr;
        currentDrawComponent = DrawEnum::None;
    }
}

// ---------------------------------------------------------------- bottom-list selection

void PorcessController::BottomScrollViewClickWithSubStepModel(const SubStepModel&) {
    // Choosing a sub-step starts nothing in the guided game; a tool starts when one of the
    // sub-step's choices is clicked.
    log().info("name = {}", gameObject()->name);
}

// The first choice starts its tool and applies the name. Later choices are applied to the tool
// that is running, whatever type the clicked sub-step has, so changing tools needs
// currentDrawComponent back at None first.
void PorcessController::BottomScrollViewClickWithSubSubStepModel(const SubStepModel& sub,
                                                                 const std::string& num) {
    if (currentDrawComponent == DrawEnum::None && sub.subStepType != DrawEnum::None) {
        currentDrawComponent = sub.subStepType;
        switch (sub.subStepType) {
            case DrawEnum::FreeModeBaseMap:
                StartBaseMapAction();
                SelectBaseMapViewAction(sub.subStepName, num);
                break;
            case DrawEnum::FreeModeSponge:
                StartSpongePaintingAction();
                SpongeLayoutByName(num);
                break;
            case DrawEnum::FreeModePaperMask:
                StartPaperDrawColorPaintingAction();
                SelectPaperMaskImageName(num);
                break;
            case DrawEnum::FreeModeSvgShape:
                StartSvgShapePaintingAction();
                SelectSvgShapeWithName(num);
                break;
            case DrawEnum::FreeModeGraffiti:
                // Enlarges the finger for drawing; FinishGraffitiPaintAction sets it back.
                if (auto* hand = Hand()) hand->isAmplificationFingerAction(true);
                StartGraffitiPaintingAction();
                SelectGraffitiName(num);
                break;
            case DrawEnum::FreeModeSticker:
                StartStickerPaintingAction();
                SelectStickerName(num);
                break;
            case DrawEnum::FreeModeDecorations:
                StartDecorationsAction();
                break;
            default:
                break;
        }
        return;
    }
    switch (currentDrawComponent) {
        case DrawEnum::FreeModeBaseMap:
            SelectBaseMapViewAction(sub.subStepName, num);
            break;
        case DrawEnum::FreeModeSponge:
            SpongeLayoutByName(num);
            break;
        case DrawEnum::FreeModePaperMask:
            SelectPaperMaskImageName(num);
            break;
        case DrawEnum::FreeModeSvgShape:
            SelectSvgShapeWithName(num);
            break;
        case DrawEnum::FreeModeGraffiti:
            SelectGraffitiName(num);
            break;
        case DrawEnum::FreeModeSticker:
            SelectStickerName(num);
            break;
        default:
            break;
    }
}

void PorcessController::BottomScrollViewClickWithSubThreeStepModel(const SubStepModel& sub,
                                                                   Color color,
                                                                   const std::string& name) {
    // A swatch clicked with no tool running first starts the sub-step's tool. The field is then
    // read again, since that call may have changed it, and the colour is used if the tool is the
    // paper mask; other tools ignore it.
    if (currentDrawComponent == DrawEnum::None) BottomScrollViewClickWithSubSubStepModel(sub, name);
    if (currentDrawComponent == DrawEnum::FreeModePaperMask) SelectPaperMaskBrushColor(color);
}
