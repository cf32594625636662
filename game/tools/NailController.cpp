/*
 * Runs the nail-fixing step from clipper to filer. Start gives the finger to both tools and, after
 * a short wait, sends the clipper to its cutting point. When the clipper reports its last cut
 * through ChangeToolAction, the cut nail is made paintable, the events are queued and the clipper
 * slides away; a coroutine then destroys it and activates the filer. The nail passes between the
 * stages through the slicer's overObject and afterNailObject.
 */
#include "game/tools/NailController.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "foundation/OrvaneMainThreadDispatcher.h"
#include "foundation/ResourcesManager.h"
#include "foundation/ui/ViewController.h"
#include "game/data/UserData.h"
#include "game/nail/GameplayServices.h"
#include "game/nail/LogEventParams.h"
#include "game/tools/CutterSlicer.h"
#include "game/tools/FilerTool2.h"
#include "game/tools/FixFingerGuide.h"
#include "game/tools/NailCutterTool.h"
#include "state/Global.h"

using namespace engine;

namespace {
Logger& log() {
    return Log::Get("NailController");
}
}  // namespace

bool NailController::ShouldShowGuide() {
    return !UserData::Instance().HasPassFixFingerGuide() ||
           Global::RemoteConfig().ShowFixFingerGuideRepeat == 1;
}

void NailController::Start() {
    GameObject* finger = fingerObject.Get();
    if (!finger) log().error("no nail to fix");
    if (GameObject* anchor = fixNailsAnchor.Get(); anchor && finger) {
        // The anchor is parented without keeping its world pose and then reset, so it ends exactly
        // at the finger's origin, with the finger's rotation and scale.
        anchor->transform()->SetParent(finger->transform(), false);
        anchor->transform()->SetLocalPosition(Vector3::zero);
        anchor->transform()->SetLocalEulerAngles(Vector3::zero);
        anchor->transform()->SetLocalScale(Vector3::one);
    }
    if (CutterSlicer* slicer =
            clipperCollider ? clipperCollider->GetComponent<CutterSlicer>() : nullptr)
        slicer->overObject = finger;
    else
        log().error("the cutting plane has no slicer");
    if (FilerTool2* filer = filerObject ? filerObject->GetComponent<FilerTool2>() : nullptr)
        filer->neckedNailsObject = finger ? finger->transform() : nullptr;
    else
        log().error("the filer object has no filer");
    StartCoroutine(StartDoAnimation());
}

Routine NailController::StartDoAnimation() {
    // The wait puts the clipper's first move after Start has returned.
    co_await WaitForSeconds(0.01f);
    if (NailCutterTool* cutter = nailCutter ? nailCutter->GetComponent<NailCutterTool>() : nullptr)
        cutter->InitCutterStatus();
    else
        log().error("no clipper to start");
}

void NailController::ChangeToolAction() {
    CutterSlicer* slicer =
        clipperCollider ? clipperCollider->GetComponent<CutterSlicer>() : nullptr;
    // Takes the object the slicer holds at this point, which need not be the finger it was given
    // in Start. Without a slicer the finger itself goes on to the filer.
    afterNailObject = slicer ? slicer->overObject : fingerObject;
    if (GameObject* nail = afterNailObject.Get()) MakeCutNailPaintable(*nail);

    if (GameObject* cutter = nailCutter.Get())
        Tw::DOMove(cutter->transform(), cutter->transform()->position() + Vector3{0.5f, 0, -0.2f},
                   toolMoveTime);

    if (ShouldShowGuide()) ViewController::ShowView(FixFingerGuide::kViewName, false, {});
    // The view is looked up after ShowView so that a guide opened just above is found. With no
    // guide open the cast gives null and the text update is skipped.
    if (auto* guide = dynamic_cast<FixFingerGuide*>(FixFingerGuide::FindOpen()))
        guide->UpdateFixFingerGuide(GuideStep::FileNail);

    LogCutNailEvents();
    StartCoroutine(DestoryNailCutter());
}

// Gives the nail a paint layer for the filer, limited by the mask's alpha channel. A nail with a
// texture uses it as the layer's source. One without gets the mask's size, or 256 by 256 when the
// mask did not load, filled with the material's colour.
void NailController::MakeCutNailPaintable(GameObject& nail) {
    Renderer* renderer = nail.GetComponent<Renderer>();
    if (!renderer) {
        log().error("the cut nail '{}' has no renderer to paint", nail.name);
        return;
    }
    nail.AddComponent<MaterialCloner>();
    auto* layer = nail.AddComponent<PaintableTexture>();
    // The layer starts from what the nail shows; a plain material gives its colour over the
    // mask's size.
    std::shared_ptr<Material> material = renderer->material();
    std::shared_ptr<Texture> look = material ? material->mainTexture() : nullptr;
    auto mask = ResourcesManager::Load<Texture2D>(kMaskPath);
    if (look) {
        layer->SetSource(look);
    } else {
        layer->width = mask ? mask->width() : 256;
        layer->height = mask ? mask->height() : 256;
        if (material) layer->SetColor(material->color());
    }
    if (mask) {
        layer->localMaskTexture = mask;
        layer->localMaskChannel = PaintChannel::Alpha;
    } else {
        log().warning("mask '{}' did not load; the filer paints the whole nail", kMaskPath);
    }
}

void NailController::LogCutNailEvents() {
    auto* dispatcher = OrvaneMainThreadDispatcher::Instance();
    // The text is worked out now and captured by value, so the queued event carries the time of
    // the cut and needs nothing from this object when it runs. An unset function gives an empty
    // string.
    std::string bucket = GameplayServices::SecondFromStartGameToString
                             ? GameplayServices::SecondFromStartGameToString(5)
                             : std::string();
    dispatcher->Enqueue(
        [bucket] {
            LogGameplayEvent("FinishCutNail", LogEventParams{{"time", bucket}});
        },
        true);
    UserData& user = UserData::Instance();
    const int n = user.FinishCutNailNumber();
    // The plain event goes out at every cut nail, the numbered one only while the stored number is
    // at most 5. At 5 it sends "FinishCutNail5" and stores 6, which ends the series.
    if (n <= 5) {
        std::string name = "FinishCutNail" + std::to_string(n);
        dispatcher->Enqueue([name] { LogGameplayEvent(name, LogEventParams{}); }, true);
        user.SetFinishCutNailNumber(n + 1);
    }
}

Routine NailController::DestoryNailCutter() {
    // Waits a tenth longer than the slide started in ChangeToolAction, so the clipper is not
    // destroyed under its own tween. With the default 0.5 s that is 0.55 s.
    co_await WaitForSeconds(toolMoveTime * 1.1f);
    if (GameObject* cutter = nailCutter.Get()) Object::Destroy(cutter);
    MoveFilerToOriginPosition();
}

void NailController::MoveFilerToOriginPosition() {
    GameObject* filer = filerObject.Get();
    if (!filer) {
        log().error("no filer to move on to");
        return;
    }
    // The filer is activated before its start position is set up.
    filer->SetActive(true);
    if (auto* tool = filer->GetComponent<FilerTool2>()) tool->InitFilterStartPosition();
}

void NailController::DetachTouchHandlers() {
    if (FilerTool2* filer = filerObject ? filerObject->GetComponent<FilerTool2>() : nullptr)
        filer->DetachTouchHandlers();
}

void NailController::DestoryLuojiaAction() {
    // ChangeToolAction fills afterNailObject; while it is empty nothing is destroyed.
    if (GameObject* nail = afterNailObject.Get()) Object::Destroy(nail);
}
