/*
 * Writes MyOrder to the object's renderer, or nothing without one.
 */
#include "foundation/ui/SortOrder.h"

#include "engine/render/Renderer.h"

void SortOrder::Apply() {
    if (auto* r = GetComponent<engine::Renderer>()) r->SetSortingOrder(MyOrder);
}
