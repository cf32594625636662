/*
 * Describes the painting components to the type registry so that their fields can be read and
 * written by name. Plain members are registered directly, while enums and base-class texture
 * pointers pass through two helpers that present them as int and Texture2D. Members with side
 * effects on writing use getter and setter lambdas. Behaviour has to be known first, since each
 * component names it as its base.
 */
#include "engine/paint/PaintTypes.h"

#include <memory>

#include "engine/core/TypeRegistry.h"
#include "engine/paint/ChangeCounter.h"
#include "engine/paint/GradualFade.h"
#include "engine/paint/HitNearby.h"
#include "engine/paint/HitScreen.h"
#include "engine/paint/MaterialCloner.h"
#include "engine/paint/PaintDecal.h"
#include "engine/paint/PaintSphere.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {

using Tex2D = std::shared_ptr<Texture2D>;

// Null for a null pointer and for a texture of another kind. The result shares ownership with the
// member.
Tex2D As2D(const std::shared_ptr<Texture>& t) {
    return std::dynamic_pointer_cast<Texture2D>(t);
}

// Presents an enum member as an int property. The cast back takes the number as it is, so callers
// must pass the value of an enumerator.
template <class T, class E>
TypeBuilder<T>& EnumField(TypeBuilder<T>& b, const char* name, E T::*member) {
    // The member pointer is captured by value, because the lambdas are used after this function
    // has returned.
    return b.template Property<int>(
        name, [member](const T& o) { return int(o.*member); },
        [member](T& o, const int& v) { o.*member = E(v); });
}

// Reading narrows to Texture2D, so a member holding another kind of texture reads as null while
// the component keeps it. Writing needs no cast, and writing null clears the member.
template <class T>
TypeBuilder<T>& TextureField(TypeBuilder<T>& b, const char* name,
                             std::shared_ptr<Texture> T::*member) {
    return b.template Property<Tex2D>(
        name, [member](const T& o) { return As2D(o.*member); },
        [member](T& o, const Tex2D& v) { o.*member = v; });
}

}  // namespace

void RegisterPaintTypes() {
    // Finding Behaviour shows that the core types are already there; registering them only when it
    // is absent avoids doing so twice.
    if (!TypeRegistry::Find<Behaviour>()) TypeRegistry::RegisterCoreTypes();

    auto pt = TypeRegistry::Register<PaintableTexture>("PaintableTexture").Base<Behaviour>();
    // source and color go through their setters because an activated layer that is still unpainted
    // rebuilds its content from them. The rest are plain stores: a new width or height counts when
    // the content is next built, and 0 takes that dimension from the source.
    pt.Field("slot", &PaintableTexture::slot)
        .Field("textureName", &PaintableTexture::textureName)
        .Field("group", &PaintableTexture::group)
        .Field("width", &PaintableTexture::width)
        .Field("height", &PaintableTexture::height)
        .Property<Tex2D>(
            "source", [](const PaintableTexture& p) { return As2D(p.source()); },
            [](PaintableTexture& p, const Tex2D& t) { p.SetSource(t); })
        .Property<Color>(
            "color", [](const PaintableTexture& p) { return p.color(); },
            [](PaintableTexture& p, const Color& c) { p.SetColor(c); });
    // The builder is kept in a local so that the helpers can add to it after the chain above.
    TextureField(pt, "localMaskTexture", &PaintableTexture::localMaskTexture);
    EnumField(pt, "localMaskChannel", &PaintableTexture::localMaskChannel);

    // No fields, only the type itself and its base.
    TypeRegistry::Register<MaterialCloner>("MaterialCloner").Base<Behaviour>();

    auto sphere = TypeRegistry::Register<PaintSphere>("PaintSphere").Base<Behaviour>();
    // layers is a bit mask with all bits set by default, while group is a single number.
    sphere.Field("color", &PaintSphere::color)
        .Field("radius", &PaintSphere::radius)
        .Field("hardness", &PaintSphere::hardness)
        .Field("opacity", &PaintSphere::opacity)
        .Field("layers", &PaintSphere::layers)
        .Field("group", &PaintSphere::group);
    EnumField(sphere, "blendMode", &PaintSphere::blendMode);

    auto decal = TypeRegistry::Register<PaintDecal>("PaintDecal").Base<Behaviour>();
    decal.Field("color", &PaintDecal::color)
        .Field("radius", &PaintDecal::radius)
        .Field("angle", &PaintDecal::angle)
        .Field("depth", &PaintDecal::depth)
        .Field("opacity", &PaintDecal::opacity)
        .Field("layers", &PaintDecal::layers)
        .Field("group", &PaintDecal::group)
        .Property<std::vector<Tex2D>>(
            "randomTextures",
            [](const PaintDecal& d) {
                std::vector<Tex2D> out;
                // An entry that is not a Texture2D becomes null instead of being dropped, so the
                // list keeps its length and positions.
                for (const auto& t : d.randomTextures) out.push_back(As2D(t));
                return out;
            },
            [](PaintDecal& d, const std::vector<Tex2D>& v) {
                // Replaces the whole list, converting each pointer to the base texture type.
                d.randomTextures.assign(v.begin(), v.end());
            });
    TextureField(decal, "texture", &PaintDecal::texture);
    EnumField(decal, "blendMode", &PaintDecal::blendMode);

    TypeRegistry::Register<HitNearby>("HitNearby")
        .Base<Behaviour>()
        .Field("pressing", &HitNearby::pressing)
        .Field("pressure", &HitNearby::pressure)
        .Field("preview", &HitNearby::preview)
        .Field("priority", &HitNearby::priority);

    TypeRegistry::Register<HitScreen>("HitScreen")
        .Base<Behaviour>()
        .Field("camera", &HitScreen::camera)
        .Field("interval", &HitScreen::interval)
        .Field("layerMask", &HitScreen::layerMask)
        .Field("maxDistance", &HitScreen::maxDistance)
        .Field("pressure", &HitScreen::pressure)
        .Field("priority", &HitScreen::priority);

    auto fade = TypeRegistry::Register<GradualFade>("GradualFade").Base<Behaviour>();
    // A plain field here: assigning the layer runs no code of the component, unlike the property
    // of the same name on ChangeCounter.
    fade.Field("paintableTexture", &GradualFade::paintableTexture)
        .Field("blendColor", &GradualFade::blendColor)
        .Field("rate", &GradualFade::rate);
    TextureField(fade, "blendTexture", &GradualFade::blendTexture);

    auto counter = TypeRegistry::Register<ChangeCounter>("ChangeCounter").Base<Behaviour>();
    // The layer and the downsample steps are reached only through accessors, so a write by name
    // runs the same code as a call to the setter. The setter takes the layer itself, hence the
    // Get() on the reference.
    counter
        .Property<Ref<PaintableTexture>>(
            "paintableTexture", [](const ChangeCounter& c) { return c.paintableTexture(); },
            [](ChangeCounter& c, const Ref<PaintableTexture>& p) {
                c.SetPaintableTexture(p.Get());
            })
        .Field("color", &ChangeCounter::color)
        .Field("threshold", &ChangeCounter::threshold)
        .Property<int>(
            "downsampleSteps", [](const ChangeCounter& c) { return c.downsampleSteps(); },
            [](ChangeCounter& c, const int& s) { c.SetDownsampleSteps(s); });
    TextureField(counter, "texture", &ChangeCounter::texture);
    TextureField(counter, "maskTexture", &ChangeCounter::maskTexture);
    EnumField(counter, "maskChannel", &ChangeCounter::maskChannel);
}

}  // namespace engine
