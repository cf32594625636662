/*
 * Turns a named SVG shape into painting zones and renders a preview, a dotted outline and a mask
 * for them. SetSvgShapeWithSvgName starts a chain in which each stage waits for the end of a
 * frame, draws through RenderInto and calls the next: preview, dotted line, mask, then Callback.
 * The stages share document_, finalSvgShapeModelList and currentStep, so a new shape should not be
 * set while a chain is still running. The preview is made once per shape; calling
 * CreateDottedLineImage after the callback processes the next zone.
 */
#include "game/tools/SVGScript.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/ShapeRasterizer.h"
#include "engine/paint/VectorLine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"
#include "game/tools/SVGImage.h"
#include "game/tools/SvgVectorAsset.h"

using namespace engine;

namespace {

Logger& log() {
    return Log::Get("SVGScript");
}

// Shape names come from the catalogue and level data, which remote packages may deliver; they
// name a folder and must not reach outside it.
bool IsPlainName(const std::string& name) {
    // Two dots are refused anywhere, so "a..b" fails as well as ".."; a slash fails the character
    // test below.
    if (name.empty() || name == "." || name.find("..") != std::string::npos) return false;
    // The cast matters because isalnum is undefined for negative char values, which bytes of
    // non-ASCII names can be.
    for (char ch : name)
        if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.'))
            return false;
    return true;
}

// A failed load is logged here and returns null, which callers store as the sprite; the display
// then draws nothing.
std::shared_ptr<SvgVectorAsset> LoadAsset(const std::string& path) {
    auto asset = ResourcesManager::Load<SvgVectorAsset>(path);
    if (!asset) log().error("vector graphics '{}' not found", path);
    return asset;
}

}  // namespace

void SVGScript::Awake() {
    for (Camera* cam : {sottedLineCamera.Get(), maskCamera.Get(), previewCamera.Get()}) {
        if (!cam) continue;
        // The analysis renders on demand only.
        cam->SetEnabled(false);
        // A target assigned in the template is kept; otherwise the camera gets a square one of
        // renderSize, since RenderInto needs a target to write to.
        if (!cam->targetTexture)
            cam->targetTexture = std::make_shared<RenderTexture>(renderSize, renderSize, 0);
    }
}

// Filters the shapes by plate length, orders them by step and groups them into zones. Shapes given
// as (step, subStep) (1,0), (2,0), (2,1), (3,0) become three zones, the second holding two shapes.
// The sort ignores subStep, so a sub-shape joins a zone only if it follows another shape of its
// step in the document. A null document gives an empty list.
std::vector<std::vector<SvgShapeModel>> SVGScript::BuildZones(
    const std::shared_ptr<const SvgDocument>& document, bool isLongPlate) {
    std::vector<SvgShapeModel> kept;
    if (document) {
        for (const SvgShape& shape : document->shapes) {
            // An aliasing pointer: it points at one shape but shares ownership of the whole
            // document, so models stay valid after document_ is replaced.
            std::shared_ptr<const SvgShape> element(document, &shape);
            SvgShapeModel model;
            switch (shape.kind) {
                case SvgElementKind::Path:
                    model.AnalysisPathElementAction(element);
                    break;
                case SvgElementKind::Circle:
                    model.AnalysisCircleElementAction(element);
                    break;
                case SvgElementKind::Ellipse:
                    model.AnalysisEllipseElementAction(element);
                    break;
                default:
                    // Other kinds carry no zone data; they would enter as zones without outline.
                    log().warning("element '{}' is not a path, circle or ellipse; dropped",
                                  shape.id);
                    continue;
            }
            // Tested after the switch because the model is default-built and gets its data from
            // the analysis call.
            if (model.isLongNailPlate == isLongPlate) kept.push_back(std::move(model));
        }
    }
    // Stable, so zones that share a step keep the document's order.
    std::stable_sort(kept.begin(), kept.end(), [](const SvgShapeModel& a, const SvgShapeModel& b) {
        return a.step < b.step;
    });
    std::vector<std::vector<SvgShapeModel>> zones;
    for (SvgShapeModel& m : kept) {
        // A subStep of 0 opens a new zone even when the step repeats. Calling front() needs no
        // further check, as each zone is created with one shape in it.
        if (m.subStep != 0 && !zones.empty() && zones.back().front().step == m.step)
            zones.back().push_back(std::move(m));
        else
            zones.push_back({std::move(m)});
    }
    return zones;
}

void SVGScript::SetSvgShapeWithSvgName(const std::string& svgName, GameObject* callBackObj,
                                       bool isLongPlate) {
    startDateTime = startDateTime1 = std::chrono::system_clock::now();
    svgShapeName = svgName;
    callBackObject = callBackObj;
    isLongNailPlate = isLongPlate;

    // Dropped before loading, so a bad name or failed parse leaves no document instead of the
    // previous shape's.
    document_.reset();
    const std::string folder = std::string(kShapeRoot) + svgName + "/";
    const bool plain = IsPlainName(svgName);
    if (!plain) log().error("'{}' is not a shape name", svgName);
    // A shape called "leaf" is read from "leaf/leaf.asset" under kShapeRoot. A name that is not
    // plain never reaches the loader.
    if (auto asset = plain ? LoadAsset(folder + svgName + ".asset") : nullptr) {
        SvgFlattenOptions options;
        options.verticesPerUnit = kVerticesPerDocumentUnit;
        std::string error;
        if (auto doc = SvgDocument::Parse(asset->svgText(), options, &error))
            document_ = std::make_shared<SvgDocument>(std::move(*doc));
        else
            log().error("shape '{}' is not a usable SVG document: {}", svgName, error);
    }
    // With no document this gives zero zones, yet the chain below still runs with nothing to draw,
    // so the listener is called and does not wait forever on a bad shape.
    finalSvgShapeModelList = BuildZones(document_, isLongPlate);
    totalStep = int32_t(finalSvgShapeModelList.size());
    currentStep = 0;
    // A missing document has been logged already; this covers a valid one whose shapes are all for
    // the other plate length.
    if (document_ && totalStep == 0)
        log().error("shape '{}' has no zone for the {} plate", svgName,
                    isLongPlate ? "long" : "short");
    CreatePreviewImage();
}

void SVGScript::CreatePreviewImage() {
    // Without a document the old sprite is cleared so the previous preview cannot reappear. It
    // also means the path below is built only from a name that passed IsPlainName.
    if (SVGImage* display = previewImage.Get(); display && !document_) {
        display->sprite.reset();
    } else if (display) {
        // For "leaf" this is "leaf/leaf_l.asset" on the long plate and "leaf/leaf_s.asset" on the
        // short one.
        const std::string path = std::string(kShapeRoot) + svgShapeName + "/" + svgShapeName +
                                 (isLongNailPlate ? "_l" : "_s") + ".asset";
        display->sprite = LoadAsset(path);
    }
    StartCoroutine(PaperImageScreenshot(previewCamera.Get()));
}

Routine SVGScript::PaperImageScreenshot(Camera* camera) {
    // The camera may be destroyed during the waits, so it is held as a Ref and resolved again
    // afterwards instead of keeping the raw pointer across them.
    Ref<Camera> cam(camera);
    co_await EndOfFrame();
    co_await EndOfFrame();
    cutPerviewImage = RenderInto(cam.Get(), [this](RgbaBuffer& target) {
        if (SVGImage* display = previewImage.Get()) display->DrawInto(target);
    });
    CreateDottedLineImage();
}

void SVGScript::CreateDottedLineImage() {
    startDateTime = startDateTime1 = std::chrono::system_clock::now();
    // DrawDottedLineWithPositionList appends, so the lines of the previous zone must go first.
    tempSottedLines.clear();
    // A zone can hold several shapes, and the outlines of all of them go into the same picture.
    if (currentStep >= 0 && currentStep < totalStep) {
        for (const SvgShapeModel& model : finalSvgShapeModelList[size_t(currentStep)])
            DrawDottedLineWithPositionList(model.svgPathList);
    } else if (totalStep > 0) {
        // The message counts from 1: with two zones done, currentStep is 2 and it reports zone 3
        // of 2. The chain continues with no lines.
        log().error("no zone {} in shape '{}' ({} zones)", currentStep + 1, svgShapeName,
                    totalStep);
    }
    StartCoroutine(DottedLineScreenshot(sottedLineCamera.Get()));
}

// Adds one line for each outline. The spline is built with at least one segment, even if the
// segments setting is zero or negative.
void SVGScript::DrawDottedLineWithPositionList(const std::vector<std::vector<Vector2>>& positions) {
    for (const auto& points : positions) {
        auto line = std::make_shared<VectorLine>("Spline", std::vector<Vector2>{}, lineTexture,
                                                 16.0f, LineType::Continuous, LineJoin::Weld);
        line->layer = 23;
        line->lineWidth = 16;
        line->textureScale = 2;
        line->color = lineColor;
        // Document coordinates; the camera's render fits them into its target.
        line->MakeSpline(points, std::max(1, segments), true);
        tempSottedLines.push_back(std::move(line));
    }
}

Routine SVGScript::DottedLineScreenshot(Camera* camera) {
    Ref<Camera> cam(camera);
    co_await EndOfFrame();
    cutImage1 = RenderInto(cam.Get(), [this](RgbaBuffer& target) {
        // Computed from the buffer's real size, so the outline fits whatever target the camera
        // has.
        SvgTransform toPixels = DocumentToPixels(target.width, target.height);
        for (const auto& line : tempSottedLines) line->Draw(target, toPixels);
    });
    CreteMaskImage();
}

void SVGScript::CreteMaskImage() {
    if (SVGImage* display = svgImage.Get()) {
        // Cleared first, so with no document or no zone left the mask comes out without the
        // previous zone's shape.
        display->sprite.reset();
        if (document_ && currentStep < totalStep) {
            // Mask files count zones from 1: "leaf" at currentStep 0 reads "leaf/leaf.1-l.asset"
            // for the long plate and "leaf/leaf.1-s.asset" for the short one.
            const std::string path = std::string(kShapeRoot) + svgShapeName + "/" + svgShapeName +
                                     "." + std::to_string(currentStep + 1) +
                                     (isLongNailPlate ? "-l" : "-s") + ".asset";
            display->sprite = LoadAsset(path);
        }
    }
    StartCoroutine(MaskImageScreenshot(maskCamera.Get()));
}

Routine SVGScript::MaskImageScreenshot(Camera* camera) {
    Ref<Camera> cam(camera);
    co_await EndOfFrame();
    cutImage4 = RenderInto(cam.Get(), [this](RgbaBuffer& target) {
        if (SVGImage* display = svgImage.Get()) display->DrawInto(target);
    });
    // Advanced before the callback, so the listener sees the number of zones finished so far, 1
    // after the first, and can start the next zone from inside the callback.
    currentStep += 1;
    Callback();
}

// Informs only the first component that implements the listener interface. Returning straight
// after the call also means the loop does not touch the component list again, which the listener
// may have changed.
void SVGScript::Callback() {
    GameObject* target = callBackObject.Get();
    if (!target) return;
    for (const auto& c : target->components())
        if (auto* listener = dynamic_cast<ISvgShapeAnalysisListener*>(c.get())) {
            listener->FinishSvgShapeTransformMaskImage();
            return;
        }
}

SvgTransform SVGScript::DocumentToPixels(int width, int height) const {
    Rect from = document_ ? document_->viewBox : Rect{0, 0, float(width), float(height)};
    return SvgTransform::FitRect(from, Rect{0, 0, float(width), float(height)}, SvgFit::Meet, true);
}

// Draws into a CPU buffer and copies it to the camera's target. The result is that same target and
// not a copy, so the next render through the camera overwrites an image returned earlier; a
// listener has to use or copy it before starting the next zone.
std::shared_ptr<Texture> SVGScript::RenderInto(Camera* camera,
                                               const std::function<void(RgbaBuffer&)>& draw) {
    if (!camera || !camera->targetTexture) {
        log().error("a camera of the analysis is missing");
        return nullptr;
    }
    std::shared_ptr<RenderTexture> target = camera->targetTexture;
    // A new buffer for each render, so nothing of the last picture shows through.
    RgbaBuffer buffer(target->width(), target->height());
    draw(buffer);
    std::span<uint8_t> out = target->colorBuffer();
    // Guards the raw copy: a 512 by 512 target must offer 1,048,576 bytes, four for each pixel. On
    // a mismatch the copy is skipped and memory outside the target is not written.
    if (out.size() == buffer.pixels.size() * 4)
        std::memcpy(out.data(), buffer.pixels.data(), out.size());
    target->IncrementUpdateCount();
    return target;
}

// Like the dotted lines but thin and without a texture, and collected in tempMaskLines. It
// appends, so the list has to be emptied by whoever wants a fresh drawing.
void SVGScript::DrawMaskImageWithPositionList(const std::vector<std::vector<Vector2>>& positions) {
    for (const auto& points : positions) {
        auto line = std::make_shared<VectorLine>("Spline", std::vector<Vector2>{}, nullptr, 2.0f,
                                                 LineType::Continuous, LineJoin::Weld);
        line->layer = 24;
        line->lineWidth = 2;
        line->color = lineColor;
        line->MakeSpline(points, std::max(1, segments), true);
        tempMaskLines.push_back(std::move(line));
    }
}

Color SVGScript::getColor(const Texture2D& texture, int x, int y) {
    return texture.GetPixel(x, y);
}

// Rows are indexed y first. A position outside them reads as a default colour, and y is checked
// before x because the row's length is needed for the second test.
Color SVGScript::getColor(int x, int y, const std::vector<std::vector<Color>>& rows) {
    if (y < 0 || size_t(y) >= rows.size() || x < 0 || size_t(x) >= rows[size_t(y)].size())
        return {};
    return rows[size_t(y)][size_t(x)];
}

// Writes outside the rows are ignored, matching the bounds of the reading overload.
void SVGScript::setColor(int x, int y, Color color, std::vector<std::vector<Color>>& rows) {
    if (y < 0 || size_t(y) >= rows.size() || x < 0 || size_t(x) >= rows[size_t(y)].size()) return;
    rows[size_t(y)][size_t(x)] = color;
}

void SVGScript::setColor(Texture2D& texture, int x, int y, Color color) {
    texture.SetPixel(x, y, color);
}

// Flood-fills the transparent area around each seed with white and returns a new texture; the
// input's pixels are not changed. A null texture is handed back as it is, and so is the input when
// a seed falls on a pixel that is not transparent.
std::shared_ptr<Texture2D> SVGScript::CalculateVector2(std::shared_ptr<Texture2D> texture,
                                                       const std::vector<Vector2>& seeds) {
    if (!texture) return texture;
    const int w = texture->width(), h = texture->height();
    // The fill works on this copy, which serves both as the picture and as the record of visited
    // pixels.
    colorLists.assign(size_t(h), std::vector<Color>(size_t(w)));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) colorLists[size_t(y)][size_t(x)] = texture->GetPixel(x, y);
    for (const Vector2& seed : seeds) {
        // Seeds count y from the top while texture rows count from the bottom: in a texture 256
        // high, a seed at y = 56 lands on row 200.
        colorPos = {seed.x, float(h) - seed.y};
        const int sx = int(colorPos.x), sy = int(colorPos.y);
        // The outermost ring of pixels is left out here and in the neighbour test, so it is never
        // filled.
        if (sx < 1 || sy < 1 || sx >= w - 1 || sy >= h - 1) {
            log().warning("flood-fill seed ({}, {}) is outside the texture", seed.x, seed.y);
            continue;
        }
        if (texture->GetPixel(sx, sy).a != 0) return texture;
        // Marked when pushed, so no pixel enters the stacks twice.
        setColor(sx, sy, Color::white, colorLists);
        stackX.push(sx);
        stackY.push(sy);
        // The eight neighbours, diagonals included. The fill therefore slips between outline
        // pixels that touch only at a corner: with (5,5) and (6,6) drawn, it passes from (5,6) to
        // (6,5). An outline has to be thicker than that to hold it.
        static constexpr int kDx[] = {0, 1, 1, 1, 0, -1, -1, -1};
        static constexpr int kDy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
        while (!stackX.empty()) {
            // The two stacks form one list of points and must be pushed and popped together. Both
            // are empty when the loop ends, ready for the next seed.
            const int cx = stackX.top(), cy = stackY.top();
            stackX.pop();
            stackY.pop();
            for (int i = 0; i < 8; ++i) {
                const int nx = cx + kDx[i], ny = cy + kDy[i];
                if (nx < 1 || ny < 1 || nx >= w - 1 || ny >= h - 1) continue;
                // Any alpha above zero stops the fill, which covers the drawn outline and the
                // pixels already turned white.
                if (colorLists[size_t(ny)][size_t(nx)].a != 0) continue;
                setColor(nx, ny, Color::white, colorLists);
                stackX.push(nx);
                stackY.push(ny);
            }
        }
    }
    auto result = std::make_shared<Texture2D>(w, h, TextureFormat::RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) result->SetPixel(x, y, colorLists[size_t(y)][size_t(x)]);
    result->Apply();
    return result;
}

// Works as a lap timer: each call logs the milliseconds since the last one and restarts the count.
// Calls 40 and 100 ms after the start log 40 and 60. startDateTime1 is left alone and keeps the
// start of the stage.
void SVGScript::LogTime(const std::string& label) {
    auto now = std::chrono::system_clock::now();
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - startDateTime).count();
    log().info("{} 用时{}毫秒", label, ms);
    startDateTime = now;
}
