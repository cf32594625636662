/*
 * Creates objects, keeps their active flags and components consistent, and finds or destroys them
 * through the shared world list. The world owns each object and the object owns its components,
 * with the Transform in slot 0. Activation changes and newly attached behaviours both end in
 * Behaviour::SyncState, which may run user callbacks, so objects are held by Ref across those
 * calls. Destruction normally only marks and queues, leaving the freeing for later.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/detail/World.h"

namespace engine {

namespace {
Logger& log() {
    return Log::Get("GameObject");
}
}  // namespace

GameObject::GameObject(std::string n) : Object(std::move(n)) {}

GameObject::~GameObject() {
    // Components go in reverse order so the Transform (first) is the last to go.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto& w = detail::World::Get();
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameObject> go(new GameObject(std::move(name)));
    GameObject* raw = go.get();
    raw->sceneHandle_ = w.activeScene;
    // Read before the push_back below, so it equals the slot the object is about to take.
    raw->worldIndex_ = int32_t(w.objects.size());
    w.objects.push_back(std::move(go));
    // The Transform is put in before anything else can be attached, because ReplaceTransform
    // relies on it being the front component.
    auto t = std::make_unique<Transform>();
    t->gameObject_ = raw;
    raw->transform_ = t.get();
    raw->components_.push_back(std::move(t));
    raw->activeInHierarchy_ = true;
    if (parent) raw->transform_->SetParent(parent, false);
    return raw;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveState();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        log().error("layer {} out of range on '{}'", layer, name);
        return;
    }
    layer_ = layer;
}

void GameObject::RefreshActiveState() {
    // Refs rather than raw pointers, since one behaviour's callback may destroy another that is
    // still waiting in the list.
    std::vector<Ref<Behaviour>> changed;
    // Recompute the flags of the whole affected subtree first, then deliver callbacks.
    struct Walk {
        static void Run(GameObject* go, std::vector<Ref<Behaviour>>& out) {
            Transform* p = go->transform_->parent();
            bool now = go->activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
            // A child's flag depends only on its own switch and its parent's flag, so an unchanged
            // flag ends the walk here. For example, activating a parent whose child has
            // activeSelf_ false skips that child's whole subtree.
            if (now == go->activeInHierarchy_) return;
            go->activeInHierarchy_ = now;
            for (auto& c : go->components_)
                if (auto* b = ComponentCast<Behaviour>(c.get())) out.emplace_back(b);
            for (Transform* child : go->transform_->children()) Run(child->gameObject(), out);
        }
    };
    // Two passes, so the first callback already sees final flags across the subtree rather than a
    // half-updated tree.
    Walk::Run(this, changed);
    for (auto& b : changed)
        if (b) b->SyncState();
}

void GameObject::SetSceneRecursive(int handle) {
    sceneHandle_ = handle;
    for (Transform* c : transform_->children()) c->gameObject()->SetSceneRecursive(handle);
}

// The component is linked and listed before SyncState, so its Awake can already reach the object
// and find itself there. Returns null if it did not survive its own callbacks.
Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    c->gameObject_ = this;
    components_.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        Ref<Component> keep(raw);
        b->SyncState();
        if (!keep) return nullptr;  // destroyed itself in Awake
    }
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    t->gameObject_ = this;
    // Must come before the assignment to the front slot, which frees the old Transform. Raw
    // pointers to the old one are invalid afterwards.
    t->CopyHierarchyFrom(*transform_);
    Transform* raw = t.get();
    components_.front() = std::move(t);
    transform_ = raw;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    return TypeRegistry::AddComponent(this, typeName);
}

Component* GameObject::GetComponent(const std::string& typeName) const {
    for (const auto& c : components_)
        if (TypeRegistry::IsA(c.get(), typeName)) return c.get();
    return nullptr;
}

// Returns a snapshot, so callers may create objects while looping over it. Empty slots and objects
// marked for destruction are left out.
std::vector<GameObject*> GameObject::All() {
    std::vector<GameObject*> out;
    auto& w = detail::World::Get();
    out.reserve(w.objects.size());
    for (auto& o : w.objects)
        if (o && !o->IsDestroying()) out.push_back(o.get());
    return out;
}

GameObject* GameObject::Find(std::string_view name) {
    size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        bool fromRoot = slash == 0;
        // "/A/B/C" becomes "A/B/C", then first is "A" and rest is "B/C". A leading slash changes
        // nothing else, as both forms start at a root.
        std::string_view path = fromRoot ? name.substr(1) : name;
        slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        for (GameObject* go : All()) {
            // Several roots may share the name, so a failed path under one moves on to the next.
            // Only the final target's active flag is tested.
            if (go->transform_->parent() || go->name != first) continue;
            Transform* t = go->transform_->Find(rest);
            if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
        return nullptr;
    }
    for (GameObject* go : All())
        if (go->activeInHierarchy_ && go->name == name) return go;
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* go : All())
        if (go->activeInHierarchy_ && go->tag_ == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : All())
        if (go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go);
    return out;
}

void GameObject::OnDestroyRequested(float delay) {
    // Once marked, further requests do nothing, which keeps the object from being queued twice.
    if (IsDestroying()) return;
    auto& w = detail::World::Get();
    if (delay > 0) {
        w.delayed.push_back({Ref<Object>(this), Time::timeAsDouble() + delay});
        return;
    }
    MarkDestroying();
    // Leaves its parent at once (child indices change now); keeps its world pose meanwhile.
    if (transform_->parent()) {
        // The world pose is read while the parent still contributes to it. Without a parent, local
        // and world pose are the same, so the values can be written back as local ones.
        Vector3 p = transform_->position();
        Quaternion r = transform_->rotation();
        Vector3 s = transform_->lossyScale();
        transform_->DetachFromParent();
        transform_->localPosition_ = p;
        transform_->localRotation_ = r;
        transform_->localScale_ = s;
    }
    w.pendingDestroy.push_back(Ref<Object>(this));
}

void GameObject::OnDestroyImmediateRequested() {
    Lifecycle::DestroyNow(this);
}

}  // namespace engine
