#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/LayerModel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Level data of one guided step: its single layer image, or its layers (the first one is used).
// Each step kind below names itself in `Description`.
class NailComponentModel : public engine::Component {
public:
    int32_t LayerCount = 0;
    std::string LayerImageName;
    std::vector<engine::Ref<LayerModel>> LayerArray;

    // The first layer, or null when there is none (or it is gone).
    LayerModel* FirstLayer() const;
};

// The step kinds, which differ only in what they are.
#define LQ_NAIL_STEP_MODEL(Name)             \
    class Name : public NailComponentModel { \
    public:                                  \
        std::string Description = #Name;     \
    };
LQ_NAIL_STEP_MODEL(FixNailModel)
LQ_NAIL_STEP_MODEL(SolidColorModel)
LQ_NAIL_STEP_MODEL(PointModel)
LQ_NAIL_STEP_MODEL(StickerModel)
LQ_NAIL_STEP_MODEL(SpongeModel)
LQ_NAIL_STEP_MODEL(ThumbnailModel)
LQ_NAIL_STEP_MODEL(PaperModel)
LQ_NAIL_STEP_MODEL(LightOilModel)
#undef LQ_NAIL_STEP_MODEL
