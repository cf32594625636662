#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
class TemplateReader;
class CloneMap;
struct OperationArg;

// The C++ name of a type, demangled ("game::Foo").
std::string DemangledName(const std::type_info& type);

// One serialised field of a registered type: how a template value is read into it and how it is
// copied from a live original (Instantiate), references inside the copied tree rebound.
struct FieldInfo {
    std::string name;
    std::function<void(Object& self, const nlohmann::json& value, TemplateReader& reader)> read;
    std::function<void(Object& dst, const Object& src, const CloneMap& map)> copy;
};

// A named operation that persistent bindings (buttons) can call.
struct OperationInfo {
    std::string name;
    std::function<void(Object& self, const OperationArg& arg)> invoke;
};

// What the registry knows of one type.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Object>()> create;  // null for abstract types
    std::function<bool(const Object*)> isInstance;    // dynamic type test (subclasses too)
    bool isComponent = false;
    const TypeInfo* base = nullptr;  // registered base: fields inherited
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* FindField(std::string_view field) const;
    const OperationInfo* FindOperation(std::string_view op) const;
};

// One field of a registered plain record: a struct held by value in a component's field or in
// a list there (a page record, a fade entry). Read and copied on the record's own storage.
struct RecordFieldInfo {
    std::string name;
    std::function<void(void* self, const nlohmann::json& value, TemplateReader& reader)> read;
    std::function<void(void* dst, const void* src, const CloneMap& map)> copy;
};

// The field table of a plain record type.
struct RecordInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<RecordFieldInfo> fields;

    const RecordFieldInfo* FindField(std::string_view field) const;
};

template <class T>
class TypeBuilder;
template <class R>
class RecordBuilder;

// Creates components and other classes by type name, and holds the field tables templates use.
// Filled by explicit Register...Types() functions at start-up (never by static initialisers);
// registering a name twice replaces the earlier entry (logged).
//
//   TypeRegistry::Register<Spinner>("Spinner").Base<Behaviour>()
//       .Field("speed", &Spinner::speed).Field("target", &Spinner::target)
//       .Operation("OnClick", &Spinner::OnClick);
class TypeRegistry {
public:
    template <class T>
    static TypeBuilder<T> Register(std::string name);

    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_index& type);
    template <class T>
    static const TypeInfo* Find() {
        return Find(std::type_index(typeid(T)));
    }

    // A new instance of the named type (null, logged, when unknown or abstract).
    static std::unique_ptr<Object> Create(std::string_view name);
    template <class T>
    static std::unique_ptr<T> CreateAs(std::string_view name);

    // Adds the named component to `go` (null, logged, when unknown or not a component).
    static Component* AddComponent(GameObject* go, std::string_view name);

    // Is `obj` an instance of the named type (or a subclass of it)?
    static bool IsA(const Object* obj, std::string_view name);

    // The registered name of `type`, else its demangled C++ name.
    static std::string NameOf(const std::type_index& type);

    // A plain record type templates fill field by field from a JSON object, alone or in lists:
    //   TypeRegistry::RegisterRecord<Page>("Page").Field("button", &Page::button);
    // Its fields may hold anything a component field may (references included). A record type
    // used in a field but never registered is reported when a template sets it.
    template <class R>
    static RecordBuilder<R> RegisterRecord(std::string name);
    static const RecordInfo* FindRecord(const std::type_index& type);

    // Registers the core's own types (Transform, Behaviour...). Idempotent.
    static void RegisterCoreTypes();

    // Internal: stores a filled entry; returns the stored one.
    static TypeInfo& Store(TypeInfo info);
    static RecordInfo& StoreRecord(RecordInfo info);
};

}  // namespace engine

#include "engine/core/TypeBuilder.h"
