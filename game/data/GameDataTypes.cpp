/*
 * Describes the level-data components to the engine's type registry, pairing each type and field
 * with a string name. One public function does it in a single pass: layer type, common step base,
 * the step kinds through a shared helper, then the nail model and the design list. The registry is
 * the only state, and it also tells whether the pass has already run.
 */
#include "game/data/GameDataTypes.h"

#include "game/data/GameNailList.h"
#include "game/data/LayerModel.h"
#include "game/data/NailComponentModel.h"
#include "game/data/NailModel.h"
#include "engine/core/TypeRegistry.h"

namespace {

// Lists only `Description`, because each step class declares its own copy; the layer fields are
// registered once, on the base. The `template` keyword is required since the type of
// `Register<T>(name)` depends on T.
template <class T>
void RegisterStepModel(const char* name) {
    engine::TypeRegistry::Register<T>(name).template Base<NailComponentModel>().Field(
        "Description", &T::Description);
}

}  // namespace

void RegisterGameDataTypes() {
    using engine::TypeRegistry;
    // NailModel stands for the whole set: once it is found, a repeat call registers nothing at
    // all.
    if (TypeRegistry::Find<NailModel>()) return;
    TypeRegistry::Register<LayerModel>("LayerModel")
        .Field("LayerImageName", &LayerModel::LayerImageName)
        .Field("LayerImageMaskName", &LayerModel::LayerImageMaskName)
        .Field("LayerImageTipName", &LayerModel::LayerImageTipName)
        .Field("LayerImagePreviewName", &LayerModel::LayerImagePreviewName)
        .Field("LayerImagePaperName", &LayerModel::LayerImagePaperName)
        .Field("LayerImagePositionX", &LayerModel::LayerImagePositionX)
        .Field("LayerImagePositionY", &LayerModel::LayerImagePositionY);
    TypeRegistry::Register<NailComponentModel>("NailComponentModel")
        .Field("LayerCount", &NailComponentModel::LayerCount)
        .Field("LayerImageName", &NailComponentModel::LayerImageName)
        .Field("LayerArray", &NailComponentModel::LayerArray);
    RegisterStepModel<FixNailModel>("FixNailModel");
    RegisterStepModel<SolidColorModel>("SolidColorModel");
    RegisterStepModel<PointModel>("PointModel");
    RegisterStepModel<StickerModel>("StickerModel");
    RegisterStepModel<SpongeModel>("SpongeModel");
    RegisterStepModel<ThumbnailModel>("ThumbnailModel");
    RegisterStepModel<PaperModel>("PaperModel");
    RegisterStepModel<LightOilModel>("LightOilModel");
    // Eight field names here repeat step type names: "FixNailModel" was a type above, but here it
    // is a member of NailModel.
    TypeRegistry::Register<NailModel>("NailModel")
        .Field("NailPlateNames", &NailModel::NailPlateNames)
        .Field("MetaName", &NailModel::MetaName)
        .Field("Type", &NailModel::Type)
        .Field("NailPlateNum", &NailModel::NailPlateNum)
        .Field("NailPlateName", &NailModel::NailPlateName)
        .Field("Steps", &NailModel::Steps)
        .Field("StepCount", &NailModel::StepCount)
        .Field("FixNailModel", &NailModel::FixNailModel)
        .Field("SolidColorModel", &NailModel::SolidColorModel)
        .Field("PointModel", &NailModel::PointModel)
        .Field("StickerModel", &NailModel::StickerModel)
        .Field("SpongeModel", &NailModel::SpongeModel)
        .Field("ThumbnailModel", &NailModel::ThumbnailModel)
        .Field("PaperModel", &NailModel::PaperModel)
        .Field("LightOilModel", &NailModel::LightOilModel);
    TypeRegistry::Register<MetaModel>("MetaModel")
        .Field("MetaName", &MetaModel::MetaName)
        .Field("UnlockType", &MetaModel::UnlockType);
    TypeRegistry::Register<GameNailList>("GameNailList").Field("Resouces", &GameNailList::Resouces);
}
