/*
 * Entries are equal by name and view object; two nulls are equal, one null is not.
 */
#include "foundation/ui/WindowViewInfo.h"

bool WindowViewInfo::Equals(const WindowViewInfo* l, const WindowViewInfo* r) {
    if (l == r) return true;
    if (!l || !r) return false;
    return l->Name == r->Name && l->View == r->View;
}

int WindowViewInfo::GetHashCode() const {
    engine::GameObject* go = View.Get();
    return go ? go->GetInstanceID() : 0;
}
