#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/tween/Tw.h"

namespace engine {

// Shortcut tweens of a Material's colours and floats, keyed by the material and dying with it.
// The fades change only the alpha, so a colour set meanwhile survives them.
namespace Tw {

// The main colour ("_Color"), or a named colour property.
Tween DOColor(Material* m, Color to, float duration);
Tween DOColor(Material* m, Color to, std::string property, float duration);
// The alpha of the main colour, or of a named colour property.
Tween DOFade(Material* m, float alpha, float duration);
Tween DOFade(Material* m, float alpha, std::string property, float duration);
// A named float property (e.g. "_Alpha").
Tween DOFloat(Material* m, float to, std::string property, float duration);

}  // namespace Tw

}  // namespace engine
