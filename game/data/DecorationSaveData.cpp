/*
 * Converts a decoration record to and from JSON. The writer puts out every field; the reader
 * starts from a default record and overwrites what it finds, so absent or null keys keep their
 * defaults. Vectors pass through the `Vector3ToJson` and `Vector3FromJson` pair in both
 * directions, and a value of the wrong kind throws to the caller.
 */
#include "game/data/DecorationSaveData.h"

#include <stdexcept>

using nlohmann::ordered_json;

ordered_json Vector3ToJson(const engine::Vector3& v) {
    ordered_json j = ordered_json::object();
    j["x"] = v.x;
    j["y"] = v.y;
    j["z"] = v.z;
    return j;
}

engine::Vector3 Vector3FromJson(const ordered_json& j) {
    // Null is refused as well, which is why the record readers test for null before they call
    // this.
    if (!j.is_object())
        throw std::invalid_argument("a vector must be an {\"x\",\"y\",\"z\"} object");
    engine::Vector3 v;
    // A missing component reads as 0, like any absent field.
    if (auto it = j.find("x"); it != j.end()) v.x = it->get<float>();
    // A null component, unlike an absent one, throws.
    if (auto it = j.find("y"); it != j.end()) v.y = it->get<float>();
    if (auto it = j.find("z"); it != j.end()) v.z = it->get<float>();
    return v;
}

void to_json(ordered_json& j, const DecorationSaveData& d) {
    j = ordered_json::object();
    j["NailNum"] = d.NailNum;
    j["RootPos"] = Vector3ToJson(d.RootPos);
    j["RootRot"] = Vector3ToJson(d.RootRot);
    j["RootScale"] = Vector3ToJson(d.RootScale);
    j["DecalRot"] = Vector3ToJson(d.DecalRot);
    j["TexName"] = d.TexName;
    j["Order"] = d.Order;
}

void from_json(const ordered_json& j, DecorationSaveData& d) {
    if (!j.is_object()) throw std::invalid_argument("a decoration must be a JSON object");
    // Resetting first keeps values of an earlier use from surviving; after a throw the record may
    // be partly filled.
    d = DecorationSaveData();
    if (auto it = j.find("NailNum"); it != j.end() && !it->is_null()) it->get_to(d.NailNum);
    if (auto it = j.find("RootPos"); it != j.end() && !it->is_null())
        d.RootPos = Vector3FromJson(*it);
    if (auto it = j.find("RootRot"); it != j.end() && !it->is_null())
        d.RootRot = Vector3FromJson(*it);
    if (auto it = j.find("RootScale"); it != j.end() && !it->is_null())
        d.RootScale = Vector3FromJson(*it);
    if (auto it = j.find("DecalRot"); it != j.end() && !it->is_null())
        d.DecalRot = Vector3FromJson(*it);
    if (auto it = j.find("TexName"); it != j.end() && !it->is_null()) it->get_to(d.TexName);
    if (auto it = j.find("Order"); it != j.end() && !it->is_null()) it->get_to(d.Order);
}
