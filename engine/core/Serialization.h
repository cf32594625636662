#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class GameObject;
class Component;

// Resolves what template field values name: objects and components by path inside the tree
// being built, assets by resource path. Implemented by the template instantiation.
class TemplateReader {
public:
    virtual ~TemplateReader() = default;
    // Object at a path relative to the template root ("" or "." is the root), null if absent.
    virtual GameObject* ResolveObject(std::string_view path) = 0;
    // Asset by resource path through the installed asset resolver, null if absent.
    virtual std::shared_ptr<Object> LoadAsset(const std::string& path, std::type_index type) = 0;
    // Reports a bad value (logged with the template and field names).
    virtual void Error(const std::string& message) = 0;
};

// Original -> copy, during Instantiate of a live object. Objects outside the copied tree map to
// themselves (a copy keeps pointing at the same outside object).
class CloneMap {
public:
    virtual ~CloneMap() = default;
    virtual Object* Map(Object* original) const = 0;
};

// The argument a persistent binding passes to its operation.
struct OperationArg {
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>> value;
};

// A stored call, as a template writes it: on the object at `target`, the component of type
// `component`, the operation `operation` (registered in the TypeRegistry), with `arg`.
struct PersistentCall {
    Ref<GameObject> target;
    std::string component;
    std::string operation;
    OperationArg arg;
};

// The persistent bindings of an event (e.g. a button's click). Invoke calls each in order;
// a dead target, an unknown component or operation is logged and skipped.
struct PersistentCallList {
    std::vector<PersistentCall> calls;
    void Invoke() const;
    bool empty() const { return calls.empty(); }
};

// Reads a PersistentCallList from template JSON:
//   [{"target": "Path/To", "component": "Type", "operation": "Op", "arg": <bool|int|float|string|
//    {"object": "Path"} | {"object": "Path", "component": "Type"}>}]
void ReadPersistentCalls(PersistentCallList& out, const nlohmann::json& value,
                         TemplateReader& reader);

// Reads a reference (path string, or {"path": p, "component": TypeName}); null for JSON null.
// The result is the GameObject at the path, or the first component there that `accepts`.
Object* ResolveReference(const nlohmann::json& value, TemplateReader& reader, bool wantsGameObject,
                         const std::function<bool(const Object*)>& accepts);

// JSON forms of the math types: arrays ([x, y, z]) or objects ({"x": ..}); a rotation as
// Euler degrees [x, y, z] or a quaternion [x, y, z, w]; a colour as [r, g, b, a] (0..1) or
// "#RRGGBB[AA]".
void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector2& v);
void to_json(nlohmann::json& j, const Vector2Int& v);
void from_json(const nlohmann::json& j, Vector2Int& v);
void to_json(nlohmann::json& j, const Vector3& v);
void from_json(const nlohmann::json& j, Vector3& v);
void to_json(nlohmann::json& j, const Vector4& v);
void from_json(const nlohmann::json& j, Vector4& v);
void to_json(nlohmann::json& j, const Quaternion& q);
void from_json(const nlohmann::json& j, Quaternion& q);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Color32& c);
void from_json(const nlohmann::json& j, Color32& c);
void to_json(nlohmann::json& j, const Rect& r);
void from_json(const nlohmann::json& j, Rect& r);

}  // namespace engine
