/*
 * Keeps process-wide tables that describe types by registered name and by C++ type, and uses them
 * to create objects, attach components and fill or copy plain records. Store and StoreRecord fill
 * the tables; lookups hand out pointers straight into them, so an entry is overwritten in place
 * and never moved or removed. Creation goes name, TypeInfo, then its create function. Records
 * travel through their field table, one reader or copier per field.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace engine {

namespace {

struct Registry {
    std::deque<TypeInfo> infos;  // stable addresses: TypeInfo::base points into it
    // The transparent std::less<> lets Find look up a string_view without building a std::string.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::deque<RecordInfo> records;
    std::unordered_map<std::type_index, RecordInfo*> recordsByType;
};

Registry& R() {
    // Made on first use and never deleted, so lookups from destructors of static objects at exit
    // still find it.
    static Registry* r = new Registry();
    return *r;
}

Logger& log() {
    return Log::Get("TypeRegistry");
}

}  // namespace

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : type.name();
    // __cxa_demangle allocates its result with malloc, so it is freed here; on failure the pointer
    // is null, which free accepts.
    std::free(d);
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    // Searches the type itself before its bases, so a field declared again in a subclass hides the
    // inherited one of that name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view op) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& o : t->operations)
            if (o.name == op) return &o;
    return nullptr;
}

// A known name reuses its slot, which keeps TypeInfo::base pointers of derived types valid. One
// C++ type stored under two names keeps both names, but lookup by type then gives the latest.
TypeInfo& TypeRegistry::Store(TypeInfo info) {
    Registry& r = R();
    auto it = r.byName.find(info.name);
    TypeInfo* slot;
    if (it != r.byName.end()) {
        if (it->second->type != info.type)
            log().warning("type name '{}' re-registered for another type", info.name);
        slot = it->second;
        // Must run before the move overwrites slot->type; otherwise the earlier C++ type would
        // still lead to this entry. When the type is unchanged, the assignment to byType below
        // puts the key back.
        r.byType.erase(slot->type);
        *slot = std::move(info);
    } else {
        r.infos.push_back(std::move(info));
        slot = &r.infos.back();
        // The key comes from the stored entry, as info has been moved from.
        r.byName[slot->name] = slot;
    }
    r.byType[slot->type] = slot;
    return *slot;
}

const RecordFieldInfo* RecordInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

// Records are keyed by C++ type, not by name, so two record types may share a name. Replacing in
// place keeps RecordInfo pointers handed out earlier valid.
RecordInfo& TypeRegistry::StoreRecord(RecordInfo info) {
    Registry& r = R();
    auto it = r.recordsByType.find(info.type);
    if (it != r.recordsByType.end()) {
        log().warning("record '{}' registered again; the new field table replaces the old",
                      info.name);
        *it->second = std::move(info);
        return *it->second;
    }
    r.records.push_back(std::move(info));
    RecordInfo* slot = &r.records.back();
    r.recordsByType[slot->type] = slot;
    return *slot;
}

const RecordInfo* TypeRegistry::FindRecord(const std::type_index& type) {
    auto it = R().recordsByType.find(type);
    return it == R().recordsByType.end() ? nullptr : it->second;
}

namespace detail {

namespace {
// Names the record field in what a nested read reports.
class RecordFieldReader : public TemplateReader {
public:
    // Keeps a reference to the outer reader, so it must not outlive the read it is made for.
    RecordFieldReader(TemplateReader& outer, std::string prefix)
        : outer_(outer), prefix_(std::move(prefix)) {}
    GameObject* ResolveObject(std::string_view path) override { return outer_.ResolveObject(path); }
    std::shared_ptr<Object> LoadAsset(const std::string& path, std::type_index type) override {
        return outer_.LoadAsset(path, type);
    }
    // Prefixes stack up from the inside out: an error in field x of record B, itself held in field
    // b of record A, arrives as "A.b: B.x: ...".
    void Error(const std::string& message) override { outer_.Error(prefix_ + message); }

private:
    TemplateReader& outer_;
    std::string prefix_;
};
}  // namespace

// Problems are reported through the reader rather than thrown, and an unknown key or failing field
// costs that field alone: the loop goes on with the next key.
void ReadRecord(const RecordInfo* info, const std::type_info& type, void* dst,
                const nlohmann::json& v, TemplateReader& reader) {
    if (!info) {
        reader.Error("record type '" + DemangledName(type) + "' is not registered");
        return;
    }
    if (!v.is_object()) {
        reader.Error("record '" + info->name + "' is expected as a JSON object");
        return;
    }
    // Keys absent from the template keep the record's defaults.
    for (auto it = v.begin(); it != v.end(); ++it) {
        const RecordFieldInfo* f = info->FindField(it.key());
        if (!f) {
            reader.Error("record '" + info->name + "' has no field '" + it.key() + "'");
            continue;
        }
        RecordFieldReader named(reader, info->name + "." + it.key() + ": ");
        try {
            f->read(dst, it.value(), named);
        } catch (const std::exception& e) {
            named.Error(e.what());
        }
    }
}

void CopyRecord(const RecordInfo& info, void* dst, const void* src, const CloneMap& map) {
    // Copies registered fields only; other members of dst keep the values they had.
    for (const auto& f : info.fields) f.copy(dst, src, map);
}

}  // namespace detail

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto it = R().byName.find(name);
    return it == R().byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_index& type) {
    auto it = R().byType.find(type);
    return it == R().byType.end() ? nullptr : it->second;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) {
    const TypeInfo* t = Find(name);
    if (!t) {
        log().error("unknown type '{}'", name);
        return nullptr;
    }
    if (!t->create) {
        log().error("type '{}' cannot be created (abstract)", name);
        return nullptr;
    }
    return t->create();
}

Component* TypeRegistry::AddComponent(GameObject* go, std::string_view name) {
    if (!go) return nullptr;
    const TypeInfo* t = Find(name);
    if (!t || !t->create || !t->isComponent) {
        log().error("'{}' is not a registered component type (on '{}')", name, go->name);
        return nullptr;
    }
    // Asking for a plain Transform gives back the one the object already has.
    if (t->type == std::type_index(typeid(Transform))) return go->transform();
    std::unique_ptr<Object> o = t->create();
    // The static_cast relies on the isComponent check above. From here the raw pointer owns the
    // component until it is deleted or wrapped again.
    auto* c = static_cast<Component*>(o.release());
    if (auto* tr = dynamic_cast<Transform*>(c)) {
        // The new instance was needed to learn that the type derives from Transform. If the
        // object's transform is already of that type, it is kept and the new one thrown away;
        // otherwise the new one takes its place.
        if (t->isInstance(go->transform())) {
            delete c;
            return go->transform();
        }
        go->ReplaceTransform(std::unique_ptr<Transform>(tr));
        return tr;
    }
    return go->AttachComponent(std::unique_ptr<Component>(c));
}

bool TypeRegistry::IsA(const Object* obj, std::string_view name) {
    const TypeInfo* t = Find(name);
    return obj && t && t->isInstance(obj);
}

std::string TypeRegistry::NameOf(const std::type_index& type) {
    if (const TypeInfo* t = Find(type)) return t->name;
    // A type_index gives only name(), not the type_info that DemangledName takes, so the
    // demangling is done here.
    int status = 0;
    char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : type.name();
    std::free(d);
    return out;
}

void TypeRegistry::RegisterCoreTypes() {
    Register<Transform>("Transform");
    Register<Behaviour>("Behaviour");
    InstallSceneTemplates();
}

}  // namespace engine
