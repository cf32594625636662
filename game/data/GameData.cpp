/*
 * Fills the game's content lists from a JSON catalogue and answers lookups on them. `BindData`
 * chooses the downloaded or the built-in text, `ParseGameRes` turns it into a separate document,
 * and `Apply` moves that into the members and derives the flat sticker and decoration lists.
 * Guided designs take their own path through `LoadProductData`. The icon, texture and template
 * getters use no catalogue state: they build a path and load it through `ResourcesManager`.
 * Lookups by name find nothing until `Apply` has run.
 */
#include "game/data/GameData.h"

#include "state/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "foundation/ResourcesManager.h"

using nlohmann::json;

namespace {

engine::Logger& log() {
    return engine::Log::Get("GameData");
}

// An absent or null key keeps the default; a value of the wrong kind throws, which rejects
// the whole document.
template <class T>
void Read(const json& j, const char* key, T& dst) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(dst);
}

// Reads the fields that catalogue items and guided designs share. The object check matters because
// a key lookup in a number or string simply finds nothing: without it such an entry would pass as
// an item full of defaults.
void ReadBase(const json& j, GameData::BaseRes& r) {
    if (!j.is_object()) throw std::invalid_argument("an item must be a JSON object");
    Read(j, "Order", r.Order);
    Read(j, "Name", r.Name);
    Read(j, "State", r.State);
    Read(j, "ResType", r.ResType);
}

// `ReadList` picks among these overloads by item type. Each reads the shared fields first, so an
// entry that is not an object is refused before its own keys are tried.
void ReadItem(const json& j, GameData::SkinColor& r) {
    ReadBase(j, r), Read(j, "ColorValue", r.ColorValue);
}
void ReadItem(const json& j, GameData::NailShape& r) {
    ReadBase(j, r), Read(j, "ShapeName", r.ShapeName);
}
void ReadItem(const json& j, GameData::BaseMap& r) {
    ReadBase(j, r), Read(j, "MapType", r.MapType);
}
void ReadItem(const json& j, GameData::PatternType& r) {
    ReadBase(j, r), Read(j, "PatternMode", r.PatternMode);
}
void ReadItem(const json& j, GameData::PaperMask& r) {
    ReadBase(j, r);
}
void ReadItem(const json& j, GameData::SvgShape& r) {
    ReadBase(j, r);
}
void ReadItem(const json& j, GameData::Graffiti& r) {
    ReadBase(j, r), Read(j, "Width", r.Width);
}
// In a catalogue, `Apply` later overwrites the type read here with the name of the enclosing
// group. The same goes for a decoration's type and for the Pose of nails and rings.
void ReadItem(const json& j, GameData::Sticker& r) {
    ReadBase(j, r), Read(j, "StikerType", r.StikerType);
}
void ReadItem(const json& j, GameData::Decoration& r) {
    ReadBase(j, r), Read(j, "DecorationType", r.DecorationType);
}
void ReadItem(const json& j, GameData::Nail& r) {
    ReadBase(j, r), Read(j, "Pose", r.Pose);
}
void ReadItem(const json& j, GameData::Ring& r) {
    ReadBase(j, r), Read(j, "Pose", r.Pose);
}
void ReadItem(const json& j, GameData::PoseBackgroud& r) {
    ReadBase(j, r);
}

// Declared before `ReadList` because the call inside that template finds just the overloads
// visible at its definition. The bodies follow it, since they call `ReadList` for their nested
// lists.
void ReadItem(const json& j, GameData::BaseMapType& r);
void ReadItem(const json& j, GameData::StickerType& r);
void ReadItem(const json& j, GameData::DecorationType& r);
void ReadItem(const json& j, GameData::Pose& r);

// Lists of items; null entries are dropped so no picker meets a null item.
template <class T>
void ReadList(const json& j, const char* key, std::vector<std::shared_ptr<T>>& dst) {
    auto it = j.find(key);
    // An absent or null list leaves `dst` as it is, which in a freshly made document means empty.
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw std::invalid_argument(std::string(key) + " must be a JSON array");
    dst.clear();
    for (const json& e : *it) {
        if (e.is_null()) {
            log().warning("a null entry of {} is skipped", key);
            continue;
        }
        auto item = std::make_shared<T>();
        ReadItem(e, *item);
        dst.push_back(std::move(item));
    }
}

void ReadItem(const json& j, GameData::BaseMapType& r) {
    ReadBase(j, r);
    ReadList(j, "Maps", r.Maps);
    Read(j, "PaintMode", r.PaintMode);
}
void ReadItem(const json& j, GameData::StickerType& r) {
    ReadBase(j, r), ReadList(j, "Stickers", r.Stickers);
}
void ReadItem(const json& j, GameData::DecorationType& r) {
    ReadBase(j, r), ReadList(j, "Decorations", r.Decorations);
}
void ReadItem(const json& j, GameData::Pose& r) {
    ReadBase(j, r);
    ReadList(j, "Nails", r.Nails);
    ReadList(j, "Rings", r.Rings);
}

// Reads the placement that stickers and decorations share. The name has a different key and member
// for each kind, so `ReadPlacedList` reads it.
template <class P>
void ReadPlaced(const json& j, P& r) {
    if (!j.is_object()) throw std::invalid_argument("a placed item must be a JSON object");
    Read(j, "PositionX", r.PositionX);
    Read(j, "PositionY", r.PositionY);
    Read(j, "Scale", r.Scale);
    Read(j, "Angle", r.Angle);
}

template <class P>
void ReadPlacedList(const json& j, const char* key, const char* nameKey, std::vector<P>& dst) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_array()) throw std::invalid_argument(std::string(key) + " must be a JSON array");
    dst.clear();
    for (const json& e : *it) {
        // Null entries are dropped here too, but without the warning that `ReadList` gives.
        if (e.is_null()) continue;
        P p;
        ReadPlaced(e, p);
        // The branch not taken is never instantiated, so each placed type needs only its own name
        // member.
        if constexpr (std::is_same_v<P, GameData::ProductSticker>)
            Read(e, nameKey, p.StickerName);
        else
            Read(e, nameKey, p.DecorationName);
        dst.push_back(std::move(p));
    }
}

// A null pointer stands for "no text" and reads as empty, so `BindData` has one case to test
// instead of two.
std::string NameOf(const std::string* text) {
    return text ? *text : std::string();
}

template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return ResourcesManager::Load<T>(path);
}

}  // namespace

bool GameData::ParseGameRes(const std::string& text, GameRes& out) {
    // With exceptions turned off, bad syntax gives a discarded value, which the next test catches
    // together with a document of another kind.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log().error("the catalogue document is not a JSON object");
        return false;
    }
    // Filled in a local and moved out at the end, so a refused document leaves `out` as it was.
    // `BindData` relies on this when it parses the built-in text into the same object after a
    // failed download.
    GameRes doc;
    // A wrong kind anywhere, even in a sticker inside a sticker type, throws through the nested
    // readers to the catch below and rejects the whole catalogue.
    try {
        ReadList(j, "SkinColors", doc.SkinColors);
        ReadList(j, "NailShapes", doc.NailShapes);
        ReadList(j, "BaseMapTypes", doc.BaseMapTypes);
        ReadList(j, "PtMaps", doc.PtMaps);
        ReadList(j, "PatternTypes", doc.PatternTypes);
        ReadList(j, "PaperMasks", doc.PaperMasks);
        ReadList(j, "SvgShapes", doc.SvgShapes);
        ReadList(j, "Graffitis", doc.Graffitis);
        ReadList(j, "StickerTypes", doc.StickerTypes);
        ReadList(j, "DecorationTypes", doc.DecorationTypes);
        ReadList(j, "Poses", doc.Poses);
        ReadList(j, "PoseBackgrouds", doc.PoseBackgrouds);
        Read(j, "ColorNameDictionary", doc.ColorNameDictionary);
        Read(j, "SvgColorRecom", doc.SvgColorRecom);
    } catch (const std::exception& e) {
        log().error("the catalogue document is malformed: {}", e.what());
        return false;
    }
    out = std::move(doc);
    return true;
}

bool GameData::ParseProductData(const std::string& text, ProductData& out) {
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log().error("the guided design is not a JSON object");
        return false;
    }
    // All or nothing, as for the catalogue: `out` changes only once the whole design has been
    // read.
    ProductData p;
    try {
        ReadBase(j, p);
        Read(j, "NailPlateShapeName", p.NailPlateShapeName);
        Read(j, "BaseMapType", p.BaseMapType);
        Read(j, "BaseMapName", p.BaseMapName);
        Read(j, "SpongeColors", p.SpongeColors);
        Read(j, "PaperMaskName", p.PaperMaskName);
        Read(j, "PaperMaskColor", p.PaperMaskColor);
        Read(j, "SvgShapeName", p.SvgShapeName);
        Read(j, "SvgShapeColors", p.SvgShapeColors);
        // Both lists use one reader; the third argument is the JSON key that holds the item's name
        // in that kind of list.
        ReadPlacedList(j, "ProductStickers", "StickerName", p.ProductStickers);
        ReadPlacedList(j, "ProductDecorations", "DecorationName", p.ProductDecorations);
    } catch (const std::exception& e) {
        log().error("the guided design is malformed: {}", e.what());
        return false;
    }
    out = std::move(p);
    return true;
}

std::shared_ptr<GameData::ProductData> GameData::LoadProductData(const std::string& productName) {
    std::string path = std::string(kProductListPath) + productName;
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) {
        log().error("guided design \"{}\" not found", path);
        return nullptr;
    }
    auto product = std::make_shared<ProductData>();
    // The parser logs what is wrong but does not know the source, so a second line adds the path.
    if (!ParseProductData(asset->text(), *product)) {
        log().error("guided design \"{}\" cannot be read", path);
        return nullptr;
    }
    return product;
}

// Null or empty text, or `LoadLocalConfig`, leads straight to the built-in copy; other text is
// parsed first and replaced by that copy if it is refused. If the built-in copy fails too, `Apply`
// is not reached and the lists bound earlier stay in use.
void GameData::BindData(const std::string* text) {
    std::string source = NameOf(text);
    bool useLocal = source.empty() || Global::LoadLocalConfig;
    GameRes doc;
    if (!useLocal && !ParseGameRes(source, doc)) {
        // A broken download (an error page, a cut-off body) must not leave the game without
        // content: the built-in copy stands in, as for no text at all.
        log().error("the downloaded catalogue is unusable; the built-in copy is read");
        useLocal = true;
    }
    if (useLocal) {
        // The message says that reading the remote configuration failed. It is logged whenever the
        // built-in copy is used, also when `LoadLocalConfig` asked for it.
        log().warning("读取远程配置失败");
        auto asset = engine::Resources::Load<engine::TextAsset>(kLocalDataPath);
        if (!asset) {
            log().error("the built-in catalogue \"{}\" is missing", kLocalDataPath);
            return;
        }
        if (!ParseGameRes(asset->text(), doc)) {
            log().error("the built-in catalogue \"{}\" cannot be read", kLocalDataPath);
            return;
        }
    }
    Apply(std::move(doc));
}

// Takes over the parsed lists, then adds what depends on their nesting. The moves come first
// because the loops below work on the members, no longer on `doc`. Item pointers are used
// unchecked here, since `ReadList` stores no null.
void GameData::Apply(GameRes&& doc) {
    skinColors = std::move(doc.SkinColors);
    nailShapes = std::move(doc.NailShapes);
    baseMapTypes = std::move(doc.BaseMapTypes);
    patternTypes = std::move(doc.PatternTypes);
    paperMasks = std::move(doc.PaperMasks);
    svgShapes = std::move(doc.SvgShapes);
    graffitis = std::move(doc.Graffitis);
    stickerTypes = std::move(doc.StickerTypes);
    decorationTypes = std::move(doc.DecorationTypes);
    poses = std::move(doc.Poses);
    poseBackgrouds = std::move(doc.PoseBackgrouds);
    colorNameDictionary = std::move(doc.ColorNameDictionary);
    svgColorRecom = std::move(doc.SvgColorRecom);

    for (const auto& group : baseMapTypes) {
        // The first group with this name wins; `PtMaps` serves its maps.
        if (group->Name == "pt") {
            ptGroup = group;
            break;
        }
    }
    // Stamps each ring and nail with the pose that lists it, whatever its own Pose key said, so an
    // item can be traced to its pose's folder (see `GetPoseRing` and `GetPoseNail`).
    for (const auto& pose : poses) {
        for (const auto& ring : pose->Rings) ring->Pose = pose->Name;
        for (const auto& nail : pose->Nails) nail->Pose = pose->Name;
    }
    // Cleared first so that a second bind does not append to the old entries. Groups of 3 and 2
    // stickers give a flat list of 5 in group order. The flat list shares its objects with the
    // groups, so a change made through one shows in the other.
    stickers.clear();
    for (const auto& group : stickerTypes) {
        for (const auto& s : group->Stickers) {
            s->StikerType = group->Name;
            stickers.push_back(s);
        }
    }
    // Same scheme as for the stickers: group name stamped on, objects shared, group order kept.
    decorations.clear();
    for (const auto& group : decorationTypes) {
        for (const auto& d : group->Decorations) {
            d->DecorationType = group->Name;
            decorations.push_back(d);
        }
    }
    if (!ptGroup) log().warning("the catalogue has no plain-colour group \"pt\"");
}

// The maps come from the group named "pt", not from the catalogue's top-level list of plain maps.
// The static empty vector gives the returned reference something to refer to when there is no such
// group.
const std::vector<std::shared_ptr<GameData::BaseMap>>& GameData::PtMaps() const {
    static const std::vector<std::shared_ptr<BaseMap>> none;
    return ptGroup ? ptGroup->Maps : none;
}

// Searches the flat list from the front, so of two stickers with one name the one in the earlier
// group is found. Null when none matches.
std::shared_ptr<GameData::Sticker> GameData::FindStickerData(std::string_view name) const {
    for (const auto& s : stickers)
        if (s->Name == name) return s;
    return nullptr;
}

// Same search over the decorations: exact name, first match, null when there is none.
std::shared_ptr<GameData::Decoration> GameData::FindDecorationData(std::string_view name) const {
    for (const auto& d : decorations)
        if (d->Name == name) return d;
    return nullptr;
}

// Assigning a fresh object resets the lists and the "pt" group together. Items that others still
// hold by shared pointer live on.
void GameData::ResetForTests() {
    *this = GameData();
}

using engine::Sprite;
using engine::Template;
using engine::Texture2D;

std::shared_ptr<Sprite> GameData::GetColorSkinIcon(const std::string& name) {
    return Load<Sprite>("GameRes/NailShape/" + name + ".png");
}
std::shared_ptr<Sprite> GameData::GetNailShapeIcon(const std::string& name) {
    return Load<Sprite>("GameRes/NailShape/" + name + ".jpg");
}
// The list picture has the suffix "_preview" and its own folder: "a1" loads
// "GameRes/Sticker/Icon/a1_preview.png", while `GetStickerTexture` takes the same name to
// "GameRes/Sticker/Texture/a1.png". Decorations follow the same pattern.
std::shared_ptr<Sprite> GameData::GetStickerIcon(const std::string& name) {
    return Load<Sprite>("GameRes/Sticker/Icon/" + name + "_preview.png");
}
std::shared_ptr<Sprite> GameData::GetStickerTypeIcon(const std::string& name) {
    return Load<Sprite>("GameRes/Sticker/TypeIcon/" + name + ".png");
}
std::shared_ptr<Sprite> GameData::GetDecorationIcon(const std::string& name) {
    return Load<Sprite>("GameRes/Decoration/Icon/" + name + "_preview.png");
}
std::shared_ptr<Sprite> GameData::GetDecorationTypeIcon(const std::string& name) {
    return Load<Sprite>("GameRes/Decoration/TypeIcon/" + name + ".png");
}
std::shared_ptr<Sprite> GameData::GetSvgShapeIcon(const std::string& name) {
    return Load<Sprite>("GameRes/SvgShape/" + name + ".jpg");
}
std::shared_ptr<Sprite> GameData::GetPaperMaskIcon(const std::string& name) {
    return Load<Sprite>("GameRes/PaperMask/" + name + ".png");
}
std::shared_ptr<Sprite> GameData::GetGraffitiIcon(const std::string& name) {
    return Load<Sprite>("GameRes/Graffiti/" + name + ".jpg");
}
std::shared_ptr<Sprite> GameData::GetBaseMapTypeIcon(const std::string& name) {
    return Load<Sprite>("GameRes/NailMap/MapType/" + name + ".jpg");
}
// Gives the texture itself, whereas the sponge counterpart below gives a sprite from a sibling
// folder.
std::shared_ptr<Texture2D> GameData::GetBaseMapIcon(const std::string& name) {
    return Load<Texture2D>("GameRes/NailMap/Normal/" + name + ".png");
}
std::shared_ptr<Sprite> GameData::GetBaseSpongeIcon(const std::string& name) {
    return Load<Sprite>("GameRes/NailMap/Sponge/" + name + ".png");
}
std::shared_ptr<Texture2D> GameData::GetStickerTexture(const std::string& name) {
    return Load<Texture2D>("GameRes/Sticker/Texture/" + name + ".png");
}
std::shared_ptr<Texture2D> GameData::GetDecorationTexture(const std::string& name) {
    return Load<Texture2D>("GameRes/Decoration/Texture/" + name + ".png");
}
std::shared_ptr<Sprite> GameData::GetPoseBackground(const std::string& name) {
    return Load<Sprite>("GameRes/PoseBackground/Texture/" + name + ".png");
}
// Each pose has its own folder, named after it, with the template and the ring and nail pictures:
// pose "p1" loads "GameRes/Pose/Item/p1/pose.prefab".
std::shared_ptr<Template> GameData::GetPose(const std::string& name) {
    return Load<Template>("GameRes/Pose/Item/" + name + "/pose.prefab");
}
// The ring is looked up inside the pose's folder, so one ring name can mean different pictures
// under different poses: "p1" and "r2" load "GameRes/Pose/Item/p1/ring/r2.png".
std::shared_ptr<Sprite> GameData::GetPoseRing(const std::string& pose, const std::string& ring) {
    return Load<Sprite>("GameRes/Pose/Item/" + pose + "/ring/" + ring + ".png");
}
std::shared_ptr<Sprite> GameData::GetPoseNail(const std::string& pose, const std::string& nail) {
    return Load<Sprite>("GameRes/Pose/Item/" + pose + "/nail/" + nail + ".png");
}
std::shared_ptr<Sprite> GameData::GetPoseIcon(const std::string& name) {
    return Load<Sprite>("GameRes/Pose/Icon/" + name + ".jpg");
}
// Background icons are .png, unlike the .jpg pose icons above.
std::shared_ptr<Sprite> GameData::GetPoseBackgroundIcon(const std::string& name) {
    return Load<Sprite>("GameRes/PoseBackground/Icon/" + name + ".png");
}
std::shared_ptr<Sprite> GameData::GetCheckpointIcon(const std::string& name) {
    return Load<Sprite>("GameRes/checkpoint/" + name + ".png");
}
std::shared_ptr<Template> GameData::GetFinishSaveImage() {
    return Load<Template>("Prefab/UI/Widget/SaveFinishImageWidget.prefab");
}
// Separate from `GetNailPoints` so the path can be had without loading. The index goes in without
// padding: 3 gives "Prefab/Object/NailsPoint/3.prefab".
std::string GameData::NailPointsPath(int32_t index) {
    return "Prefab/Object/NailsPoint/" + std::to_string(index) + ".prefab";
}
std::shared_ptr<Template> GameData::GetNailPoints(int32_t index) {
    return Load<Template>(NailPointsPath(index));
}
// The id is the file name itself, put in unchanged: "c1" loads "Prefab/Character/c1.prefab".
std::shared_ptr<Template> GameData::GetCharater(const std::string& id) {
    return Load<Template>("Prefab/Character/" + id + ".prefab");
}
