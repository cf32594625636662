/*
 * Holds the on/off state of toggles and the rule their groups impose on it. Clicks, submits and
 * the public setters all end in Set, which checks the group's rule, has the group switch the
 * others off, then updates the graphic and fires the event. Toggles join their group's list when
 * enabled and leave it when disabled, so a disabled one neither counts as on nor gets switched
 * off.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/ToggleGroup.h"

namespace engine {

ToggleGroup* Toggle::group() const {
    return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
    group_ = g;
    // A disabled toggle just remembers the group; OnEnable registers it later.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        // Joining while on switches the others off with their callbacks, whereas OnEnable does so
        // silently.
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

// With A on and B off in a strict group, turning B on runs A's listeners with false, then B's with
// true; turning A off returns with nothing changed.
void Toggle::Set(bool on, bool notify) {
    if (isOn_ == on) return;
    ToggleGroup* g = group_.Get();
    if (g && isActiveAndEnabled()) {
        // The last one on in a strict group stays on.
        if (!on && !g->allowSwitchOff && g->AnyTogglesOn() && g->ActiveToggles().size() == 1)
            return;
        // Set before notifying, so the others' listeners already see this toggle on.
        isOn_ = on;
        if (on) g->NotifyToggleOn(this, notify);
    } else {
        isOn_ = on;
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::InternalToggle() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.Get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (const auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Empty references are swept out too.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [t](const Ref<Toggle>& r) { return !r || r.Get() == t; }),
                   toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool sendCallback) {
    // Iterates a copy because listeners may register or unregister toggles.
    const auto copy = toggles_;
    for (const auto& r : copy) {
        Toggle* o = r.Get();
        if (!o || o == t || !o->isOn_) continue;
        o->isOn_ = false;
        o->ShowGraphic();
        if (sendCallback) o->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Lifted for the loop, or Set would refuse to turn off the last toggle.
    allowSwitchOff = true;
    const auto copy = toggles_;
    for (const auto& r : copy)
        if (Toggle* t = r.Get()) t->Set(false, sendCallback);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn()) return;
    for (const auto& r : toggles_)
        if (Toggle* t = r.Get()) {
            // The first in registration order wins; returning at once matters, as its listeners
            // may change the list.
            t->SetIsOn(true);
            return;
        }
}

}  // namespace engine
