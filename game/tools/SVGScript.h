#pragma once

#include <chrono>
#include <memory>
#include <stack>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/tools/SvgShapeModel.h"

namespace engine {
class Camera;
class RenderTexture;
class SvgDocument;
class Texture;
class Texture2D;
class VectorLine;
struct RgbaBuffer;
}  // namespace engine
class SVGImage;

// What the shape analysis calls back at the end of each of its passes.
class ISvgShapeAnalysisListener {
public:
    virtual ~ISvgShapeAnalysisListener() = default;
    virtual void FinishSvgShapeTransformMaskImage() = 0;
};

// Turns an SVG shape into its zones in painting order (from the element ids) and renders, for
// the zone at hand, the images the painting tool lays on the nail: once per shape a preview of
// the whole shape, then per zone a dotted outline and a mask. Each render is its camera's
// target texture, held by reference: the next render by that camera changes what it shows.
// Each camera draws its own display: the preview and mask displays (SVGImage) and the outline
// lines, fitted into its target (document top at the texture's top).
class SVGScript : public engine::Behaviour {
public:
    static constexpr const char* kShapeRoot = "Other/ZavuZirs/SvgShape/";

    engine::Ref<engine::Camera> sottedLineCamera;
    engine::Ref<engine::Camera> maskCamera;
    engine::Ref<engine::Camera> previewCamera;
    engine::Ref<engine::GameObject> sottedLineCanvas;
    engine::Ref<engine::GameObject> maskCanvas;
    engine::Ref<SVGImage> svgImage;
    engine::Ref<SVGImage> previewImage;
    std::shared_ptr<engine::Texture2D> lineTexture;
    engine::Color lineColor = engine::Color::white;
    int32_t segments = 60;
    // Size of the target textures given to cameras that have none (the plate masks' size).
    int32_t renderSize = 256;
    std::shared_ptr<engine::Texture> cutPerviewImage;
    std::shared_ptr<engine::Texture> cutImage1;
    std::shared_ptr<engine::Texture> cutImage4;
    std::string svgShapeName;
    engine::Ref<engine::GameObject> callBackObject;
    bool isLongNailPlate = false;
    bool isNeedResetPosition = false;
    std::chrono::system_clock::time_point startDateTime, startDateTime1;
    std::vector<std::vector<SvgShapeModel>> finalSvgShapeModelList;
    int32_t totalStep = 0;
    int32_t currentStep = 0;
    std::vector<std::shared_ptr<engine::VectorLine>> tempSottedLines;
    std::vector<std::shared_ptr<engine::VectorLine>> tempMaskLines;
    engine::Vector2 colorPos;
    std::stack<int32_t> stackX, stackY;
    std::vector<std::vector<engine::Color>> colorLists;

    // Analyses a shape and runs its first pass (preview, then zone 0). A missing or broken
    // shape is logged and gives no zones; the callback still comes, so the step can go on.
    void SetSvgShapeWithSvgName(const std::string& svgName, engine::GameObject* callBackObj,
                                bool isLongPlate);
    // The pass of zone `currentStep`: outline, then mask.
    void CreateDottedLineImage();

    void CreatePreviewImage();
    engine::Routine PaperImageScreenshot(engine::Camera* camera);
    void DrawDottedLineWithPositionList(const std::vector<std::vector<engine::Vector2>>& positions);
    engine::Routine DottedLineScreenshot(engine::Camera* camera);
    void CreteMaskImage();
    engine::Routine MaskImageScreenshot(engine::Camera* camera);

    void DrawMaskImageWithPositionList(const std::vector<std::vector<engine::Vector2>>& positions);
    // Fills the transparent area around each seed with opaque white, eight-connected; returns a
    // new texture, or `texture` itself when a seed lands on an opaque pixel.
    std::shared_ptr<engine::Texture2D> CalculateVector2(std::shared_ptr<engine::Texture2D> texture,
                                                        const std::vector<engine::Vector2>& seeds);
    static engine::Color getColor(const engine::Texture2D& texture, int x, int y);
    static engine::Color getColor(int x, int y,
                                  const std::vector<std::vector<engine::Color>>& rows);
    static void setColor(int x, int y, engine::Color color,
                         std::vector<std::vector<engine::Color>>& rows);
    static void setColor(engine::Texture2D& texture, int x, int y, engine::Color color);
    void LogTime(const std::string& label);

    // The zones of a parsed document for one plate length, in painting order (tests, tools).
    static std::vector<std::vector<SvgShapeModel>> BuildZones(
        const std::shared_ptr<const engine::SvgDocument>& document, bool isLongPlate);
    // The outline settings of the analysis: 1000 vertices per scene unit of 100 document units.
    static constexpr float kVerticesPerDocumentUnit = 10.0f;

protected:
    void Awake() override;

private:
    std::shared_ptr<const engine::SvgDocument> document_;
    void Callback();
    // Clears the camera's target and draws into it; the target (null without a camera).
    std::shared_ptr<engine::Texture> RenderInto(
        engine::Camera* camera, const std::function<void(engine::RgbaBuffer&)>& draw);
    engine::SvgTransform DocumentToPixels(int width, int height) const;
};
