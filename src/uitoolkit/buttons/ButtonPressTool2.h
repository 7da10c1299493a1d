#pragma once

#include "engine/scene/WiredEvent.h"
#include "uitoolkit/buttons/PressButton.h"

namespace helvon {

// Tells a hold, fired once, from a tap, and counts releases that follow one another within a second.
// Of the Lua functions it is given, the first is kept but never called.
class ButtonPressTool2 : public PressButton {
public:
    static constexpr float kSeriesGap = 1;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    int keepCount = 2;
    WiredEvent<> m_OnLongpress;

private:
    REFLECTED(ButtonPressTool2);

    void OnStart() override { TotalCount = 0; }
    void OnUpdate() override;

    float lastUpTime = 0;
    int TotalCount = 0;
};

}  // namespace helvon
