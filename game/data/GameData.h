#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/GameResType.h"
#include "foundation/SingletonClass.h"

namespace engine {
class Sprite;
class Texture2D;
class Template;
}  // namespace engine

// The game's content catalogue: every item a picker can offer (skin colours, nail shapes,
// base-map groups, plain colours, pattern kinds, paper masks, SVG shapes, graffiti, sticker and
// decoration groups, poses with their nails and rings, pose backgrounds), the colour names and the
// colour recommendations of the SVG shapes. Filled once per launch by `BindData` from the
// catalogue document (remote text, or the built-in "LocalData/Data"); the pickers read the lists
// in place and keep their items, so items are shared. Also loads item icons, textures and
// templates by name. Main thread.
class GameData : public SingletonClass<GameData> {
public:
    enum class ResState : int32_t { Free = 0, Ad = 1 };

    // Base of every catalogue item.
    struct BaseRes {
        int32_t Order = 0;
        std::string Name;
        std::string State = "free";  // "free" or "ad"; anything else counts as free
        int32_t ResType = 0;
        virtual ~BaseRes() = default;

    protected:
        BaseRes() = default;
        explicit BaseRes(GameResType type) : ResType(static_cast<int32_t>(type)) {}
    };

    struct SkinColor : BaseRes {
        SkinColor() : BaseRes(GameResType::SkinColor) {}
        std::string ColorValue = "#FFFFFF";
    };
    struct NailShape : BaseRes {
        NailShape() : BaseRes(GameResType::NailShape) {}
        std::string ShapeName;
    };
    struct BaseMap : BaseRes {
        BaseMap() : BaseRes(GameResType::BaseMap) {}
        std::string MapType;
    };
    struct BaseMapType : BaseRes {
        BaseMapType() : BaseRes(GameResType::BaseMapType) {}
        std::vector<std::shared_ptr<BaseMap>> Maps;
        int32_t PaintMode = 3;  // sub-step the group opens: 3 base map, 4 sponge
    };
    struct PatternType : BaseRes {
        PatternType() : BaseRes(GameResType::PatternType) {}
        int32_t PatternMode = 5;  // 5 paper mask, 6 SVG shape, 7 graffiti, 8 sticker
    };
    // Made by the colour pickers from the plain colours; never in the document.
    struct PatternColor : BaseRes {
        PatternColor() : BaseRes(GameResType::PatternColor) {}
        std::string ColorString = "#FFFFFF";
    };
    struct PaperMask : BaseRes {
        PaperMask() : BaseRes(GameResType::PaperMask) {}
    };
    struct SvgShape : BaseRes {
        SvgShape() : BaseRes(GameResType::SvgShape) {}
    };
    struct Graffiti : BaseRes {
        Graffiti() : BaseRes(GameResType::Graffiti) {}
        float Width = 1.0f;
    };
    struct Sticker : BaseRes {
        Sticker() : BaseRes(GameResType::Sticker) {}
        std::string StikerType;  // its group's name, filled on load
    };
    struct StickerType : BaseRes {
        StickerType() : BaseRes(GameResType::StickerType) {}
        std::vector<std::shared_ptr<Sticker>> Stickers;
    };
    struct Decoration : BaseRes {
        Decoration() : BaseRes(GameResType::Decoration) {}
        std::string DecorationType;  // its group's name, filled on load
    };
    struct DecorationType : BaseRes {
        DecorationType() : BaseRes(GameResType::DecorationType) {}
        std::vector<std::shared_ptr<Decoration>> Decorations;
    };
    struct Nail : BaseRes {
        Nail() : BaseRes(GameResType::Nail) {}
        std::string Pose;  // its pose's name, filled on load
    };
    struct Ring : BaseRes {
        Ring() : BaseRes(GameResType::Ring) {}
        std::string Pose;  // its pose's name, filled on load
    };
    struct Pose : BaseRes {
        Pose() : BaseRes(GameResType::Pose) {}
        std::vector<std::shared_ptr<Nail>> Nails;
        std::vector<std::shared_ptr<Ring>> Rings;
    };
    struct PoseBackgroud : BaseRes {
        PoseBackgroud() : BaseRes(GameResType::PoseBackgroud) {}
    };

    struct ProductSticker {
        std::string StickerName;
        float PositionX = 0, PositionY = 0, Scale = 0, Angle = 0;
    };
    struct ProductDecoration {
        std::string DecorationName;
        float PositionX = 0, PositionY = 0, Scale = 0, Angle = 0;
    };
    // One guided design, read from "LocalData/ProductList/" + its name.
    struct ProductData : BaseRes {
        ProductData() = default;
        int32_t NailPlateShapeName = 0;  // the nail plate number 1 to 5
        std::string BaseMapType;         // "sponge", else a base-map group's name
        std::string BaseMapName;
        std::vector<std::string> SpongeColors;
        std::string PaperMaskName;
        std::string PaperMaskColor;
        std::string SvgShapeName;
        std::vector<std::string> SvgShapeColors;
        std::vector<ProductSticker> ProductStickers;
        std::vector<ProductDecoration> ProductDecorations;
    };

    // The catalogue document.
    struct GameRes {
        std::vector<std::shared_ptr<SkinColor>> SkinColors;
        std::vector<std::shared_ptr<NailShape>> NailShapes;
        std::vector<std::shared_ptr<BaseMapType>> BaseMapTypes;
        std::vector<std::shared_ptr<BaseMap>> PtMaps;
        std::vector<std::shared_ptr<PatternType>> PatternTypes;
        std::vector<std::shared_ptr<PaperMask>> PaperMasks;
        std::vector<std::shared_ptr<SvgShape>> SvgShapes;
        std::vector<std::shared_ptr<Graffiti>> Graffitis;
        std::vector<std::shared_ptr<StickerType>> StickerTypes;
        std::vector<std::shared_ptr<DecorationType>> DecorationTypes;
        std::vector<std::shared_ptr<Pose>> Poses;
        std::vector<std::shared_ptr<PoseBackgroud>> PoseBackgrouds;
        std::map<std::string, std::string> ColorNameDictionary;
        std::map<std::string, std::vector<std::string>> SvgColorRecom;
    };

    // Built-in copy of the catalogue document.
    static constexpr std::string_view kLocalDataPath = "LocalData/Data";
    static constexpr std::string_view kProductListPath = "LocalData/ProductList/";

    // Fills the catalogue from the document text. Empty text (a failed download) or the
    // local-configuration flag reads the built-in copy instead; so does text that is not a valid
    // document. When even the built-in copy cannot be read the catalogue stays as it was.
    void BindData(const std::string* text);
    void BindData(const std::string& text) { BindData(&text); }

    // The first item of the flattened list with exactly this name, else null.
    std::shared_ptr<Sticker> FindStickerData(std::string_view name) const;
    std::shared_ptr<Decoration> FindDecorationData(std::string_view name) const;

    const std::vector<std::shared_ptr<SkinColor>>& SkinColors() const { return skinColors; }
    const std::vector<std::shared_ptr<NailShape>>& NailShapes() const { return nailShapes; }
    const std::vector<std::shared_ptr<BaseMapType>>& BaseMapTypes() const { return baseMapTypes; }
    // The maps of the group "pt" (the plain colours); empty while no document had that group.
    const std::vector<std::shared_ptr<BaseMap>>& PtMaps() const;
    // False while no document had a "pt" group.
    bool HasPtMaps() const { return ptGroup != nullptr; }
    const std::vector<std::shared_ptr<PatternType>>& PatternTypes() const { return patternTypes; }
    const std::vector<std::shared_ptr<PaperMask>>& PaperMasks() const { return paperMasks; }
    const std::vector<std::shared_ptr<SvgShape>>& SvgShapes() const { return svgShapes; }
    const std::vector<std::shared_ptr<Graffiti>>& Graffitis() const { return graffitis; }
    const std::vector<std::shared_ptr<StickerType>>& StickerTypes() const { return stickerTypes; }
    const std::vector<std::shared_ptr<DecorationType>>& DecorationTypes() const {
        return decorationTypes;
    }
    const std::vector<std::shared_ptr<Pose>>& Poses() const { return poses; }
    const std::vector<std::shared_ptr<PoseBackgroud>>& PoseBackgrouds() const {
        return poseBackgrouds;
    }
    const std::map<std::string, std::string>& ColorNameDictionary() const {
        return colorNameDictionary;
    }
    const std::map<std::string, std::vector<std::string>>& SvgColorRecom() const {
        return svgColorRecom;
    }

    // Items in picker order: ascending `Order`, document order among equals.
    template <class T>
    static std::vector<std::shared_ptr<T>> SortByOrder(std::vector<std::shared_ptr<T>> items) {
        std::stable_sort(items.begin(), items.end(),
                         [](const auto& a, const auto& b) { return a->Order < b->Order; });
        return items;
    }

    // Parses a catalogue document; false (and a logged error) for text that is not one.
    static bool ParseGameRes(const std::string& text, GameRes& out);
    // Parses a guided design; false (and a logged error) for text that is not one.
    static bool ParseProductData(const std::string& text, ProductData& out);
    // Reads the built-in guided design "LocalData/ProductList/" + name; null (and a logged error)
    // when it is missing or malformed.
    static std::shared_ptr<ProductData> LoadProductData(const std::string& productName);

    // Loaders of item assets through the resource front; null for a missing asset. Not cached.
    static std::shared_ptr<engine::Sprite> GetColorSkinIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetNailShapeIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetStickerIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetStickerTypeIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetDecorationIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetDecorationTypeIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetSvgShapeIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetPaperMaskIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetGraffitiIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetBaseMapTypeIcon(const std::string& name);
    // A texture, not a sprite: plain colours share the one icon "pt00", tinted by the picker.
    static std::shared_ptr<engine::Texture2D> GetBaseMapIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetBaseSpongeIcon(const std::string& name);
    static std::shared_ptr<engine::Texture2D> GetStickerTexture(const std::string& name);
    static std::shared_ptr<engine::Texture2D> GetDecorationTexture(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetPoseBackground(const std::string& name);
    static std::shared_ptr<engine::Template> GetPose(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetPoseRing(const std::string& pose,
                                                       const std::string& ring);
    static std::shared_ptr<engine::Sprite> GetPoseNail(const std::string& pose,
                                                       const std::string& nail);
    static std::shared_ptr<engine::Sprite> GetPoseIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetPoseBackgroundIcon(const std::string& name);
    static std::shared_ptr<engine::Sprite> GetCheckpointIcon(const std::string& name);
    static std::shared_ptr<engine::Template> GetFinishSaveImage();
    static std::shared_ptr<engine::Template> GetNailPoints(int32_t index);
    static std::shared_ptr<engine::Template> GetCharater(const std::string& id);

    // Resource path of the nail-point template of a plate.
    static std::string NailPointsPath(int32_t index);

    // Back to the empty catalogue of a new run (tests).
    void ResetForTests();

private:
    friend class SingletonClass<GameData>;
    GameData() = default;

    // Applies a parsed document (links and flattens).
    void Apply(GameRes&& doc);

    std::vector<std::shared_ptr<SkinColor>> skinColors;
    std::vector<std::shared_ptr<NailShape>> nailShapes;
    std::vector<std::shared_ptr<BaseMapType>> baseMapTypes;
    std::shared_ptr<BaseMapType> ptGroup;  // owner of ptMaps: the first group named "pt"
    std::vector<std::shared_ptr<PatternType>> patternTypes;
    std::vector<std::shared_ptr<PaperMask>> paperMasks;
    std::vector<std::shared_ptr<SvgShape>> svgShapes;
    std::vector<std::shared_ptr<Graffiti>> graffitis;
    std::vector<std::shared_ptr<Sticker>> stickers;
    std::vector<std::shared_ptr<StickerType>> stickerTypes;
    std::vector<std::shared_ptr<Decoration>> decorations;
    std::vector<std::shared_ptr<DecorationType>> decorationTypes;
    std::vector<std::shared_ptr<Pose>> poses;
    std::vector<std::shared_ptr<PoseBackgroud>> poseBackgrouds;
    std::map<std::string, std::string> colorNameDictionary;
    std::map<std::string, std::vector<std::string>> svgColorRecom;
};
