/*
 * Keeps an on/off state that a tap or code can change, and lets the toggles of a group switch one
 * another off. Every change runs through Change, which stores the state, turns off the others,
 * updates the mark and then raises the event. Toggle and group refer to each other, and SetGroup
 * keeps both ends in step.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Graphic.h"

namespace helvon {

void Toggle::SetIsOn(bool on) {
    // Until then it is content that sets the state, and nobody is to hear of that.
    Change(on, isCreated_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Change(on, false);
}

void Toggle::Change(bool on, bool notify) {
    // Stored before anything else, so listeners of the other toggles already find this one on. An
    // unchanged state ends here without an event.
    if (std::exchange(isOn_, on) == on) return;
    if (on && group_ && isCreated_) {
        // Goes over a copy, since a listener may call SetGroup and alter the list meanwhile.
        for (const Ref<Toggle> other : std::vector(group_->toggles_)) {
            if (other && other != this) other->Change(false, notify && other->isCreated_);
        }
    }
    ShowMark();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Leaving first keeps a toggle from being listed twice when the same group is set again.
    // Entries that have become empty go too.
    if (group_) std::erase_if(group_->toggles_, [this](Ref<Toggle> toggle) { return !toggle || toggle == this; });
    group_ = group;
    if (group_) group_->toggles_.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!TakesInput()) return;
    // This binds taps alone: SetIsOn and SetAllTogglesOff can still leave the group with none on.
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnCreate() {
    isCreated_ = true;
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::ShowMark() {
    if (!graphic) return;
    for (const Ref<Graphic> part : graphic->GetComponentsInChildren<Graphic>(Include::Inactive)) {
        // Hidden by alpha, not by deactivation; a tint set elsewhere on these graphics is replaced
        // by white.
        part->SetTint(Color::White().WithAlpha(isOn_ ? 1 : 0));
    }
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle> toggle : toggles_) {
        if (toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const Ref<Toggle> toggle : std::vector(toggles_)) {
        if (toggle) toggle->SetIsOn(false);
    }
}

REFLECT(Toggle, Selectable) {
    type.field("graphic", &Toggle::graphic, Content | Lua)
        .property("group", &Toggle::GetGroup, &Toggle::SetGroup, Content | Lua)
        .property("isOn", &Toggle::IsOn, &Toggle::SetIsOn, Content | Lua)
        .event<&Toggle::onValueChanged>("onValueChanged")
        .method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify, Lua);
}

REFLECT(ToggleGroup, Component) {
    type.field("allowSwitchOff", &ToggleGroup::allowSwitchOff, Content | Lua)
        .method("ActiveToggle", &ToggleGroup::ActiveToggle, Lua)
        .method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff, Content | Lua);
}

}  // namespace helvon
