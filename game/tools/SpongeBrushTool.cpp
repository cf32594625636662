/*
 * Prepares the sponge display for one colour band at a time. FindSpongeParts resolves the child
 * objects and has to run first, as ApplyBand, BandTexture and the hide methods read the references
 * it stores. ApplyBand then gives the band's texture, the sponge's texture and the counter the
 * same mask and limits the paint sphere to the band's layer. It picks the band by colorIndex, so a
 * caller sets colorIndex and currentColor beforehand.
 */
#include "game/tools/SpongeBrushTool.h"

#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/PaintSphere.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"

using namespace engine;

namespace {
Logger& ToolLog() {
    return engine::Log::Get("SpongeBrushTool");
}

// Layers for the bands when the content does not name them.
constexpr int kFirstBandLayer = 20;

// Only the upper bound is tested, so index must be zero or more; a null parent or too few children
// gives null, which lets callers chain lookups.
GameObject* ChildOf(const Ref<GameObject>& parent, int index) {
    if (!parent || index >= parent->transform()->childCount()) return nullptr;
    return parent->transform()->GetChild(index)->gameObject();
}
}  // namespace

SpongeBrushTool::SpongeBrushTool(BrushToolSettings settings) : BrushTool(settings) {}

const char* SpongeBrushTool::BandLetter(int band) {
    switch (band) {
        case 1:
            return "G";
        case 2:
            return "B";
        default:
            return "R";
    }
}

void SpongeBrushTool::EnsureBandLayers() {
    for (int i = 0; i < 3; ++i) {
        // Names count from 1 and bands from 0: i = 2 gives SpongeColor3, put on layer 22 if no
        // layer has that name. Names already present keep their layer.
        const std::string name = kBandLayerPrefix + std::to_string(i + 1);
        if (LayerMask::NameToLayer(name) < 0) LayerMask::SetLayerName(kFirstBandLayer + i, name);
    }
}

void SpongeBrushTool::FindSpongeParts() {
    if (brushPointObject) haimianPaint = Ref<GameObject>(ChildOf(brushPointObject, 0));
    spongeColorObjects = Ref<GameObject>(ChildOf(spongeObject, 0));
    spongeTextrueObject = Ref<GameObject>(ChildOf(spongeObject, 1));
    spongeTipObject = Ref<GameObject>(ChildOf(spongeObject, 2));
    changeCounter = Ref<ChangeCounter>(GetComponent<ChangeCounter>());
    if (!spongeObject) ToolLog().error("'{}' has no sponge display", gameObject()->name);
}

PaintableTexture* SpongeBrushTool::BandTexture(int band) const {
    GameObject* obj = ChildOf(spongeColorObjects, band);
    PaintableTexture* pt = obj ? obj->GetComponent<PaintableTexture>() : nullptr;
    if (!pt) ToolLog().error("no paintable band object {}", band);
    return pt;
}

PaintableTexture* SpongeBrushTool::SpongeTexture() const {
    return spongeTextrueObject ? spongeTextrueObject->GetComponent<PaintableTexture>() : nullptr;
}

std::shared_ptr<Texture> SpongeBrushTool::LoadTexture(const std::string& path) {
    auto tex = ResourcesManager::Load<Texture2D>(path);
    if (!tex) ToolLog().warning("missing image '{}'", path);
    return tex;
}

void SpongeBrushTool::HideTipImage() {
    if (spongeTipObject) spongeTipObject->SetActive(false);
}

int SpongeBrushTool::UndoPaintableTexture(PaintableTexture* layer) {
    // Undo returning false ends the loop as well, so a refused undo is neither counted nor
    // retried; a null layer gives 0.
    int n = 0;
    while (layer && layer->CanUndo() && layer->Undo()) ++n;
    return n;
}

void SpongeBrushTool::HideFinishedBands() {
    // Two colours use bands 0 and 1, which leaves the third band object spare; with three colours
    // it stays visible.
    if (colorCount == 2)
        if (GameObject* band2 = ChildOf(spongeColorObjects, 2)) band2->SetActive(false);
    HideTipImage();
}

void SpongeBrushTool::ApplyBand(const std::shared_ptr<Texture>& mask, bool withColour) {
    EnsureBandLayers();
    if (auto* sphere = haimianPaint->GetComponent<PaintSphere>()) {
        // Band 1 looks up SpongeColor2; found on layer 21, it gives the mask 1 << 21. The test
        // keeps a negative layer out of the shift and gives mask 0 instead.
        const int layer = LayerMask::NameToLayer(kBandLayerPrefix + std::to_string(colorIndex + 1));
        sphere->layers = layer >= 0 ? (1 << layer) : 0;
        // The sponge carries the chosen colour onto the band.
        if (withColour) sphere->color = currentColor;
    }
    PaintableTexture* band = BandTexture(colorIndex);
    if (band) {
        band->SetSource(mask);
        if (withColour) band->SetColor(currentColor);
        band->localMaskTexture = mask;
        band->localMaskChannel = PaintChannel::Alpha;
    }
    if (PaintableTexture* sponge = SpongeTexture()) {
        sponge->localMaskTexture = mask;
        sponge->localMaskChannel = PaintChannel::Alpha;
    }
    if (withColour && brushMeshRenderer)
        if (auto m = brushMeshRenderer->material()) m->SetColor(currentColor);
    // Without withColour the counter keeps its earlier reference colour, just as the sphere, band
    // and brush material keep theirs.
    if (ChangeCounter* counter = changeCounter.Get()) {
        counter->SetPaintableTexture(band);
        counter->maskTexture = mask;
        counter->texture = mask;
        if (withColour) counter->color = currentColor;
        counter->maskChannel = PaintChannel::Alpha;
    }
}
