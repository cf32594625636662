/*
 * Keeps a fixed table of shader descriptions and hands out one shared object per row. Find builds
 * the objects from the table on its first call and then searches them by name; Names reads the
 * table directly, so it works without building anything.
 */
#include "engine/render/Shader.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// One table row. Its members are literal types, which lets the table be constexpr.
struct Entry {
    const char* name;
    ShadingModel model;
    RasterBlend blend;
    bool vertexColor;
    int queue;
    CullMode cull;
    bool zWrite;
};

// Both alpha-blended rows use the Transparent queue and leave depth writes off, so a blended
// surface does not hide what is drawn behind it later. A new row is picked up by Find and Names
// alike.
constexpr Entry kShaders[] = {
    {"Standard", ShadingModel::Lit, RasterBlend::Opaque, false, RenderQueue::Geometry,
     CullMode::Back, true},
    {"Unlit/Texture", ShadingModel::Unlit, RasterBlend::Opaque, false, RenderQueue::Geometry,
     CullMode::Back, true},
    {"Unlit/Color", ShadingModel::Unlit, RasterBlend::Opaque, false, RenderQueue::Geometry,
     CullMode::Back, true},
    {"Unlit/Transparent", ShadingModel::Unlit, RasterBlend::Alpha, false,
     RenderQueue::Transparent, CullMode::Back, false},
    {"Sprites/Default", ShadingModel::Unlit, RasterBlend::Alpha, true, RenderQueue::Transparent,
     CullMode::Off, false},
};

}  // namespace

Shader::Shader(std::string name, ShadingModel model, RasterBlend blend, bool vertexColor,
               int queue, CullMode cull, bool zWrite)
    : Object(std::move(name)),
      model_(model),
      blend_(blend),
      vertexColor_(vertexColor),
      renderQueue_(queue),
      cull_(cull),
      zWrite_(zWrite) {}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    // Built once; the shaders live for the program, shared by every material.
    static const std::vector<std::shared_ptr<Shader>> all = [] {
        // Runs during the static's initialisation, which the language performs once even if
        // several threads call Find together.
        std::vector<std::shared_ptr<Shader>> v;
        for (const Entry& e : kShaders)
            v.push_back(std::make_shared<Shader>(e.name, e.model, e.blend, e.vertexColor, e.queue,
                                                 e.cull, e.zWrite));
        return v;
    }();
    for (const auto& s : all)
        if (s->name == name) return s;
    Log::Get("Shader").error("no shader named \"{}\"", name);
    return nullptr;
}

std::vector<std::string> Shader::Names() {
    std::vector<std::string> v;
    for (const Entry& e : kShaders) v.emplace_back(e.name);
    return v;
}

}  // namespace engine
