/*
 * Sets the whole paper step up in one pass of Start: places the paper object, wires the brush,
 * loads two images for the current finger and derives two textures from them. The first, white in
 * the paper's holes, limits where child 0 takes paint and also feeds the change counter; the
 * second is the paper picture shown and painted on child 1. The brush colour comes last, read from
 * the paper's image name. At the end of the step PlayMaskModelAnim curls the paper and moves it
 * away, using the skin that Start stored.
 */
#include "game/tools/PaperColorController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tw.h"
#include "foundation/ColorUtil.h"
#include "foundation/ResourcesManager.h"
#include "game/nail/GameplayServices.h"
#include "game/tools/PaperBrushTool.h"
#include "game/tools/ResourceName.h"

using namespace engine;

namespace {
Logger& Logs() {
    return engine::Log::Get("PaperColorController");
}

// The index counts pixels, not bytes: with four channels, pixel 2 has its alpha at byte 11. Images
// without an alpha channel count as fully opaque.
uint8_t AlphaAt(const TexelView& v, size_t i) {
    return v.channels == 4 ? v.data[i * 4 + 3] : 255;
}
}  // namespace

PaperBrushTool* PaperColorController::brush() const {
    return brushTool ? brushTool->GetComponent<PaperBrushTool>() : nullptr;
}

void PaperColorController::Start() {
    if (!paperDrawColor || !nailPlateObject) {
        Logs().error("'{}' needs its paper draw-colour object and a nail plate",
                     gameObject()->name);
        return;
    }
    LayOnNailPlate(paperDrawColor.Get(), nailPlateObject.Get());
    MoveUnderFingerBone(paperDrawColor.Get(), nailPlateObject.Get());
    paperDrawColor->SetActive(true);

    PaperBrushTool* b = brush();
    if (b) {
        // The brush gets its references before it is activated, so code that runs on activation
        // finds them set.
        b->processController = processController;
        b->nailPlateTransform = nailPlateObject->transform();
        brushTool->SetActive(true);
    } else {
        // A missing brush does not stop the setup: the paper is still built, and the later steps
        // test b before using it.
        Logs().error("'{}' has no paper brush", gameObject()->name);
    }

    IPorcessController* process = GetProcessController();
    NailModel* model = nailModel.Get();
    LayerModel* layer = model && model->PaperModel ? model->PaperModel->FirstLayer() : nullptr;
    if (!process || !layer) {
        Logs().error("'{}': no {}; the paper step has nothing to show", gameObject()->name,
                     process ? "paper layer in the level data" : "step controller");
        return;
    }
    // These names are spliced into resource paths below, so each one has to be a plain name before
    // a path is built from it.
    if (!ResourceName::IsPlain(model->MetaName) ||
        !ResourceName::IsPlain(layer->LayerImageMaskName) ||
        !ResourceName::IsPlain(layer->LayerImagePaperName)) {
        Logs().error("'{}': level data names no plain design or image ('{}', '{}', '{}')",
                     gameObject()->name, model->MetaName, layer->LayerImageMaskName,
                     layer->LayerImagePaperName);
        return;
    }
    // Finger numbers count from 0 and folders from 1: the first finger of a design loads from
    // "ZavuZirs/<MetaName>/1/".
    const std::string folder = "ZavuZirs/" + model->MetaName + "/" +
                               std::to_string(process->GetCurrentFingerNumber() + 1) + "/";
    auto mask = ResourcesManager::Load<Texture2D>(folder + layer->LayerImageMaskName + ".png");
    auto paper = ResourcesManager::Load<Texture2D>(folder + layer->LayerImagePaperName + ".png");
    if (!mask || !paper) {
        Logs().error("missing paper images in '{}' ('{}', '{}')", folder, layer->LayerImageMaskName,
                     layer->LayerImagePaperName);
        return;
    }
    auto* plateFilter = nailPlateObject->GetComponent<MeshFilter>();
    auto plateMesh = plateFilter ? plateFilter->sharedMesh() : nullptr;

    // Made from the paper alone; the mask image plays no part in where paint may land on the nail.
    auto nailTexture = GetNailTexture(paper);
    if (GameObject* paperLayer = Child(paperDrawColor.Get(), 0)) {
        if (auto* p = paperLayer->GetComponent<PaintableTexture>()) {
            // Source and local mask are the same texture. Its alpha is 255 in the holes and 0
            // under the paper, so the alpha channel alone tells paintable from covered.
            p->SetSource(nailTexture);
            p->localMaskTexture = nailTexture;
            p->localMaskChannel = PaintChannel::Alpha;
        }
        // The paint layer takes over the nail plate's mesh for both drawing and hit testing, so
        // hits land on the surface the player sees.
        if (plateMesh) {
            if (auto* f = paperLayer->GetComponent<MeshFilter>()) f->SetSharedMesh(plateMesh);
            if (auto* c = paperLayer->GetComponent<MeshCollider>()) c->SetSharedMesh(plateMesh);
        }
    }

    auto paperTexture = GetMaskTexture(paper, mask);
    // Without a paper texture, which GetMaskTexture refuses when sizes differ, child 1 keeps its
    // own material and maskModelSkin is not set here.
    if (GameObject* maskModel = Child(paperDrawColor.Get(), 1); maskModel && paperTexture) {
        maskModelSkin = maskModel->GetComponent<SkinnedMeshRenderer>();
        if (SkinnedMeshRenderer* skin = maskModelSkin.Get()) {
            auto material = std::make_shared<Material>(Shader::Find("Sprites/Default"));
            material->SetMainTexture(paperTexture);
            // Replaces the renderer's whole material list with this single one.
            skin->SetSharedMaterials({material});
        }
        if (auto* p = maskModel->GetComponent<PaintableTexture>()) {
            p->SetSource(paperTexture);
            p->localMaskTexture = paperTexture;
            p->localMaskChannel = PaintChannel::Alpha;
        }
    }

    // The counter works on the same hole texture as the paint layer, so the ratio that the brush
    // compares with 0.9 relates to the area left open by the paper.
    if (b && b->changeCounter) {
        b->changeCounter->texture = nailTexture;
        b->changeCounter->maskTexture = nailTexture;
    }
    Color color;
    // When the name carries no colour, SetBrushSphereTexture is not called, so isSelectedColor is
    // not set here and CanShowBrushPoint() stays false until a colour arrives.
    if (b && ColorFromPaperName(layer->LayerImagePaperName, color)) b->SetBrushSphereTexture(color);
}

bool PaperColorController::ColorFromPaperName(const std::string& paperName, Color& color) {
    const size_t first = paperName.find('_');
    if (first == std::string::npos) return false;
    const size_t second = paperName.find('_', first + 1);
    // For "paper_FF8800_2" the underscores are at 5 and 12, so 12 - 5 - 1 = 6 characters are
    // taken. With no second underscore, the rest of the name is used. The digits are not checked
    // here.
    const std::string hex = paperName.substr(
        first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    color = ColorUtil::HexToColor("#" + hex);
    return true;
}

void PaperColorController::PlayMaskModelAnim() {
    SkinnedMeshRenderer* skin = maskModelSkin.Get();
    if (!skin) {
        Logs().error("'{}' has no paper to peel off", gameObject()->name);
        return;
    }
    // Held as a Ref, not a raw pointer, because the callback runs a second later, when the model
    // may already be gone.
    Ref<Transform> model(skin->transform());
    // Drives blend shape 0 from its present weight to 100 within one second; only then does the
    // paper move to world x 4, over another second.
    maskModelTweener =
        Tw::Property<SkinnedMeshRenderer, float>(
            skin, [](SkinnedMeshRenderer& s) { return s.GetBlendShapeWeight(0); },
            [](SkinnedMeshRenderer& s, const float& w) { s.SetBlendShapeWeight(0, w); }, 100.0f,
            1.0f)
            .OnComplete([model] {
                if (Transform* t = model.Get()) Tw::DOMoveX(t, 4.0f, 1.0f);
            });
}

void PaperColorController::DetachTouchHandlers() {
    if (PaperBrushTool* b = brush()) b->DetachTouchHandlers();
    // Hides the paper model; the painted layer, child 0, stays visible.
    if (GameObject* m = Child(paperDrawColor.Get(), 1)) m->SetActive(false);
}

std::shared_ptr<Texture2D> PaperColorController::GetNailTexture(
    const std::shared_ptr<Texture>& sourceTexture) {
    const TexelView src = sourceTexture ? sourceTexture->GetTexelView() : TexelView{};
    if (src.empty()) {
        Logs().error("GetNailTexture: no readable source");
        return nullptr;
    }
    auto out = std::make_shared<Texture2D>(src.width, src.height, TextureFormat::RGBA32);
    std::span<uint8_t> dst = out->GetRawTextureData();
    const size_t n = size_t(src.width) * size_t(src.height);
    for (size_t i = 0; i < n; ++i) {
        // Only an alpha of exactly 0 is a hole; a faint edge pixel with alpha 1 already counts as
        // paper. A source without alpha has no holes, so the result is transparent throughout.
        const uint8_t v = AlphaAt(src, i) == 0 ? 255 : 0;
        // All four bytes get the same value, which makes the pixel either opaque white or
        // transparent black.
        std::fill_n(dst.data() + i * 4, 4, v);
    }
    out->Apply();
    return out;
}

std::shared_ptr<Texture2D> PaperColorController::GetMaskTexture(
    const std::shared_ptr<Texture>& sourceTexture, const std::shared_ptr<Texture>& maskTexture) {
    const TexelView src = sourceTexture ? sourceTexture->GetTexelView() : TexelView{};
    const TexelView mask = maskTexture ? maskTexture->GetTexelView() : TexelView{};
    if (src.empty() || mask.empty()) {
        Logs().error("GetMaskTexture: no readable source or mask");
        return nullptr;
    }
    // One pixel index addresses both images in the loop, so equal dimensions are required, not
    // just an equal pixel count.
    if (src.width != mask.width || src.height != mask.height) {
        Logs().error("GetMaskTexture: source {}x{} and mask {}x{} differ in size", src.width,
                     src.height, mask.width, mask.height);
        return nullptr;
    }
    auto out = std::make_shared<Texture2D>(src.width, src.height, TextureFormat::RGBA32);
    std::span<uint8_t> dst = out->GetRawTextureData();
    const size_t n = size_t(src.width) * size_t(src.height);
    for (size_t i = 0; i < n; ++i) {
        uint8_t* d = dst.data() + i * 4;
        // The mask is a yes-or-no test and does not scale the alpha: mask 10 over source alpha 200
        // gives 200.
        if (AlphaAt(mask, i) != 0) {
            const uint8_t* s = src.data + i * size_t(src.channels);
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            d[3] = AlphaAt(src, i);
        } else {
            d[0] = d[1] = d[2] = d[3] = 0;
        }
    }
    out->Apply();
    return out;
}
