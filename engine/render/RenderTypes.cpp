/*
 * Makes the render components and the material and sprite assets available by name to the type
 * registry and the resource system. RegisterRenderTypes is the entry point: it registers the core
 * types, then the components, then two loaders. The material loader hands its text to
 * LoadMaterialAsset, which builds a Material from JSON and fetches textures back through
 * Resources; the sprite loader likewise loads its texture through Resources first. Failures in
 * material text are logged with the asset's path and end in null instead of an exception.
 */
#include "engine/render/RenderTypes.h"

#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Serialization.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

Logger& log() { return Log::Get("RenderTypes"); }

using MaterialList = std::vector<std::shared_ptr<Material>>;

// Public data members are bound directly with Field. State behind accessors uses Property with a
// getter and setter pair, so a loaded value passes through the same setter as one set from code,
// and that setter's checks and side effects still apply.
void RegisterComponents() {
    TypeRegistry::Register<Camera>("Camera")
        .Base<Behaviour>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("rect", &Camera::rect)
        .Property<int>(
            "clearFlags", [](const Camera& c) { return static_cast<int>(c.clearFlags); },
            [](Camera& c, const int& v) {
                // The value arrives as a plain integer, so it is checked before the cast: 2 is
                // taken as it is, while 0 or 7 falls back to Skybox.
                c.clearFlags = v >= 1 && v <= 4 ? static_cast<CameraClearFlags>(v)
                                                : CameraClearFlags::Skybox;
            })
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);

    TypeRegistry::Register<Light>("Light")
        .Base<Behaviour>()
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity);

    TypeRegistry::Register<MeshFilter>("MeshFilter")
        .Property<std::shared_ptr<Mesh>>(
            "sharedMesh", [](const MeshFilter& f) { return f.sharedMesh(); },
            [](MeshFilter& f, const std::shared_ptr<Mesh>& m) { f.SetSharedMesh(m); });

    // The flag is registered here because Renderer derives from Component and keeps its own
    // enabled state. The sorting layer is exposed by name, not by the numeric id the renderer
    // holds.
    TypeRegistry::Register<Renderer>("Renderer")
        .Property<bool>(
            "enabled", [](const Renderer& r) { return r.enabled(); },
            [](Renderer& r, const bool& v) { r.SetEnabled(v); })
        .Property<MaterialList>(
            "sharedMaterials", [](const Renderer& r) { return r.sharedMaterials(); },
            [](Renderer& r, const MaterialList& m) { r.SetSharedMaterials(m); })
        .Property<std::string>(
            "sortingLayerName", [](const Renderer& r) { return r.sortingLayerName(); },
            [](Renderer& r, const std::string& v) { r.SetSortingLayerName(v); })
        .Property<int>(
            "sortingOrder", [](const Renderer& r) { return r.sortingOrder(); },
            [](Renderer& r, const int& v) { r.SetSortingOrder(v); });

    TypeRegistry::Register<MeshRenderer>("MeshRenderer").Base<Renderer>();

    TypeRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Base<Renderer>()
        .Property<std::shared_ptr<Mesh>>(
            "sharedMesh", [](const SkinnedMeshRenderer& r) { return r.sharedMesh(); },
            [](SkinnedMeshRenderer& r, const std::shared_ptr<Mesh>& m) { r.SetSharedMesh(m); })
        .Property<std::vector<float>>(
            "blendShapeWeights",
            [](const SkinnedMeshRenderer& r) {
                std::vector<float> w;
                // The mesh decides the length, not the weights set so far: a mesh with three blend
                // shapes gives three values, and no mesh gives an empty list.
                const int n = r.sharedMesh() ? r.sharedMesh()->blendShapeCount() : 0;
                for (int i = 0; i < n; ++i) w.push_back(r.GetBlendShapeWeight(i));
                return w;
            },
            [](SkinnedMeshRenderer& r, const std::vector<float>& w) {
                // Position in the list is the blend shape index. A list of two values sets shapes
                // 0 and 1 and makes no call for the others.
                for (size_t i = 0; i < w.size(); ++i)
                    r.SetBlendShapeWeight(static_cast<int>(i), w[i]);
            });

    TypeRegistry::Register<SortingGroup>("SortingGroup")
        .Base<Behaviour>()
        .Property<std::string>(
            "sortingLayerName", [](const SortingGroup& g) { return g.sortingLayerName(); },
            [](SortingGroup& g, const std::string& v) { g.SetSortingLayerName(v); })
        .Property<int>(
            "sortingOrder", [](const SortingGroup& g) { return g.sortingOrder(); },
            [](SortingGroup& g, const int& v) { g.SetSortingOrder(v); });

    TypeRegistry::Register<SpriteRenderer>("SpriteRenderer")
        .Base<Renderer>()
        .Property<std::shared_ptr<Sprite>>(
            "sprite", [](const SpriteRenderer& r) { return r.sprite(); },
            [](SpriteRenderer& r, const std::shared_ptr<Sprite>& s) { r.SetSprite(s); })
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

// JSON null is a valid way to say "no texture" and passes silently. Any other value that is not a
// string also gives null, but is logged; the material is still built without that texture.
std::shared_ptr<Texture> LoadTexture(const nlohmann::json& v, std::string_view path) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) {
        log().error("material \"{}\": a texture is named by its resource path", path);
        return nullptr;
    }
    return Resources::Load<Texture2D>(v.get<std::string>());
}

}  // namespace

std::shared_ptr<Material> LoadMaterialAsset(std::string_view json, std::string_view path) {
    // The last argument turns parse exceptions off, so malformed text comes back as a discarded
    // value and is handled by the check below.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        log().error("material \"{}\" is not a JSON object", path);
        return nullptr;
    }
    // Reading a value as the wrong type throws, for example "renderQueue": "high" or a shader
    // given as a number. The catch below turns that into a logged null, and the half-filled
    // material is dropped with its shared pointer, so callers get a complete material or none.
    try {
        const std::string shaderName = j.value("shader", std::string("Standard"));
        auto shader = Shader::Find(shaderName);
        if (!shader) {
            log().error("material \"{}\" names an unknown shader \"{}\"", path, shaderName);
            return nullptr;
        }
        auto m = std::make_shared<Material>(shader);
        // Each key from here on is optional; when one is absent its setter is not called and the
        // new material keeps what it was constructed with.
        if (j.contains("color")) m->SetColor(j["color"].get<Color>());
        if (j.contains("mainTexture")) m->SetMainTexture(LoadTexture(j["mainTexture"], path));
        if (j.contains("renderQueue")) m->SetRenderQueue(j["renderQueue"].get<int>());
        if (j.contains("floats"))
            for (const auto& [k, v] : j["floats"].items()) m->SetFloat(k, v.get<float>());
        if (j.contains("colors"))
            for (const auto& [k, v] : j["colors"].items()) m->SetColor(k, v.get<Color>());
        if (j.contains("textures"))
            for (const auto& [k, v] : j["textures"].items()) m->SetTexture(k, LoadTexture(v, path));
        return m;
    } catch (const std::exception& e) {
        log().error("material \"{}\": {}", path, e.what());
        return nullptr;
    }
}

void RegisterRenderTypes() {
    // Camera is registered by RegisterComponents, so finding it means an earlier call has already
    // been through here.
    if (TypeRegistry::Find<Camera>()) return;
    TypeRegistry::RegisterCoreTypes();
    RegisterComponents();
    Resources::RegisterLoader<Material>("Material", {".mat"}, [](const AssetSource& s) {
        auto m = LoadMaterialAsset(s.data, s.path);
        // The name comes from the asset, not from the JSON; a failed load stays null and is passed
        // on.
        if (m) m->name = s.name;
        return m;
    });
    Resources::RegisterLoader<Sprite>("Sprite", {".png"}, [](const AssetSource& s) {
        // The same path is loaded as a texture first, and the sprite is built on that result. If
        // the texture fails to load, the sprite is null as well.
        auto tex = Resources::Load<Texture2D>(s.path);
        auto sprite = tex ? Sprite::Create(tex) : nullptr;
        if (sprite) sprite->name = s.name;
        return sprite;
    });
}

}  // namespace engine
