#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "game/tools/BaseController.h"

class GraffitiTool;

// Tool controller of the graffiti step (both play modes): lays the graffiti layer on the nail,
// feeds the stamping decal the chosen pattern's stamp images, sets stamp size and spacing from
// the width slider and keeps one record per stroke for the step's analytics. The stamping
// itself is done by the paint decal and screen-hit painter on `nearlyByDecalCollider`.
class GraffitiController : public BaseController {
public:
    // One stroke: "graffiti_name", "width", "isChangeWidth", in that order.
    using TouchRecord = std::vector<std::pair<std::string, std::string>>;

    engine::Ref<engine::GameObject> graffitiDrawColor;
    engine::Ref<engine::GameObject> nearlyByDecalCollider;
    engine::Ref<GraffitiTool> graffitiTool;

    std::vector<TouchRecord> everyTouchList;
    std::string currentGraffitiName;
    std::string isChangeWidth = "no";
    int revoke_num = 0;
    float baseRadius = 0.2f;
    float baseInterval = 128.0f;
    float currentWidth = 0.0f;

    static constexpr int kMaxStamps = 10;

    void SelectDrawGraffitiName(const std::string& graffitiName);
    void SetDecalRadiusAndInterval(float value);
    void GraffitiUndoAction();
    void TouchEndAction();
    void DetachTouchHandlers();
    void DestoryDrawColors();

    // "Other/ZavuZirs/Graffiti/<name>/<name>_<kk>.png", kk two digits from 01.
    static std::string StampPath(const std::string& name, int k);

protected:
    void Start() override;
};
