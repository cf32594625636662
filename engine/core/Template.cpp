/*
 * Turns template JSON into a tree of plain nodes, and turns such a tree, or a live object, into
 * new game objects. Parsing goes from Parse through FromJson to ParseNode, which recurses over
 * children and hands nodes that name another template to ParseIncluded, so included trees are
 * already merged in when building starts. Building takes two passes: objects and components are
 * created first, then field values are read or copied, since a field may refer to an object
 * created later in the tree. The root stays inactive through both passes and is then parented and,
 * unless the caller asked otherwise, activated.
 */
#include "engine/core/Template.h"

#include <unordered_map>

#include "engine/core/AssetResolver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/JsonLimits.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/core/Serialization.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

using nlohmann::json;

namespace {

Logger& log() {
    return Log::Get("Template");
}

// Thrown while nodes are parsed, with the place in the tree in its message; FromJson catches it,
// logs it and returns null.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Templates come from content and downloaded packages: bounded so that a hostile one cannot
// overflow the stack while it is read or built. Real object trees are a few tens deep.
constexpr JsonLimits kTemplateLimits{64u << 20, 512};
// Depth counts from 1 at a root, so 200 nested levels are accepted and level 201 throws.
constexpr int kMaxNodeDepth = 200;

// Declared early because ParseIncluded and ParseNode call each other. The default depth belongs to
// this declaration and must not be repeated at the definition.
Template::Node ParseNode(const json& j, const std::string& where, int depth = 1);

// The node under `base` at a path of child names ("" is `base`), or null.
Template::Node* FindNode(Template::Node& base, std::string_view path) {
    // Walks down one name at a time. For "Rig/Arm" it finds the child "Rig", then "Arm" among that
    // node's children. The result points into a children vector, so it holds only until that
    // vector changes.
    Template::Node* at = &base;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts and "." stay on the current node, so "./Rig//Arm/" leads to the same node as
        // "Rig/Arm".
        if (part.empty() || part == ".") continue;
        Template::Node* next = nullptr;
        // Among siblings with the same name the first one wins.
        for (auto& c : at->children)
            if (c.name == part) {
                next = &c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// A node that stands for another template (see Template.h).
Template::Node ParseIncluded(const json& j, const std::string& where) {
    // Guards against templates that include each other.
    static thread_local int depth = 0;
    // The count is raised only around the Load call, so it measures includes being loaded inside
    // one another on this thread. The outermost include sees 0; one that sees 8 throws before
    // loading.
    constexpr int kMaxDepth = 8;
    if (!j["template"].is_string()) throw ParseError(where + ": template is a resource path");
    const std::string path = j["template"].get<std::string>();
    if (depth >= kMaxDepth)
        throw ParseError(where + ": templates included deeper than " + std::to_string(kMaxDepth) +
                         " levels at '" + path + "'");
    ++depth;
    std::shared_ptr<Template> inner;
    try {
        inner = AssetResolver::Load<Template>(path);
    } catch (...) {
        // The count must come down on failure too, or a failed load would use up levels for later
        // templates on this thread.
        --depth;
        throw;
    }
    --depth;
    if (!inner || inner->roots().empty())
        throw ParseError(where + ": included template '" + path + "' is missing");
    // A copy, so the changes below do not reach the loaded template that other users may share.
    // Only its first root is taken; further roots are ignored.
    Template::Node n = inner->roots()[0];
    n.scope = true;
    try {
        // The included root's own values serve as defaults, so a key the including node leaves out
        // keeps what the included template says.
        n.name = j.value("name", n.name);
        n.active = j.value("active", n.active);
        n.tag = j.value("tag", n.tag);
        if (j.contains("layer")) n.layer = j["layer"];
        if (j.contains("position")) n.position = j["position"].get<Vector3>();
        if (j.contains("rotation")) n.rotation = j["rotation"].get<Quaternion>();
        if (j.contains("scale")) n.scale = j["scale"].get<Vector3>();
    } catch (const json::exception& e) {
        throw ParseError(where + ": " + e.what());
    }
    const std::string here = where + "/" + n.name;
    if (j.contains("children"))
        throw ParseError(here + ": an included template takes no children of its own");
    if (j.contains("overrides")) {
        if (!j["overrides"].is_array()) throw ParseError(here + ": overrides is a list");
        for (const auto& o : j["overrides"]) {
            if (!o.is_object() || !o.contains("component") || !o["component"].is_string())
                throw ParseError(here + ": an override names a component");
            const std::string at = o.value("path", std::string());
            // An override without a path gets the empty string, which FindNode answers with the
            // included root itself.
            Template::Node* target = FindNode(n, at);
            if (!target) throw ParseError(here + ": override path '" + at + "' is not in " + path);
            Template::ComponentEntry e;
            e.type = o["component"].get<std::string>();
            e.fields = o.contains("fields") ? o["fields"] : json::object();
            if (!e.fields.is_object()) throw ParseError(here + ": fields is an object");
            // The entry goes after the node's existing ones, and fields are applied in that order,
            // so the override wins field by field. If the included template sets speed to 1 and
            // the override sets 3, both are applied and 3 remains; fields the override does not
            // name keep their values.
            e.patch = true;
            e.outer = true;
            target->components.push_back(std::move(e));
        }
    }
    if (j.contains("components")) {
        // Wrapping the list in a small node lets ParseNode do the checking. It gets `where` and
        // not `here` because it appends the name itself. These entries land after the overrides,
        // so an override on the root cannot patch a component that is added here.
        Template::Node added =
            ParseNode(json{{"name", n.name}, {"components", j["components"]}}, where);
        for (auto& e : added.components) {
            e.outer = true;
            n.components.push_back(std::move(e));
        }
    }
    return n;
}

// Parses one node and, through recursion, everything below it. A node with a "template" key leaves
// early, so the defaults and children handling below apply to ordinary nodes.
Template::Node ParseNode(const json& j, const std::string& where, int depth) {
    if (depth > kMaxNodeDepth)
        throw ParseError(where + ": objects are nested more than " + std::to_string(kMaxNodeDepth) +
                         " deep");
    if (!j.is_object()) throw ParseError(where + ": a node is an object");
    if (j.contains("template")) return ParseIncluded(j, where);
    Template::Node n;
    try {
        n.name = j.value("name", std::string("GameObject"));
        n.active = j.value("active", true);
        n.tag = j.value("tag", std::string("Untagged"));
        if (j.contains("layer")) {
            // Only the kind of value is checked here. A name is looked up by ResolveLayer at build
            // time, so an unknown layer name does not fail the parse.
            if (!j["layer"].is_number_integer() && !j["layer"].is_string())
                throw ParseError(where + ": layer is a number or a name");
            n.layer = j["layer"];
        }
        if (j.contains("position")) n.position = j["position"].get<Vector3>();
        if (j.contains("rotation")) n.rotation = j["rotation"].get<Quaternion>();
        if (j.contains("scale")) n.scale = j["scale"].get<Vector3>();
    } catch (const json::exception& e) {
        throw ParseError(where + ": " + e.what());
    }
    // Grows by one name per level and prefixes the errors below: FromJson starts with an empty
    // string, so a child "Icon" of the root "Panel" reports as "/Panel/Icon".
    std::string here = where + "/" + n.name;
    if (j.contains("components")) {
        if (!j["components"].is_array()) throw ParseError(here + ": components is a list");
        for (const auto& c : j["components"]) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                throw ParseError(here + ": a component needs a type name");
            Template::ComponentEntry e;
            e.type = c["type"].get<std::string>();
            e.enabled = c.value("enabled", true);
            // Missing fields become an empty object, for which Create queues no work.
            e.fields = c.contains("fields") ? c["fields"] : json::object();
            if (!e.fields.is_object()) throw ParseError(here + ": fields is an object");
            n.components.push_back(std::move(e));
        }
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) throw ParseError(here + ": children is a list");
        for (const auto& c : j["children"]) n.children.push_back(ParseNode(c, here, depth + 1));
    }
    return n;
}

// A number is returned as it is. A name with a negative lookup result is logged and becomes layer
// 0, so the object is still built.
int ResolveLayer(const json& layer, const std::string& objectName) {
    if (layer.is_number_integer()) return layer.get<int>();
    int l = LayerMask::NameToLayer(layer.get<std::string>());
    if (l < 0) {
        log().error("unknown layer '{}' on '{}'", layer.get<std::string>(), objectName);
        return 0;
    }
    return l;
}

// Builds one template tree under construction and resolves its field values.
class Builder final : public TemplateReader {
public:
    Builder(const std::string& tplName) : tplName_(tplName) {}

    // Creates the objects and queues their field values in pending_. ApplyFields must run
    // afterwards, because root_, the fallback start for paths, is set only once the whole tree
    // exists.
    GameObject* Build(const Template::Node& node) {
        root_ = Create(node, nullptr);
        return root_;
    }

    // Works through pending_ in creation order, which is what lets a later patch overwrite an
    // earlier value. The field_, fieldName_ and scope_ members carry the current context to
    // ResolveObject and Error, which the field readers call back into.
    void ApplyFields() {
        for (auto& p : pending_) {
            // Gives null if the component has been destroyed since it was queued; its fields are
            // then skipped.
            Component* c = p.component.Get();
            if (!c) continue;
            const TypeInfo* info = TypeRegistry::Find(p.entry->type);
            field_ = &p.entry->type;
            scope_ = p.scope.Get();
            for (auto it = p.entry->fields.begin(); it != p.entry->fields.end(); ++it) {
                // With an unknown type `info` is null, so each of its fields is logged as missing.
                const FieldInfo* f = info ? info->FindField(it.key()) : nullptr;
                fieldName_ = it.key();
                if (!f) {
                    log().warning("template '{}': {} has no field '{}'", tplName_, p.entry->type,
                                  it.key());
                    continue;
                }
                // Caught per field, so one bad value is logged and the remaining fields are still
                // read.
                try {
                    f->read(*c, it.value(), *this);
                } catch (const std::exception& e) {
                    Error(e.what());
                }
            }
        }
        scope_ = nullptr;
    }

    GameObject* ResolveObject(std::string_view path) override {
        // Paths start at the scope of the entry being applied, or at the tree's root when there is
        // none.
        GameObject* from = scope_ ? scope_ : root_;
        if (!from) return nullptr;
        Transform* t = from->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    std::shared_ptr<Object> LoadAsset(const std::string& path, std::type_index type) override {
        auto asset = AssetResolver::Load(path, type);
        // A missing asset is logged here with the current field, and the null still goes back to
        // the reader.
        if (!asset) Error("asset '" + path + "' not found");
        return asset;
    }

    void Error(const std::string& message) override {
        log().error("template '{}': {}.{}: {}", tplName_, field_ ? *field_ : std::string(),
                    fieldName_, message);
    }

private:
    // One queued set of field values. `entry` points into the template's nodes, so the template
    // must stay alive and unchanged until ApplyFields has finished.
    struct Pending {
        Ref<Component> component;
        const Template::ComponentEntry* entry;
        Ref<GameObject> scope;
    };

    GameObject* Create(const Template::Node& n, Transform* parent) {
        GameObject* go = GameObject::Create(n.name);
        // The first object created is the outermost scope, whether or not its node is marked as
        // one.
        if (scopes_.empty()) scopes_.push_back(go);
        // A root that itself stands for an included template is already on the stack, hence the
        // check on `parent`. The pop at the end uses the same condition, which keeps the stack
        // balanced.
        if (n.scope && parent) scopes_.push_back(go);
        GameObject* own = scopes_.back();
        // With a root "Main" that includes "Stage", scopes_ is {Main, Stage} inside Stage: plain
        // entries resolve from Stage, entries marked outer from Main. With a single scope both are
        // the same object.
        GameObject* outer = scopes_.size() > 1 ? scopes_[scopes_.size() - 2] : own;
        if (!parent)
            go->SetActive(false);  // the root stays inactive until fields are in
        else
            go->SetActive(n.active);
        // Parented before any component is added, so the components join a tree whose root is
        // inactive and do not wake before their fields are set.
        if (parent) go->transform()->SetParent(parent, false);
        go->SetTag(n.tag);
        go->SetLayer(ResolveLayer(n.layer, n.name));
        go->transform()->SetLocalPositionAndRotation(n.position, n.rotation);
        go->transform()->SetLocalScale(n.scale);
        for (const auto& e : n.components) {
            GameObject* scope = e.outer ? outer : own;
            if (e.patch) {
                // Finds a component added by an earlier entry of this same loop, so patches depend
                // on coming after the component they change. Their `enabled` value is not applied.
                Component* c = go->GetComponent(e.type);
                if (!c) {
                    log().error("template '{}': override of '{}' on '{}' finds no such component",
                                tplName_, e.type, n.name);
                    continue;
                }
                pending_.push_back({Ref<Component>(c), &e, Ref<GameObject>(scope)});
                continue;
            }
            Component* c = TypeRegistry::AddComponent(go, e.type);
            if (!c) {
                log().error("template '{}': component '{}' on '{}' skipped", tplName_, e.type,
                            n.name);
                continue;
            }
            // The enabled flag exists on Behaviour; for other components the template's value has
            // no effect.
            if (auto* b = dynamic_cast<Behaviour*>(c)) b->SetEnabled(e.enabled);
            if (!e.fields.empty())
                pending_.push_back({Ref<Component>(c), &e, Ref<GameObject>(scope)});
        }
        for (const auto& child : n.children) Create(child, go->transform());
        if (n.scope && parent) scopes_.pop_back();
        return go;
    }

    std::string tplName_;
    GameObject* root_ = nullptr;
    std::vector<Pending> pending_;
    std::vector<GameObject*> scopes_;  // roots of the templates being built, innermost last
    GameObject* scope_ = nullptr;
    const std::string* field_ = nullptr;
    std::string fieldName_;
};

// Without a parent the object stays at the top level with the pose it already has.
void Place(GameObject* go, Transform* parent, bool worldPositionStays) {
    if (parent) go->transform()->SetParent(parent, worldPositionStays);
}

// The caller must pass an index below roots().size(). Until Place runs the root has no parent, so
// its local pose is also its world pose, and that is the pose worldStays preserves under the new
// parent.
GameObject* BuildTemplateRoot(const Template& tpl, size_t index, Transform* parent, bool worldStays,
                              bool activate) {
    Builder b(tpl.name);
    const Template::Node& node = tpl.roots()[index];
    GameObject* root = b.Build(node);
    b.ApplyFields();
    Place(root, parent, worldStays);
    Ref<GameObject> keep = root;  // Awake may destroy it at once
    if (activate) root->SetActive(node.active);
    // Null if activation destroyed the object, so callers get null and not a dangling pointer.
    return keep.Get();
}

// Has to be filled for the whole tree before any field is copied; otherwise a reference to a part
// not yet cloned would stay on the original. A component that CloneTree skips has no entry, so
// references to it keep pointing at the original one.
class LiveMap final : public CloneMap {
public:
    std::unordered_map<const Object*, Object*> map;
    Object* Map(Object* original) const override {
        if (!original) return nullptr;
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
};

// Copies the structure: objects, components, poses and enabled flags. Registered fields wait in
// `pairs` for CloneLive. Only the top call passes a null parent, so only the copy's root is forced
// inactive; children take their original's own flag.
GameObject* CloneTree(const GameObject* src, Transform* parent, LiveMap& map,
                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    GameObject* go = GameObject::Create(src->name);
    if (!parent)
        go->SetActive(false);
    else
        go->SetActive(src->activeSelf());
    if (parent) go->transform()->SetParent(parent, false);
    go->SetTag(src->tag());
    go->SetLayer(src->layer());
    map.map[src] = go;
    for (const auto& c : src->components()) {
        const Component* sc = c.get();
        const TypeInfo* info = TypeRegistry::Find(typeid(*sc));
        Component* dc = nullptr;
        if (sc == src->transform()) {
            // A new object already has a transform, so a plain one is reused. A registered type
            // derived from Transform is added by name instead, and if that fails the existing
            // transform stands in.
            dc = (info && info->type != std::type_index(typeid(Transform)))
                     ? TypeRegistry::AddComponent(go, info->name)
                     : go->transform();
            if (!dc) dc = go->transform();
            Transform* st = src->transform();
            go->transform()->SetLocalPositionAndRotation(st->localPosition(), st->localRotation());
            go->transform()->SetLocalScale(st->localScale());
        } else if (!info || !info->create) {
            log().warning("Instantiate '{}': component {} is not registered, not copied", src->name,
                          sc->GetTypeName());
            continue;
        } else {
            dc = TypeRegistry::AddComponent(go, info->name);
            // A component that could not be added gets neither a map entry nor a pair; the rest of
            // the object is still copied.
            if (!dc) continue;
            auto* sb = dynamic_cast<const Behaviour*>(sc);
            if (auto* db = dynamic_cast<Behaviour*>(dc); db && sb) db->SetEnabled(sb->enabled());
        }
        map.map[sc] = dc;
        // Pairs are kept only for registered types, so the lookup in CloneLive finds type info for
        // each of them.
        if (info) pairs.emplace_back(sc, dc);
    }
    for (Transform* child : src->transform()->children())
        CloneTree(child->gameObject(), go->transform(), map, pairs);
    return go;
}

// Clones the tree, then copies fields, then places and activates. If `mapped` is given, it
// receives the copy that corresponds to `component`.
GameObject* CloneLive(const GameObject* original, Transform* parent, bool worldStays, bool activate,
                      const Object* component, Object** mapped) {
    if (!original) {
        log().error("Instantiate of a null object");
        return nullptr;
    }
    LiveMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    GameObject* root = CloneTree(original, nullptr, map, pairs);
    for (auto& [s, d] : pairs) {
        const TypeInfo* info = TypeRegistry::Find(typeid(*s));
        // Climbs the base types, so fields registered on a parent class are copied as well as the
        // component's own.
        for (const TypeInfo* t = info; t; t = t->base)
            for (const auto& f : t->fields) f.copy(*d, *s, map);
    }
    if (mapped) *mapped = map.Map(const_cast<Object*>(component));
    // The clone starts with the original's local pose and has no parent yet. To keep the world
    // pose it must take the original's world values here, before Place. Under an unrotated,
    // unscaled parent at x = 10, an original at local x = 1 sits at world x = 11, and the clone is
    // moved from 1 to 11.
    if (worldStays) {
        Transform* st = original->transform();
        root->transform()->SetPositionAndRotation(st->position(), st->rotation());
        root->transform()->SetLocalScale(st->lossyScale());
    }
    Place(root, parent, worldStays);
    Ref<GameObject> keep = root;
    if (activate) root->SetActive(original->activeSelf());
    return keep.Get();
}

}  // namespace

// Accepts three shapes: "roots" is tried first, then "root", and otherwise the document itself is
// read as a node. One malformed node rejects the whole template.
std::shared_ptr<Template> Template::FromJson(const json& doc, std::string name) {
    auto tpl = std::make_shared<Template>();
    tpl->name = name;
    try {
        if (!doc.is_object()) throw ParseError("the document is not an object");
        if (doc.contains("roots")) {
            if (!doc["roots"].is_array()) throw ParseError("roots is a list");
            for (const auto& r : doc["roots"]) tpl->roots_.push_back(ParseNode(r, ""));
        } else if (doc.contains("root")) {
            tpl->roots_.push_back(ParseNode(doc["root"], ""));
        } else {
            tpl->roots_.push_back(ParseNode(doc, ""));
        }
    } catch (const ParseError& e) {
        log().error("template '{}' is malformed: {}", name, e.what());
        return nullptr;
    }
    // An empty "roots" list parses without error but is refused here, so a template returned from
    // this function has at least one root.
    if (tpl->roots_.empty()) {
        log().error("template '{}' has no objects", name);
        return nullptr;
    }
    return tpl;
}

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string name) {
    std::string why;
    json doc = ParseJsonWithin(text, kTemplateLimits, &why);
    // A discarded value marks text that ParseJsonWithin did not accept; `why` then holds the
    // reason for the log.
    if (doc.is_discarded()) {
        log().error("template '{}' is refused: {}", name, why);
        return nullptr;
    }
    return FromJson(doc, std::move(name));
}

// Builds the first root only, even if the template has several; scene loading is what builds them
// all.
GameObject* Instantiate(const Template& tpl, Transform* parent, bool worldPositionStays) {
    if (tpl.roots().empty()) return nullptr;
    return BuildTemplateRoot(tpl, 0, parent, worldPositionStays, true);
}

GameObject* Instantiate(const std::shared_ptr<Template>& tpl, Transform* parent,
                        bool worldPositionStays) {
    if (!tpl) {
        log().error("Instantiate of a null template");
        return nullptr;
    }
    return Instantiate(*tpl, parent, worldPositionStays);
}

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    return CloneLive(original, parent, worldPositionStays, true, nullptr, nullptr);
}

GameObject* Instantiate(const std::shared_ptr<Template>& tpl, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    if (!tpl || tpl->roots().empty()) {
        log().error("Instantiate of a null template");
        return nullptr;
    }
    // Built without activation so that the world pose can be set first and Awake already sees the
    // final position. The scale remains the template's local scale under `parent`.
    GameObject* go = BuildTemplateRoot(*tpl, 0, parent, false, false);
    go->transform()->SetPositionAndRotation(position, rotation);
    Ref<GameObject> keep = go;
    go->SetActive(tpl->roots()[0].active);
    return keep.Get();
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
    // Left inactive for the same reason as in the template overload: the pose has to be in place
    // before Awake runs.
    GameObject* go = CloneLive(original, parent, false, false, nullptr, nullptr);
    if (!go) return nullptr;
    go->transform()->SetPositionAndRotation(position, rotation);
    Ref<GameObject> keep = go;
    go->SetActive(original->activeSelf());
    return keep.Get();
}

GameObject* InstantiateInactive(const std::shared_ptr<Template>& tpl, Transform* parent,
                                bool worldPositionStays) {
    if (!tpl || tpl->roots().empty()) {
        log().error("Instantiate of a null template");
        return nullptr;
    }
    return BuildTemplateRoot(*tpl, 0, parent, worldPositionStays, false);
}

GameObject* InstantiateInactive(const GameObject* original, Transform* parent,
                                bool worldPositionStays) {
    return CloneLive(original, parent, worldPositionStays, false, nullptr, nullptr);
}

// Gives the header's component overload of Instantiate a way to reach CloneLive, which is local to
// this source file. *mapped is written before the copy is activated.
GameObject* detail::InstantiateMapped(const GameObject* original, Transform* parent,
                                      bool worldPositionStays, const Object* component,
                                      Object** mapped) {
    return CloneLive(original, parent, worldPositionStays, true, component, mapped);
}

// Sets the two scene hooks on the shared World. Both lambdas hold their own copy of `load`, so
// they stay valid after this function returns.
void InstallSceneTemplates() {
    auto& w = detail::World::Get();
    auto load = [](const std::string& name) {
        return AssetResolver::Load<Template>("Scenes/" + name);
    };
    // Tests existence by loading the template, so a scene whose template cannot be loaded counts
    // as absent.
    w.sceneTemplateExists = [load](const std::string& name) { return load(name) != nullptr; };
    w.sceneTemplateLoader = [load](const std::string& name) {
        auto tpl = load(name);
        if (!tpl) return false;
        // Each root is built and activated before the next one is created, so Awake in an early
        // root runs before later roots exist. Each also gets its own Builder, so field paths
        // cannot reach from one root into another.
        for (size_t i = 0; i < tpl->roots().size(); ++i)
            BuildTemplateRoot(*tpl, i, nullptr, false, true);
        return true;
    };
}

}  // namespace engine
