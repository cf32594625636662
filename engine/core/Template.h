#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// A template (".prefab"): a JSON description of an object tree that Instantiate turns into live
// objects. An asset, held in std::shared_ptr. Format:
//
//   { "root": {                                  (or "roots": [..] for scenes, or a bare node)
//       "name": "Panel", "active": true, "tag": "Untagged", "layer": 5 | "UI",
//       "position": [x,y,z], "rotation": [ex,ey,ez] | [x,y,z,w], "scale": [x,y,z],
//       "components": [ { "type": "Spinner", "enabled": true,
//                         "fields": { "speed": 3,
//                                     "target": "Child/Grand",             object or component
//                                     "other": {"path": "Child", "component": "Spinner"},
//                                     "icon": "Textures/icon",            asset by resource path
//                                     "onClick": [ {"target": "", "component": "Spinner",
//                                                   "operation": "OnClick", "arg": 1} ] } } ],
//       "children": [ <node>, ... ] } }
//
// A node may stand for another template: { "name": "Stage", "template": "Prefab/Stage.prefab",
// "position": [..], "overrides": [ {"path": "Rig/Arm", "component": "Spinner", "fields": {..}} ],
// "components": [..] }. It becomes that template's root (name, active, tag, layer and pose as the
// node gives them); paths written inside the included template stay relative to its own root,
// while the node's overrides and added components resolve from the including template's root.
//
// Paths are relative to the instantiated root ("" is the root itself). Unknown component types
// and fields are logged and skipped; a malformed document gives no template (logged).
class Template : public Object {
public:
    struct ComponentEntry {
        std::string type;
        bool enabled = true;
        nlohmann::json fields;
        bool patch = false;  // fields for the component of this type the node already has
        bool outer = false;  // paths resolve from the including template's root
    };
    struct Node {
        std::string name = "GameObject";
        bool active = true;
        std::string tag = "Untagged";
        nlohmann::json layer = 0;  // number or layer name (resolved when instantiated)
        Vector3 position{0, 0, 0};
        Quaternion rotation{};
        Vector3 scale{1, 1, 1};
        std::vector<ComponentEntry> components;
        std::vector<Node> children;
        bool scope = false;  // root of an included template: its own paths start here
    };

    // Null (logged with `name`) when the text is not a valid template.
    static std::shared_ptr<Template> Parse(std::string_view json, std::string name = "");
    static std::shared_ptr<Template> FromJson(const nlohmann::json& doc, std::string name = "");

    const std::vector<Node>& roots() const { return roots_; }

private:
    std::vector<Node> roots_;
};

// Instantiate: a copy of a template or of a live object. The copy is built inactive, its fields
// are set and its internal references rebound, then it is placed under `parent` and activated
// as the original says (Awake/OnEnable run before this returns). worldPositionStays = false puts
// the original's local pose under the parent; true keeps the original's world pose. Copies keep
// the original's names. A live original copies registered components only (others are logged).
GameObject* Instantiate(const Template& tpl, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const std::shared_ptr<Template>& tpl, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                        bool worldPositionStays = false);
// At a world pose.
GameObject* Instantiate(const std::shared_ptr<Template>& tpl, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// The same but left inactive (activeSelf false) whatever the original says, so the caller can
// set fields before Awake: `auto* t = InstantiateInactive(tpl); ...; t->SetActive(true);`
GameObject* InstantiateInactive(const std::shared_ptr<Template>& tpl, Transform* parent = nullptr,
                                bool worldPositionStays = false);
GameObject* InstantiateInactive(const GameObject* original, Transform* parent = nullptr,
                                bool worldPositionStays = false);

// A copy of the component's object; returns the copy's matching component.
template <class T>
T* Instantiate(const T* original, Transform* parent = nullptr, bool worldPositionStays = false);

// Makes SceneManager able to load scene templates at "Scenes/<name>" through the asset resolver.
// Called by RegisterCoreTypes.
void InstallSceneTemplates();

namespace detail {
// Copy of `original`'s tree; `component` (in it) is mapped to its copy in *mapped.
GameObject* InstantiateMapped(const GameObject* original, Transform* parent,
                              bool worldPositionStays, const Object* component, Object** mapped);
}  // namespace detail

template <class T>
T* Instantiate(const T* original, Transform* parent, bool worldPositionStays) {
    if (!original) return nullptr;
    Object* mapped = nullptr;
    detail::InstantiateMapped(original->gameObject(), parent, worldPositionStays, original,
                              &mapped);
    return dynamic_cast<T*>(mapped);
}

}  // namespace engine
