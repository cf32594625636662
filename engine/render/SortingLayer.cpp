/*
 * Holds the one table of sorting layers, in which an id identifies a layer and its value gives the
 * drawing position. Every lookup goes through a linear search by name or id, and unknown input
 * falls back to 0 or "Default".
 */
#include "engine/render/SortingLayer.h"


#include "engine/core/Log.h"

namespace engine {

namespace {

struct Table {
    std::vector<SortingLayer> layers{SortingLayer{0, "Default", 0}};
    int nextId = 1;
};

Table& table() {
    static Table t;
    return t;
}

// The pointer leads into the table's vector, so it is valid only until the table next changes.
const SortingLayer* FindByName(std::string_view name) {
    for (const SortingLayer& l : table().layers)
        if (l.name == name) return &l;
    return nullptr;
}

const SortingLayer* FindById(int id) {
    for (const SortingLayer& l : table().layers)
        if (l.id == id) return &l;
    return nullptr;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    Table& t = table();
    // Numbering restarts at 1 as well, so an id obtained earlier may name a different layer
    // afterwards.
    t = Table{};
    bool hasDefault = false;
    for (const std::string& n : names) hasDefault = hasDefault || n == "Default";
    // Drops the built-in first entry so that "Default" can take its place from the list.
    if (hasDefault) t.layers.clear();
    for (const std::string& n : names) {
        if (FindByName(n)) continue;
        // Ids and positions may differ: "Back", "Default", "Front" get ids 1, 0, 2 and values 0,
        // 1, 2.
        const int id = n == "Default" ? 0 : t.nextId++;
        t.layers.push_back(SortingLayer{id, n, static_cast<int>(t.layers.size())});
    }
}

int SortingLayer::Add(const std::string& name) {
    if (const SortingLayer* l = FindByName(name)) return l->id;
    Table& t = table();
    SortingLayer l{t.nextId++, name, static_cast<int>(t.layers.size())};
    t.layers.push_back(l);
    return l.id;
}

std::vector<SortingLayer> SortingLayer::layers() { return table().layers; }

int SortingLayer::NameToID(std::string_view name) {
    if (const SortingLayer* l = FindByName(name)) return l->id;
    Log::Get("SortingLayer").warning("unknown sorting layer \"{}\"; using \"Default\"", name);
    return 0;
}

std::string SortingLayer::IDToName(int id) {
    const SortingLayer* l = FindById(id);
    return l ? l->name : "Default";
}

bool SortingLayer::IsValid(int id) { return FindById(id) != nullptr; }

int SortingLayer::GetLayerValueFromID(int id) {
    const SortingLayer* l = FindById(id);
    return l ? l->value : 0;
}

// Unlike NameToID, gives 0 for an unknown name without a warning.
int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const SortingLayer* l = FindByName(name);
    return l ? l->value : 0;
}

void SortingLayer::ResetForTests() { table() = Table{}; }

}  // namespace engine
