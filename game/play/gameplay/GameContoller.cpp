/*
 * Opens and closes the guided and the free game from the lobby, and holds the free design's state:
 * copies of one nail's painted layers, its record and the finger previews. Starting a free game
 * rebuilds saved nails on the hand. Choices of base, sponge, pattern, sticker and decoration
 * become sub-step models handed to ProcessSingleton. InitFixNail must open a record before the
 * step ends copy their layers, because the finger bone is found through CurrentData. Finishing a
 * finger folds those copies into one picture and saves it in stages that alternate between the
 * main thread and the worker pool.
 */
#include "game/play/gameplay/GameContoller.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture2D.h"
#include "foundation/ColorUtil.h"
#include "foundation/Digest.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ResourcesManager.h"
#include "foundation/WorkerPool.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/nail/GameplayServices.h"
#include "game/nail/ModelController.h"
#include "game/nail/NailDataProxy.h"
#include "game/play/decor/DecorationData.h"
#include "game/play/freemode/PorcessControllerFreeMode.h"
#include "game/play/gameplay/ProcessSingleton.h"
#include "game/play/process/CanvasScript.h"
#include "game/play/process/PorcessController.h"
#include "game/play/screens/LobbyProxy.h"
#include "game/play/screens/MainProxy.h"
#include "game/play/screens/MainView.h"
#include "game/play/screens/ScreenShotProxy.h"
#include "game/tools/HaiMianFreeModeBushTool.h"
#include "game/tools/PaperBrushTool.h"
#include "game/tools/SvgShapeBrushTool.h"
#include "game/tools/SvgShapeDrawController.h"

using engine::GameObject;

namespace {

engine::Logger& Log() {
    return engine::Log::Get("GameContoller");
}

// The start marks of the game, the nail fixing, the stickers and the decorations are all read from
// this one clock, so differences between them can go straight into Bucket.
float Now() {
    return engine::Time::realtimeSinceStartup();
}

// The capture rig of the finger previews under the main camera, made when the scene has none.
ScreenShotProxy* CaptureRig() {
    if (!GameObject::Find("ScreenShotProxy")) {
        auto* cam = engine::Camera::main();
        if (auto tpl =
                ResourcesManager::Load<engine::Template>("Prefab/Object/ScreenShotProxy.prefab")) {
            GameObject* rig = engine::Instantiate(tpl, cam ? cam->transform() : nullptr);
            // The Find above looks for exactly this name; under another one the next call would
            // miss this rig and build a second.
            rig->name = "ScreenShotProxy";
            // With a main camera as parent, zero offsets make the rig share the camera's position
            // and direction.
            rig->transform()->SetLocalPosition({0, 0, 0});
            rig->transform()->SetLocalEulerAngles({0, 0, 0});
            rig->SetActive(true);
        }
    }
    // Still null when the template could not be loaded, so a caller that needs the rig has to
    // check, as RecordFingeTex does.
    return ScreenShotProxy::Instance.Get();
}

// Follows bone, tool object and child layer down to the painted texture and returns a copy the
// caller can keep. Null stands for "no such layer" and is accepted downstream: SaveFingerData
// skips null layers.
std::shared_ptr<engine::Texture2D> CopyLayer(GameObject* bone, const char* object,
                                             const char* child) {
    // A missing bone is passed over without a log here, whereas a bone without the expected layer
    // is reported below.
    if (!bone) return nullptr;
    engine::Transform* parent = bone->transform()->Find(object);
    engine::Transform* layer = parent ? parent->Find(child) : nullptr;
    auto* paint = layer ? layer->gameObject()->GetComponent<engine::PaintableTexture>() : nullptr;
    if (!paint) {
        Log().error("no painted layer '{}/{}' under the finger bone", object, child);
        return nullptr;
    }
    return paint->GetReadableCopy();
}

// Stores the tool object's pose relative to its parent; LoadProcess puts the same three values on
// the rebuilt nail. When the object is not found, the record keeps the values it had.
void RecordTransform(GameObject* bone, const char* object, FingerNailData* data) {
    engine::Transform* t = bone ? bone->transform()->Find(object) : nullptr;
    if (!t || !data) return;
    data->localPosition = t->localPosition();
    data->localEulerAngles = t->localEulerAngles();
    data->localScale = t->localScale();
}

// Packs a choice into a sub-step model. The kind is cast without a range check, so the numbers
// passed in, including PaintMode and PatternMode from the design data, must match the values of
// SubStepEnum.
void Route(int kind, const std::string& subStepName, const std::string& name) {
    SubStepModel m;
    m.subStepType = static_cast<SubStepModel::SubStepEnum>(kind);
    m.subStepName = subStepName;
    ProcessSingleton::Instance().BottomScrollViewClickWithSubSubStepModel(m, name);
}

// Counterpart of Route for colours: the model is built the same way, but the hexadecimal text is
// converted first and takes the three-step path.
void RouteColor(int kind, const std::string& subStepName, const std::string& colorText) {
    SubStepModel m;
    m.subStepType = static_cast<SubStepModel::SubStepEnum>(kind);
    m.subStepName = subStepName;
    ProcessSingleton::Instance().BottomScrollViewClickWithSubThreeStepModel(
        m, ColorUtil::HexToColor(colorText), "01");
}

// The save's last stage, on the main thread.
void StoreRecord(std::shared_ptr<FingerNailData> record, std::shared_ptr<engine::Texture2D>,
                 bool written, std::string failure, std::string digest) {
    // The record is committed only after its picture was written, together with the digest of the
    // bytes that went to disk.
    if (written) {
        UserData::Instance().CommitFingerDatas(record->FingerNum, *record, digest);
    } else {
        Log().error("保存数据失败{}", failure);
        // Passes null in place of the record, so a finger whose picture failed is not stored as
        // finished with this data.
        UserData::Instance().SaveFingerDatas(record->FingerNum, nullptr);
    }
    auto& game = GameContoller::freeModeGame();
    // The save spans several frames, and InitFixNail may have opened the next finger's record
    // meanwhile. Comparing the pointers keeps that newer record from being dropped.
    if (game.CurrentData == record) game.CurrentData.reset();
}

// Worker task B: the folder and the file.
void WriteFingerImage(OrvaneMainThreadDispatcher* dispatcher, std::string folder,
                      std::vector<uint8_t> bytes, std::shared_ptr<FingerNailData> record,
                      std::shared_ptr<engine::Texture2D> texture) {
    // Turns true only as the last act of the try block, so a standard exception from any step
    // leaves it false, with its text in failure, and StoreRecord is still posted.
    bool ok = false;
    std::string failure, digest;
    try {
        std::error_code ec;
        std::string error;
        // The error_code overload reports trouble as false instead of throwing, which leads on to
        // the attempt to create the folder. An existing folder is the ordinary case from the
        // second save on, and the work continues.
        if (std::filesystem::exists(folder, ec))
            Log().info("CreateFolder failed: folder is exists");
        else if (!engine::AtomicFile::CreateFolders(folder, &error))
            throw std::runtime_error(error);
        // Tested before the write so that an empty encoding takes the failure path and leaves an
        // earlier picture of this finger untouched.
        if (bytes.empty()) throw std::runtime_error("the image could not be encoded");
        // Whole and durable beside the old picture; it replaces it once the record is saved.
        if (!engine::AtomicFile::Write(
                UserData::StartFingerPicture(record->FingerNum, record->FinalMap), bytes, &error))
            throw std::runtime_error(error);
        // Taken from the bytes in memory, not by reading the file back.
        digest = Digest::Md5Hex(std::span<const uint8_t>(bytes));
        ok = true;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // The values are captured by copy because this function has returned, and its locals are gone,
    // by the time the dispatcher may run the lambda.
    dispatcher->Enqueue([record, texture, ok, failure,
                         digest] { StoreRecord(record, texture, ok, failure, digest); },
                        false);
}

// Stage 4: three main-thread frames (pixel copy, PNG encoding, start of the write).
engine::Routine delaySave(OrvaneMainThreadDispatcher* dispatcher,
                          std::shared_ptr<engine::Texture2D> texture,
                          std::shared_ptr<std::vector<engine::Color32>> pixels,
                          std::shared_ptr<FingerNailData> record) {
    // The shared pointers are coroutine parameters by value, so the coroutine's frame keeps the
    // texture, pixels and record alive across the suspensions; references could dangle after the
    // first one.
    texture->SetPixels32(*pixels);
    pixels.reset();
    // Gives the frame back between the pixel copy and the encoding, so their costs do not add up
    // in a single frame.
    co_await engine::NextFrame();
    // Kept behind a shared pointer so that the non-mutable lambda below can still move the vector
    // out instead of copying the encoded picture.
    auto bytes =
        std::make_shared<std::vector<uint8_t>>(engine::ImageConversion::EncodeToPNG(*texture));
    co_await engine::NextFrame();
    const std::string folder = engine::Application::persistentDataPath() + "/Fingers/";
    // Must be set before the work is queued, since WriteFingerImage builds its target path from
    // it. Finger 3 gives "3.png", so saving the same finger again uses the same file name.
    record->FinalMap = std::to_string(record->FingerNum) + ".png";
    WorkerPool::QueueUserWorkItem([dispatcher, folder, bytes, record, texture] {
        WriteFingerImage(dispatcher, folder, std::move(*bytes), record, texture);
    });
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// GameContoller

GameContoller::FreeModeGame& GameContoller::freeModeGame() {
    // A function-local static is built on the first call and lives until the program ends, so
    // references to the game stay valid and its state carries over from one Start to the next
    // unless it is reset.
    static FreeModeGame game;
    return game;
}

GameContoller::BookModeGame& GameContoller::bookModeGame() {
    static BookModeGame game;
    return game;
}

namespace {

// Does nothing when the main view does not exist, so callers need no check of their own.
void ShowStartButton() {
    if (auto* v = ViewController::GetView<MainView>("MainView")) v->ShowStartBtn();
}

// The lobby root, or null (logged: it is preloaded from "Prefab/Object/Lobby.prefab").
LobbyProxy* Lobby() {
    LobbyProxy* l = LobbyProxy::Instance.Get();
    if (!l) Log().error("no lobby root: Prefab/Object/Lobby.prefab was not loaded");
    return l;
}

}  // namespace

void GameContoller::ResetGame() {
    if (MainProxy* m = MainProxy::Instance.Get())
        m->ResetFakeBG();
    else
        Log().error("no manicure scene root: Prefab/Object/Main.prefab was not loaded");
}

// Returns to the lobby with a new customer walking in. The start button waits for the end of that
// walk, unlike in BackLobby, which shows it at once.
void GameContoller::LoadLobby() {
    ResetGame();
    LobbyProxy* lobby = Lobby();
    if (lobby) {
        lobby->Show();
        lobby->LoadMoveIn("Character_1", [] {
            // The view is looked up when the callback runs, not when it is registered, because it
            // may have gone in between.
            if (ViewController::GetView<View>("MainView")) ShowStartButton();
        });
    }
    ViewController::ShowView("MainView", false);
    // Without a lobby no customer walks in to bring the start button: it shows at once.
    if (!lobby) ShowStartButton();
    engine::Resources::UnloadUnusedAssets();
}

// Shows the lobby again without a walk-in, so there is no callback to wait for and the start
// button is requested directly.
void GameContoller::BackLobby() {
    ResetGame();
    if (LobbyProxy* lobby = Lobby()) lobby->Show();
    ViewController::ShowView("MainView", false);
    ShowStartButton();
    engine::Resources::UnloadUnusedAssets();
}

// ---------------------------------------------------------------------------------------------
// ModeGame

void GameContoller::ModeGame::Start() {
    Log().info("{}开始", ClassName());
}

// Leads back to the lobby, so a derived Close should release what it holds before calling this
// one.
void GameContoller::ModeGame::Close() {
    Log().info("{}结束", ClassName());
    GameContoller::Instance().LoadLobby();
}

// ---------------------------------------------------------------------------------------------
// BookModeGame

void GameContoller::BookModeGame::Start() {
    ModeGame::Start();
    // The controller sits inactive on the main root until a guided game starts.
    MainProxy* main = MainProxy::Instance.Get();
    engine::GameObject* obj = main ? main->PorcessController.Get() : nullptr;
    controller = obj ? obj->GetComponent<::PorcessController>() : nullptr;
    gameStartTime = Now();
    // Loaded before the controller is switched on: if the design cannot be read, the early return
    // leaves the controller's object as it was.
    currentData = GameData::LoadProductData("RAINBOW2");
    if (!currentData) {
        Log().error("the guided design 'RAINBOW2' cannot be read; the guided game does not start");
        return;
    }
    if (::PorcessController* c = controller.Get()) {
        // The object and then the component are switched on before the design is handed over, so
        // BeginGuidedGame runs on an active controller.
        obj->SetActive(true);
        c->SetEnabled(true);
        c->BeginGuidedGame(*currentData);
        return;
    }
    Log().error(
        "no guided step controller (MainProxy.PorcessController); the guided game does "
        "not start");
}

// Shared end of the guided base and mask steps. What comes next is decided by the guided
// controller, not here.
void GameContoller::BookModeGame::NextStep() {
    if (::PorcessController* c = controller.Get()) return c->CurrentFingerNextStepAction();
    Log().error("no guided step controller to take the finished step");
}

void GameContoller::BookModeGame::OnFinishBaseMap() {
    NextStep();
}
void GameContoller::BookModeGame::OnFinishMask() {
    NextStep();
}

// ---------------------------------------------------------------------------------------------
// FreeModeGame: lifecycle

void GameContoller::FreeModeGame::Start() {
    ModeGame::Start();
    gameStartTime = Now();
    auto* controller = ProcessSingleton::Instance().FreeMode();
    // A guided game may have started since the controller registered: this game's reports are ours.
    if (controller) {
        ProcessSingleton::Instance().processControllerFreeMode = controller->gameObject();
        ProcessSingleton::Instance().isFreeModel = true;
    }
    // Rebuilds the saved fingers before the hand is reset, because it turns the hand from finger
    // to finger and leaves it at the last one visited.
    LoadProcess();
    ModelController* model = controller ? controller->GetModelControllerComponent() : nullptr;
    if (model) model->ResetHandMode();
    // The game normally begins through the hub's start action; without a hub the hand animation is
    // requested from the model directly.
    if (CanvasScript* hub = CanvasScript::Existing()) {
        hub->StartButtonAction();
    } else {
        Log().error("no process button hub (CanvasScript) in the manicure scene");
        if (model) model->DoOpenHandlAnimation(true);
    }
}

// The layer copies are released before the base Close, whose LoadLobby ends by unloading unused
// assets; in the other order they would still be referenced then. A save already under way has its
// own pixels and record and is not cancelled.
void GameContoller::FreeModeGame::Close() {
    // Empties the entries but keeps the list's length, so GetPosTex returns null for these fingers
    // until they are captured again.
    for (auto& t : FingersTex) t.reset();
    BaseMap.reset();
    SpongeMap.reset();
    ShadowMap.reset();
    MaskMap.reset();
    SVGMap.reset();
    GraffitiMap.reset();
    HighLightMap.reset();
    CurrentData.reset();
    ModeGame::Close();
}

// Moves the game's time mark to now, so the seconds reported afterwards leave out the time since
// Start.
void GameContoller::FreeModeGame::StartGameAction() {
    gameStartTime = Now();
}

// Opens a new record instead of clearing the old one, because a running save may still hold the
// previous finger's record.
void GameContoller::FreeModeGame::InitFixNail(int32_t fingerNumber) {
    CurrentData = std::make_shared<FingerNailData>();
    CurrentData->FingerNum = fingerNumber;
    // Layers left from the last finger would otherwise be folded into this one, and a stale
    // BaseMap would also steer SetFinalHighlightMapData to the wrong object.
    BaseMap = SpongeMap = HighLightMap = ShadowMap = MaskMap = SVGMap = GraffitiMap = nullptr;
}

void GameContoller::FreeModeGame::StartFixFingerAction() {
    startFixFingerTime = Now();
}

// The highlight has to be copied first, since SaveFingerData reads HighLightMap as one of its
// seven layers.
void GameContoller::FreeModeGame::FinishCurrentFinger() {
    SetFinalHighlightMapData();
    SaveFingerData();
}

// Takes the finger from the open record, not from the controller's current number, so the copies
// belong to the nail being recorded. Without a controller or a record it returns null, and the
// captures then yield null layers.
GameObject* GameContoller::FreeModeGame::CurrentFingerBone() const {
    auto* controller = ProcessSingleton::Instance().FreeMode();
    if (!controller || !CurrentData) return nullptr;
    return controller->FingerBone(CurrentData->FingerNum);
}

// ---------------------------------------------------------------------------------------------
// Layer captures

void GameContoller::FreeModeGame::FinishChooseBaseMap() {
    // Besides the colour, this step supplies the shadow and the pose; the mask, shape and graffiti
    // steps add one layer and leave the pose alone.
    GameObject* bone = CurrentFingerBone();
    BaseMap = CopyLayer(bone, "BrushDrawColor", "Color");
    ShadowMap = CopyLayer(bone, "BrushDrawColor", "Shadow");
    RecordTransform(bone, "BrushDrawColor", CurrentData.get());
}

// Supplies the shadow and pose from the sponge's object, replacing any that FinishChooseBaseMap
// stored for this finger. BaseMap itself is not touched.
void GameContoller::FreeModeGame::FinishSponge() {
    GameObject* bone = CurrentFingerBone();
    SpongeMap = CopyLayer(bone, "SponeDrawColor", "BaseGradientColor");
    ShadowMap = CopyLayer(bone, "SponeDrawColor", "Shadow");
    RecordTransform(bone, "SponeDrawColor", CurrentData.get());
}

void GameContoller::FreeModeGame::FinishMask() {
    MaskMap = CopyLayer(CurrentFingerBone(), "PaperDrawColor", "paperImage");
}

void GameContoller::FreeModeGame::FinishSvgShape() {
    SVGMap = CopyLayer(CurrentFingerBone(), "SvgShapeDrawColor", "SvgShapeImage");
}

void GameContoller::FreeModeGame::FinishGraffiti() {
    GraffitiMap = CopyLayer(CurrentFingerBone(), "GraffitiDrawColor", "GraffitiImage");
}

// A non-null BaseMap selects the brush object as the source of the highlight; otherwise it comes
// from the sponge object.
void GameContoller::FreeModeGame::SetFinalHighlightMapData() {
    HighLightMap =
        CopyLayer(CurrentFingerBone(), BaseMap ? "BrushDrawColor" : "SponeDrawColor", "Highlight");
}

// ---------------------------------------------------------------------------------------------
// Choices

void GameContoller::FreeModeGame::ChangeNail(const std::string& nailID) {
    // The plate number is the text's trailing decimal digits ("3", or "jiapian003").
    size_t digits = nailID.size();
    while (digits > 0 && nailID[digits - 1] >= '0' && nailID[digits - 1] <= '9') --digits;
    int n = 0;
    // For "jiapian003" the loop stops at index 7 and "003" is parsed as 3. A text without trailing
    // digits leaves an empty range, which from_chars reports as an error, and so does a number too
    // large for int.
    auto [end, ec] = std::from_chars(nailID.data() + digits, nailID.data() + nailID.size(), n);
    if (ec != std::errc() || end != nailID.data() + nailID.size() || n < 1 || n > 5) {
        Log().error("nail shape '{}' is not a plate number 1 to 5; ignored", nailID);
        return;
    }
    if (auto* controller = ProcessSingleton::Instance().FreeMode())
        controller->SelectNailPlatePrefabsAction(n);
    // The same number is kept in the record so that LoadProcess can ask for the matching plate
    // later. Without an open record the plate changes but nothing is stored.
    if (CurrentData) CurrentData->NailShape = n;
}

void GameContoller::FreeModeGame::ChangeBaseMap(const GameData::BaseMapType& type,
                                                const GameData::BaseRes& baseMap) {
    Route(type.PaintMode, type.Name, baseMap.Name);
}

void GameContoller::FreeModeGame::ChangeSpongeType(const GameData::BaseMapType& type,
                                                   const GameData::BaseRes& baseMap) {
    // One-character names get a leading zero: "7" becomes "07", while "12" and an empty name pass
    // unchanged. The sub-step is fixed at 4 here instead of coming from the type's PaintMode.
    Route(4, type.Name, baseMap.Name.size() == 1 ? "0" + baseMap.Name : baseMap.Name);
}

void GameContoller::FreeModeGame::ChangeSpongeColor(const GameData::PatternColor& colorRes) {
    // Before a base type has been chosen, the colour is still sent, with an empty sub-step name.
    RouteColor(4, currentBaseMapType ? currentBaseMapType->Name : "", colorRes.ColorString);
}

void GameContoller::FreeModeGame::ChangePattern(std::shared_ptr<GameData::BaseRes> pattern) {
    // Stored before the check, so currentPattern takes the new value, or becomes null, even when
    // the choice is then ignored.
    currentPattern = std::move(pattern);
    if (!currentPatternType || !currentPattern) {
        Log().error("pattern chosen without a pattern kind; ignored");
        return;
    }
    Route(currentPatternType->PatternMode, currentPatternType->Name, currentPattern->Name);
}

void GameContoller::FreeModeGame::ChangePatternColor(const GameData::PatternColor& colorRes) {
    if (!currentPatternType) {
        Log().error("pattern colour chosen without a pattern kind; ignored");
        return;
    }
    RouteColor(currentPatternType->PatternMode, currentPatternType->Name, colorRes.ColorString);
}

void GameContoller::FreeModeGame::ChangeSticker(const GameData::BaseRes& sticker) {
    Route(8, "Sticker", sticker.Name);
}

void GameContoller::FreeModeGame::ChangeDecoration(const GameData::BaseRes& decoration) {
    Route(9, "Decoration", decoration.Name);
}

// The cast yields null for a null item or one of another kind, so such an item clears the current
// choice. The nail, ring and background setters below behave alike.
void GameContoller::FreeModeGame::ChangePose(std::shared_ptr<GameData::BaseRes> item) {
    currentPose = std::dynamic_pointer_cast<GameData::Pose>(item);
}
// Unlike the overload taking a text, this one only remembers the item; neither the plate on the
// hand nor the record changes.
void GameContoller::FreeModeGame::ChangeNail(std::shared_ptr<GameData::BaseRes> item) {
    currentNail = std::dynamic_pointer_cast<GameData::Nail>(item);
}
void GameContoller::FreeModeGame::ChangeRing(std::shared_ptr<GameData::BaseRes> item) {
    currentRing = std::dynamic_pointer_cast<GameData::Ring>(item);
}
void GameContoller::FreeModeGame::ChangePoseBackground(std::shared_ptr<GameData::BaseRes> item) {
    currentPoseBackground = std::dynamic_pointer_cast<GameData::PoseBackgroud>(item);
}

// ---------------------------------------------------------------------------------------------
// Picker preparations and step ends

void GameContoller::FreeModeGame::InitChooseSpongeColor() {
    // Searched for in the scene on each call, and nothing happens when there is no such brush.
    if (auto* brush = engine::FindObjectOfType<HaiMianFreeModeBushTool>(true)) brush->Show();
}

// Prepares the tool that the chosen pattern kind colours with: mode 5 shows the paper brush, mode
// 6 shows the shape brush and also starts the shape colouring. Other modes need nothing here.
void GameContoller::FreeModeGame::InitChoosePatternColor() {
    if (!currentPatternType) return;
    if (currentPatternType->PatternMode == 5) {
        if (auto* brush = engine::FindObjectOfType<PaperBrushTool>(true)) brush->Show();
    } else if (currentPatternType->PatternMode == 6) {
        if (auto* brush = engine::FindObjectOfType<SvgShapeBrushTool>(true)) brush->Show();
        if (auto* svg = engine::FindObjectOfType<SvgShapeDrawController>(true))
            svg->StartSvgShapeDrawColor();
    }
}

// Starts the clock and zeroes the counts that FinishChooseSticker reports. Skipping it would mix
// an earlier sticker session into the event.
void GameContoller::FreeModeGame::InitChooseSticker() {
    stickerStartTime = Now();
    ApplayStickerCount = CancelStickerCount = 0;
}

void GameContoller::FreeModeGame::InitChooseDecoration() {
    decorationStartTime = Now();
    ApplayDecorationCount = CancelDecorationCount = ClearAllDecorationCount = 0;
    // Called for its side effect: the rig then exists before a preview is asked for, and
    // RecordFingeTex need not build it.
    CaptureRig();
}

// Tells the step controller side first, then reports how long the choice took and how many
// stickers were applied and removed since InitChooseSticker.
void GameContoller::FreeModeGame::FinishChooseSticker() {
    ProcessSingleton::Instance().FinishChooseSticker();
    LogEvent("FinishSticker", {{"time", Bucket(Now() - stickerStartTime, 5)},
                               {"count", std::to_string(ApplayStickerCount)},
                               {"delete_num", std::to_string(CancelStickerCount)}});
}

// Only reports the figures gathered since InitChooseDecoration; unlike the sticker counterpart, it
// does not notify ProcessSingleton.
void GameContoller::FreeModeGame::FinishChooseDecoration() {
    LogEvent("FinishDecors", {{"time", Bucket(Now() - decorationStartTime, 5)},
                              {"count", std::to_string(ApplayDecorationCount)},
                              {"delete_num", std::to_string(CancelDecorationCount)},
                              {"deleteAll_num", std::to_string(ClearAllDecorationCount)}});
}

// ---------------------------------------------------------------------------------------------
// Previews and time buckets

void GameContoller::FreeModeGame::RecordFingeTex(int32_t fingerNumber) {
    // Ensures the five slots before the index is used, as the list may still be shorter on the
    // first capture.
    if (FingersTex.size() < 5) FingersTex.resize(5);
    if (fingerNumber < 0 || fingerNumber > 4) {
        Log().error("RecordFingeTex: finger {} is not 0 to 4", fingerNumber);
        return;
    }
    ScreenShotProxy* rig = CaptureRig();
    if (!rig) Log().error("no capture rig (ScreenShotProxy) for finger {}'s preview", fingerNumber);
    // Without a rig the slot is set to null, so an outdated preview is not kept.
    FingersTex[size_t(fingerNumber)] = rig ? rig->GetDecorationTex(fingerNumber) : nullptr;
}

// Null means either a number outside the list or a finger without a preview, so callers cannot
// tell the two apart.
std::shared_ptr<engine::Texture2D> GameContoller::FreeModeGame::GetPosTex(int32_t v) const {
    if (v < 0 || size_t(v) >= FingersTex.size()) return nullptr;
    return FingersTex[size_t(v)];
}

// Rounds up to whole seconds and numbers groups of interval + 1 seconds from 1. With interval 5,
// 4.2 s becomes 5 and falls in "1", 5.2 s becomes 6 and falls in "2", and 12 s gives "3". Negative
// times count as 0, and the interval must not be -1, which would divide by zero.
std::string GameContoller::FreeModeGame::Bucket(float seconds, int interval) {
    const int whole = seconds <= 0 ? 0 : int(std::ceil(seconds));
    return std::to_string(whole / (interval + 1) + 1);
}

// Rounds as Bucket does, so the text form below puts the same elapsed time in the same group.
int GameContoller::FreeModeGame::SecondFromStartGame() const {
    const float s = Now() - gameStartTime;
    return s <= 0 ? 0 : int(std::ceil(s));
}

std::string GameContoller::FreeModeGame::SecondFromStartGameToString(int interval) const {
    return std::to_string(SecondFromStartGame() / (interval + 1) + 1);
}

std::string GameContoller::FreeModeGame::SecondFromStartGameToString(float startTime,
                                                                     int interval) const {
    return Bucket(Now() - startTime, interval);
}

std::string GameContoller::FreeModeGame::EndFixFingerTimeString(int interval) const {
    return SecondFromStartGameToString(startFixFingerTime, interval);
}

void GameContoller::FreeModeGame::LogEvent(const std::string& name, LogEventParams params) {
    // The lambda owns its name and parameters, because it runs after the caller's strings may be
    // gone.
    OrvaneMainThreadDispatcher::Instance()->Enqueue(
        [name, params = std::move(params)] { LogGameplayEvent(name, params); }, true);
}

// ---------------------------------------------------------------------------------------------
// Finger save

void GameContoller::FreeModeGame::FoldLayers(
    const std::array<const std::vector<engine::Color32>*, 7>& layers,
    std::vector<engine::Color32>& out) {
    // The row pointers carry no length, so a layer shorter than the output is left out here before
    // its data is handed on. Null layers are dropped too, and the rest keep their order.
    std::vector<const engine::Color32*> rows;
    for (const auto* l : layers)
        if (l && l->size() >= out.size()) rows.push_back(l->data());
    ColorUtil::AddColorRows(rows, out);
}

// Reads the layers on the main thread, scales and folds them on a worker, then posts delaySave to
// the main thread for the texture and PNG. A second worker task writes the file, and StoreRecord
// finishes on the main thread. The call returns long before the record is stored.
void GameContoller::FreeModeGame::SaveFingerData() {
    if (!CurrentData) {
        Log().error("SaveFingerData: no finger in progress");
        return;
    }
    constexpr size_t kPixels = size_t(kFingerImageSize) * kFingerImageSize;
    // This own reference ties the whole save to one record, whatever CurrentData points to by the
    // time the later stages run.
    std::shared_ptr<FingerNailData> record = CurrentData;
    auto texture = std::make_shared<engine::Texture2D>(kFingerImageSize, kFingerImageSize);
    auto pixels = std::make_shared<std::vector<engine::Color32>>(kPixels);
    // Fixes the order in which the layers reach FoldLayers. It holds pointers to the members, so
    // it is used only within this call and not passed to the worker.
    const std::shared_ptr<engine::Texture2D>* order[7] = {
        &BaseMap, &SpongeMap, &MaskMap, &SVGMap, &GraffitiMap, &HighLightMap, &ShadowMap};
    // Pixels are read now, on the main thread; a layer of another size is scaled to the image on
    // the worker (nearest pixel), so a nail painted on a smaller texture still shows.
    struct Layer {
        std::vector<engine::Color32> pixels;
        int width = 0, height = 0;
    };
    auto inputs = std::make_shared<std::array<Layer, 7>>();
    for (int i = 0; i < 7; ++i) {
        const auto& layer = *order[i];
        // A step that was skipped leaves its entry empty, which is how the worker recognises a
        // layer to pass over.
        if (!layer || layer->width() <= 0 || layer->height() <= 0) continue;
        Layer& in = (*inputs)[size_t(i)];
        in.pixels = layer->GetPixels32();
        in.width = layer->width();
        in.height = layer->height();
        // The scaling below computes indices from width and height, so a buffer of another length
        // could be read past its end.
        if (in.pixels.size() != size_t(in.width) * size_t(in.height)) {
            Log().error("finger layer {} cannot be read; left out of the image", i);
            in = Layer{};
        }
    }
    // The stages come back through the dispatcher, a persistent object taken here on the main
    // thread (its posting is safe from any thread, its lookup is not).
    OrvaneMainThreadDispatcher* dispatcher = OrvaneMainThreadDispatcher::Instance();
    // Captures the pixel copies and shared pointers but not the game itself, so a new finger or
    // Close can reset the members while the worker runs.
    WorkerPool::QueueUserWorkItem([dispatcher, inputs, pixels, texture, record] {
        try {
            constexpr int kSide = kFingerImageSize;
            std::array<const std::vector<engine::Color32>*, 7> layers{};
            for (size_t i = 0; i < 7; ++i) {
                Layer& in = (*inputs)[i];
                if (in.pixels.empty()) continue;
                if (in.width != kSide || in.height != kSide) {
                    std::vector<engine::Color32> scaled(size_t(kSide) * kSide);
                    for (int y = 0; y < kSide; ++y) {
                        // Multiplying before dividing maps the rows evenly: for a source half as
                        // high, rows 0 and 1 both read row 0 and row 2 reads row 1. As y stays
                        // below kSide, the result stays below the source height; columns work the
                        // same way.
                        const size_t sy = size_t(y) * size_t(in.height) / kSide;
                        for (int x = 0; x < kSide; ++x)
                            scaled[size_t(y) * kSide + size_t(x)] =
                                in.pixels[sy * size_t(in.width) +
                                          size_t(x) * size_t(in.width) / kSide];
                    }
                    // The scaled pixels replace the originals inside the shared inputs, so the
                    // pointer taken next stays valid until the fold is done.
                    in.pixels = std::move(scaled);
                }
                layers[i] = &in.pixels;
            }
            FoldLayers(layers, *pixels);
        } catch (const std::exception& e) {
            Log().error("finger image fold failed: {}", e.what());
        }
        dispatcher->Enqueue(delaySave(dispatcher, texture, pixels, record), false);
    });
}

void GameContoller::FreeModeGame::SaveDecorations(int32_t fingerNumber,
                                                  const std::vector<DecorationSaveData>* list) {
    // An empty list is ignored like a null one, so decorations already in the record stay there.
    if (!list || list->empty() || !CurrentData) return;
    // Works on a copy so that stamping the finger number does not alter the caller's list.
    std::vector<DecorationSaveData> saved = *list;
    for (auto& d : saved) d.NailNum = fingerNumber;
    CurrentData->Decorations = std::move(saved);
}

void GameContoller::FreeModeGame::LoadDecorations(int32_t, engine::Transform* root,
                                                  const std::vector<DecorationSaveData>* list) {
    if (!list || list->empty() || !root) return;
    auto decal = ResourcesManager::Load<engine::Template>("Prefab/Object/Decal.prefab");
    if (!decal) {
        Log().error("Prefab/Object/Decal.prefab is missing; finger {}'s decorations are not shown",
                    root->gameObject()->name);
        return;
    }
    // Each rebuilt decoration belongs to the finger's bone, which owns its object.
    for (const auto& d : *list) {
        // Created for what its constructor does; the local object itself ends with each pass of
        // the loop.
        DecorationData rebuilt(decal, root, d);
    }
}

// Walks the fingers in the controller's order, rebuilds each nail that has a saved record and
// captures a preview of each finger visited. Start relies on it to restore a design in progress.
void GameContoller::FreeModeGame::LoadProcess() {
    auto* controller = ProcessSingleton::Instance().FreeMode();
    if (!controller) {
        Log().error("LoadProcess: no free-design step controller");
        return;
    }
    CaptureRig();
    auto nailData = ResourcesManager::Load<engine::Template>("Prefab/Object/NailData.prefab");
    ModelController* model = controller->GetModelControllerComponent();
    const int bones = int(controller->fingerBones.size());
    // Bounded by the five entries of fingerSort as well as by the bones. The index is a place in
    // that order, not a finger: with the default order, 0 stands for finger 4.
    for (int i = 0; i < bones && i < 5; ++i) {
        const int finger = controller->fingerSort[size_t(i)];
        GameObject* bone = controller->FingerBone(finger);
        if (auto record = UserData::Instance().GetFingerData(finger); record && bone) {
            if (!nailData) {
                Log().error(
                    "Prefab/Object/NailData.prefab is missing; finger {} shows its bare nail",
                    finger);
            } else {
                engine::Transform* bt = bone->transform();
                // Hides the bone's first two children so the rebuilt nail does not overlap them.
                // This depends on the child order of the bone; the count check covers a bone with
                // fewer.
                for (int c = 0; c < 2 && c < bt->childCount(); ++c)
                    bt->GetChild(c)->gameObject()->SetActive(false);
                GameObject* shown = engine::Instantiate(nailData);
                shown->SetActive(true);
                // The plate of the recorded shape supplies the parent and the mesh. If it is not
                // found, the bone serves as parent and the mesh is null.
                GameObject* plate = controller->GetNailPlateAction(record->NailShape, finger);
                auto* proxy = shown->GetComponent<NailDataProxy>();
                auto* filter = plate ? plate->GetComponent<engine::MeshFilter>() : nullptr;
                if (proxy)
                    proxy->Load(*record, plate ? plate->transform()->parent() : bt,
                                filter ? filter->sharedMesh() : nullptr);
                // Local values count relative to the parent, so they are set after Load, which is
                // given that parent.
                shown->transform()->SetLocalPosition(record->localPosition);
                shown->transform()->SetLocalEulerAngles(record->localEulerAngles);
                shown->transform()->SetLocalScale(record->localScale);
                LoadDecorations(finger, bt, &record->Decorations);
            }
        }
        // The hand is turned before the capture so that the preview is taken with this finger in
        // place. Both lines also run for fingers without a record, which get a preview of their
        // present look.
        if (model) model->JumpFingerPos(finger);
        RecordFingeTex(finger);
    }
}
