/*
 * Builds material tweens from a getter and setter pair that looks the property up by name at each
 * call; the overloads without a name forward to "_Color".
 */
#include "engine/tween/MaterialTweens.h"

namespace engine::Tw {

Tween DOColor(Material* m, Color to, float duration) {
    return DOColor(m, to, "_Color", duration);
}

Tween DOColor(Material* m, Color to, std::string property, float duration) {
    // Both lambdas hold their own copy of the name, since they run after this call has returned
    // and its parameter is gone.
    return Property<Material, Color>(
        m, [property](Material& x) { return x.GetColor(property); },
        [property](Material& x, const Color& c) { x.SetColor(property, c); }, to, duration);
}

Tween DOFade(Material* m, float alpha, float duration) {
    return DOFade(m, alpha, "_Color", duration);
}

Tween DOFade(Material* m, float alpha, std::string property, float duration) {
    // AlphaProperty takes a colour getter and setter but a single float as its target.
    return AlphaProperty<Material>(
        m, [property](Material& x) { return x.GetColor(property); },
        [property](Material& x, const Color& c) { x.SetColor(property, c); }, alpha, duration);
}

Tween DOFloat(Material* m, float to, std::string property, float duration) {
    return Property<Material, float>(
        m, [property](Material& x) { return x.GetFloat(property); },
        [property](Material& x, const float& v) { x.SetFloat(property, v); }, to, duration);
}

}  // namespace engine::Tw
