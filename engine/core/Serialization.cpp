/*
 * Converts maths and colour types to and from JSON, and resolves template references and
 * persistent calls into live objects. Values are written as plain arrays but read from arrays or
 * keyed objects, with Num filling in missing parts. Malformed values throw json::type_error, while
 * bad references are reported through the TemplateReader and reading goes on.
 * PersistentCallList::Invoke later looks up each stored operation by name and runs it.
 */
#include "engine/core/Serialization.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

using nlohmann::json;

namespace {

// Reads one part by position or by key. A part that is absent takes the fallback and surplus ones
// are ignored, so [1, 2] read as a Vector3 gives z = 0. Anything but an array or object, null
// included, throws.
float Num(const json& j, const char* key, size_t index, float fallback) {
    if (j.is_array()) return index < j.size() ? j[index].get<float>() : fallback;
    if (j.is_object()) return j.contains(key) ? j[key].get<float>() : fallback;
    throw json::type_error::create(302, "a vector is an array or an object", &j);
}

}  // namespace

void to_json(json& j, const Vector2& v) {
    j = json::array({v.x, v.y});
}
void from_json(const json& j, Vector2& v) {
    v = {Num(j, "x", 0, 0), Num(j, "y", 1, 0)};
}
void to_json(json& j, const Vector2Int& v) {
    j = json::array({v.x, v.y});
}
// Goes through float and cuts toward zero: 2.9 becomes 2 and -1.7 becomes -1.
void from_json(const json& j, Vector2Int& v) {
    v.x = int(Num(j, "x", 0, 0));
    v.y = int(Num(j, "y", 1, 0));
}
void to_json(json& j, const Vector3& v) {
    j = json::array({v.x, v.y, v.z});
}
void from_json(const json& j, Vector3& v) {
    v = {Num(j, "x", 0, 0), Num(j, "y", 1, 0), Num(j, "z", 2, 0)};
}
void to_json(json& j, const Vector4& v) {
    j = json::array({v.x, v.y, v.z, v.w});
}
void from_json(const json& j, Vector4& v) {
    v = {Num(j, "x", 0, 0), Num(j, "y", 1, 0), Num(j, "z", 2, 0), Num(j, "w", 3, 0)};
}
void to_json(json& j, const Quaternion& q) {
    j = json::array({q.x, q.y, q.z, q.w});
}
// Accepts two forms. Three array elements, or an object without "w", are Euler angles, so [0, 90,
// 0] is a turn about y; anything else is read as x, y, z, w and normalized, because hand-written
// values rarely have unit length.
void from_json(const json& j, Quaternion& q) {
    bool euler = (j.is_array() && j.size() == 3) || (j.is_object() && !j.contains("w"));
    if (euler) {
        q = Quaternion::Euler(Num(j, "x", 0, 0), Num(j, "y", 1, 0), Num(j, "z", 2, 0));
    } else {
        q = Quaternion{Num(j, "x", 0, 0), Num(j, "y", 1, 0), Num(j, "z", 2, 0), Num(j, "w", 3, 1)}
                .normalized();
    }
}
void to_json(json& j, const Color& c) {
    j = json::array({c.r, c.g, c.b, c.a});
}
// Text such as "#FF8000" gives r = 1, g = 128/255 (about 0.5), b = 0 and a = 1. Arrays and objects
// hold floats that are taken as they are, with alpha defaulting to 1.
void from_json(const json& j, Color& c) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length picks the form: 7 characters without alpha, 9 with it. A length of 8 fails
        // the test and throws.
        bool ok = s.size() >= 7 && s[0] == '#' &&
                  (s.size() == 7 ? std::sscanf(s.c_str() + 1, "%2x%2x%2x", &r, &g, &b) == 3
                                 : s.size() == 9 && std::sscanf(s.c_str() + 1, "%2x%2x%2x%2x", &r,
                                                                &g, &b, &a) == 4);
        if (!ok) throw json::type_error::create(302, "a colour text is #RRGGBB or #RRGGBBAA", &j);
        c = Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
        return;
    }
    c = Color{Num(j, "r", 0, 0), Num(j, "g", 1, 0), Num(j, "b", 2, 0), Num(j, "a", 3, 1)};
}
void to_json(json& j, const Color32& c) {
    j = json::array({c.r, c.g, c.b, c.a});
}
void from_json(const json& j, Color32& c) {
    // Clamps before the cast, as converting an out-of-range float to uint8_t is undefined: 300
    // becomes 255, -5 becomes 0, and 127.9 is cut to 127.
    auto b = [](float v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
    c = Color32{b(Num(j, "r", 0, 0)), b(Num(j, "g", 1, 0)), b(Num(j, "b", 2, 0)),
                b(Num(j, "a", 3, 255))};
}
void to_json(json& j, const Rect& r) {
    j = json::array({r.x, r.y, r.width, r.height});
}
void from_json(const json& j, Rect& r) {
    r.x = Num(j, "x", 0, 0);
    r.y = Num(j, "y", 1, 0);
    r.width = Num(j, "width", 2, 0);
    r.height = Num(j, "height", 3, 0);
}

// Turns a path, or an object with a path and an optional component name, into a live object. Null
// is a valid empty reference and reports nothing; the other null results come with a reader error.
// With wantsGameObject set, the component name is not looked at.
Object* ResolveReference(const json& value, TemplateReader& reader, bool wantsGameObject,
                         const std::function<bool(const Object*)>& accepts) {
    if (value.is_null()) return nullptr;
    std::string path, component;
    if (value.is_string()) {
        path = value.get<std::string>();
    } else if (value.is_object() && value.contains("path") && value["path"].is_string()) {
        path = value["path"].get<std::string>();
        if (value.contains("component") && value["component"].is_string())
            component = value["component"].get<std::string>();
    } else {
        reader.Error("a reference is a path or {\"path\": .., \"component\": ..}");
        return nullptr;
    }
    GameObject* go = reader.ResolveObject(path);
    if (!go) {
        reader.Error("no object at path '" + path + "'");
        return nullptr;
    }
    if (wantsGameObject) return go;
    // The first component in the object's order that passes both the name and the accepts test
    // wins, so an object with two matches yields the earlier one.
    for (const auto& c : go->components()) {
        if (!component.empty() && !TypeRegistry::IsA(c.get(), component)) continue;
        if (accepts(c.get())) return c.get();
    }
    reader.Error("no matching component at path '" + path + "'" +
                 (component.empty() ? "" : " (" + component + ")"));
    return nullptr;
}

// Replaces the list's old content, even when the value is null or malformed. An entry without an
// operation is dropped; one with a missing target or an unusable argument is reported but still
// added, so the remaining entries keep their order.
void ReadPersistentCalls(PersistentCallList& out, const json& value, TemplateReader& reader) {
    out.calls.clear();
    if (value.is_null()) return;
    if (!value.is_array()) {
        reader.Error("persistent calls are a list");
        return;
    }
    for (const auto& e : value) {
        if (!e.is_object() || !e.contains("operation") || !e["operation"].is_string()) {
            reader.Error("a persistent call needs an operation");
            continue;
        }
        PersistentCall call;
        call.target = Ref<GameObject>(reader.ResolveObject(e.value("target", std::string())));
        // The call stays in the list with a null target, and Invoke skips it with a warning.
        if (!call.target) reader.Error("persistent call target not found");
        call.component = e.value("component", std::string());
        call.operation = e["operation"].get<std::string>();
        if (e.contains("arg")) {
            const json& a = e["arg"];
            // Integers must be tested before numbers, because is_number() is also true for them: 3
            // is stored as an int, 3.0 as a float.
            if (a.is_boolean())
                call.arg.value = a.get<bool>();
            else if (a.is_number_integer())
                call.arg.value = a.get<int>();
            else if (a.is_number())
                call.arg.value = a.get<float>();
            else if (a.is_string())
                call.arg.value = a.get<std::string>();
            else if (a.is_object() && a.contains("object")) {
                // {"object": path} passes the object, {"object": path, "component": T} a component.
                json ref = {{"path", a["object"]}};
                if (a.contains("component")) ref["component"] = a["component"];
                call.arg.value = Ref<Object>(ResolveReference(ref, reader, !a.contains("component"),
                                                              [](const Object*) { return true; }));
            } else {
                reader.Error("a call argument is a bool, number, text or {\"object\": path}");
            }
        }
        out.calls.push_back(std::move(call));
    }
}

// Runs the calls in list order, resolving target, component and operation anew each time, so
// components added or removed since loading are taken into account. A call that cannot be resolved
// is logged and skipped.
void PersistentCallList::Invoke() const {
    Logger& log = Log::Get("PersistentCall");
    for (const PersistentCall& call : calls) {
        GameObject* go = call.target.Get();
        if (!go) {
            log.warning("call '{}' skipped: its target is gone", call.operation);
            continue;
        }
        Object* self = go;
        const TypeInfo* info = nullptr;
        // An empty name or "GameObject" addresses the object itself, leaving info to be found from
        // its runtime type below.
        if (!call.component.empty() && call.component != "GameObject") {
            self = go->GetComponent(call.component);
            info = TypeRegistry::Find(call.component);
        }
        // Catches both a component that is absent and a component name with no registered type.
        if (!self || (!info && self != go)) {
            log.error("call '{}': no component '{}' on '{}'", call.operation, call.component,
                      go->name);
            continue;
        }
        // The registered type of the actual component may add operations to the named base.
        if (const TypeInfo* actual = TypeRegistry::Find(typeid(*self))) info = actual;
        const OperationInfo* op = info ? info->FindOperation(call.operation) : nullptr;
        if (!op) {
            log.error("call '{}': no such operation on '{}' of '{}'", call.operation,
                      call.component, go->name);
            continue;
        }
        // An operation that throws a std::exception is logged, and the calls after it still run.
        try {
            op->invoke(*self, call.arg);
        } catch (const std::exception& e) {
            log.error("call '{}' on '{}' failed: {}", call.operation, go->name, e.what());
        }
    }
}

}  // namespace engine
