#pragma once

#include <vector>

#include "engine/scene/WiredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace helvon {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return isOn_; }
    // Raises onValueChanged if it is a change, after the other toggles of the group have raised theirs.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    Ref<ToggleGroup> GetGroup() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

    Ref<Graphic> graphic;  // The mark: shown, with the graphics below it, only while the toggle is on.
    WiredEvent<bool> onValueChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Change(bool on, bool notify);
    void ShowMark();

    bool isOn_ = false;
    bool isCreated_ = false;
    Ref<ToggleGroup> group_;
};

// At most one of its toggles is on.
class ToggleGroup : public Component {
public:
    // Empty when none is on.
    Ref<Toggle> ActiveToggle() const;
    void SetAllTogglesOff();

    bool allowSwitchOff = false;  // A tap on the toggle that is on switches it off.

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace helvon
