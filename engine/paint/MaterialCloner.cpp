#include "engine/paint/MaterialCloner.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace engine {

bool MaterialCloner::Clone() {
    Renderer* r = gameObject() ? gameObject()->GetComponent<Renderer>() : nullptr;
    if (!r) return false;
    r->materials();  // instances every slot once; later calls return the same copies
    return true;
}

}  // namespace engine
