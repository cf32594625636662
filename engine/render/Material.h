#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

// A shader plus its property values: the main texture ("_MainTex"), the colour ("_Color"), other
// colours, textures and floats by name. Ints are kept as floats, as the usual properties are
// ("_ZTest", "_ZWrite", "_Cull" select the depth test, depth write and culling; "_Metallic" and
// "_Glossiness" are kept for the lit shader; "_Alpha", when set, scales the output alpha).
// Materials are shared assets; a renderer's `material()` gives it its own copy.
class Material : public Object {
public:
    // A null shader falls back to "Standard" (logged).
    explicit Material(std::shared_ptr<Shader> shader);
    // A copy: same shader and values, a new object.
    Material(const Material& other);
    Material& operator=(const Material& other);

    const std::shared_ptr<Shader>& shader() const { return shader_; }
    // Keeps the property values; an unset render queue follows the new shader.
    void SetShader(std::shared_ptr<Shader> shader);

    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name) const;  // white when unset
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // the shader default, else 0
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const;
    // Set on this material or one the shader declares.
    bool HasProperty(std::string_view name) const;

    // The shader's queue unless one was set; -1 goes back to the shader's.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool isTransparent() const { return renderQueue() > RenderQueue::GeometryLast; }

    // Depth and culling state as the properties give it.
    CullMode cull() const;
    CompareFunction zTest() const;
    bool zWrite() const;

    // Copies every property value of `other` (not the shader).
    void CopyPropertiesFromMaterial(const Material& other);

private:
    std::shared_ptr<Shader> shader_;
    int renderQueue_ = -1;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace engine
