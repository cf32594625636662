/*
 * Stores a material's property values by name and resolves unset ones when they are read. Floats
 * fall back to the shader's defaults, colours to white and textures to null; integers share the
 * float map. Render state such as culling and depth testing is read through the same lookup, so
 * setting a property overrides the shader. The code relies on shader_ being non-null, which the
 * constructor and SetShader uphold.
 */
#include "engine/render/Material.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Values a property reads as before it is set, per shader.
bool ShaderDefault(const Shader& s, std::string_view name, float& out) {
    // The comma expression assigns out and then returns true; out is left untouched when the
    // shader has no default for the name.
    if (name == "_ZTest") return out = static_cast<float>(s.defaultZTest()), true;
    if (name == "_ZWrite") return out = s.defaultZWrite() ? 1.0f : 0.0f, true;
    if (name == "_Cull") return out = static_cast<float>(s.defaultCull()), true;
    if (s.model() == ShadingModel::Lit) {
        if (name == "_Metallic") return out = 0.0f, true;
        if (name == "_Glossiness") return out = 0.5f, true;
    }
    return false;
}

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : Object("Material") {
    if (!shader) {
        Log::Get("Material").error("material created without a shader; using \"Standard\"");
        shader = Shader::Find("Standard");
    }
    shader_ = std::move(shader);
    // Read from shader_, as the shader parameter has been moved from by now.
    name = shader_->name;
}

Material::Material(const Material& other)
    : Object(other),
      shader_(other.shader_),
      renderQueue_(other.renderQueue_),
      floats_(other.floats_),
      colors_(other.colors_),
      textures_(other.textures_) {}

Material& Material::operator=(const Material& other) {
    if (this != &other) {
        Object::operator=(other);
        shader_ = other.shader_;
        renderQueue_ = other.renderQueue_;
        floats_ = other.floats_;
        colors_ = other.colors_;
        textures_ = other.textures_;
    }
    return *this;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) {
        Log::Get("Material").error("null shader set on material \"{}\"; keeping \"{}\"", name,
                                   shader_->name);
        return;
    }
    // Defaults are not copied into the maps, so unset properties take the new shader's defaults
    // from here on.
    shader_ = std::move(shader);
}

void Material::SetColor(std::string_view name, Color value) {
    // Looking up by string_view first means a std::string key is built only when the property is
    // new.
    auto it = colors_.find(name);
    if (it != colors_.end()) it->second = value;
    else colors_.emplace(std::string(name), value);
}

Color Material::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    return it != colors_.end() ? it->second : Color::white;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    auto it = textures_.find(name);
    // A null texture is stored as an entry, not erased: GetTexture then returns null while
    // HasProperty still says true.
    if (it != textures_.end()) it->second = std::move(texture);
    else textures_.emplace(std::string(name), std::move(texture));
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it != textures_.end() ? it->second : nullptr;
}

void Material::SetFloat(std::string_view name, float value) {
    auto it = floats_.find(name);
    if (it != floats_.end()) it->second = value;
    else floats_.emplace(std::string(name), value);
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    if (it != floats_.end()) return it->second;
    // Stays 0 when the shader has no default either.
    float v = 0.0f;
    ShaderDefault(*shader_, name, v);
    return v;
}

int Material::GetInt(std::string_view name) const {
    // Rounds to nearest where a plain cast would truncate: a stored 1.9999 reads as 2, not 1.
    return static_cast<int>(std::lround(GetFloat(name)));
}

bool Material::HasProperty(std::string_view name) const {
    float unused;
    return name == "_Color" || name == "_MainTex" || floats_.count(name) || colors_.count(name) ||
           textures_.count(name) || ShaderDefault(*shader_, name, unused);
}

// Any negative value counts as unset, while 0 is a real queue that overrides the shader's.
int Material::renderQueue() const { return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue(); }

CullMode Material::cull() const {
    const int v = GetInt("_Cull");
    // Range-checked before the cast because SetFloat accepts any number: a "_Cull" of 7 gives the
    // shader's default instead of an invalid enum value.
    return v >= 0 && v <= 2 ? static_cast<CullMode>(v) : shader_->defaultCull();
}

CompareFunction Material::zTest() const {
    const int v = GetInt("_ZTest");
    return v >= 0 && v <= 8 ? static_cast<CompareFunction>(v) : shader_->defaultZTest();
}

bool Material::zWrite() const { return GetFloat("_ZWrite") != 0.0f; }

void Material::CopyPropertiesFromMaterial(const Material& other) {
    // The queue override is copied too, so an unset one in the other material clears the one held
    // here.
    renderQueue_ = other.renderQueue_;
    floats_ = other.floats_;
    colors_ = other.colors_;
    textures_ = other.textures_;
}

}  // namespace engine
