/*
 * Keeps the list of lights alive, enabled or not, in creation order through constructor and
 * destructor, and defines the starting ambient colour.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Light*>& registry() {
    static std::vector<Light*> all;
    return all;
}
}  // namespace

Color RenderSettings::ambientLight{0.4f, 0.4f, 0.4f, 1.0f};

Light::Light() { registry().push_back(this); }

Light::~Light() {
    auto& all = registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Light*>& Light::All() { return registry(); }

}  // namespace engine
