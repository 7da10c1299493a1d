#pragma once

#include "uitoolkit/buttons/PressButton.h"

namespace helvon {

// A button that repeats while it is held: Lua hears the press, each repeat and the release, and the repeats come
// faster the longer the hold lasts.
class ButtonPressTool : public PressButton {
public:
    static constexpr float ONE_TO_TWO = 0.3F;
    static constexpr float THREE_TO_FOUR = 0.2F;
    static constexpr float FIVE_TO_SEVEN = 0.1F;
    static constexpr float EIGHT_TO_AFTER = 0.02F;

    // Ends the repeats; the release still comes.
    void SetPointDown() { isPointDown = false; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    REFLECTED(ButtonPressTool);

    void OnCreate() override { pressGap = ONE_TO_TWO; }
    // A hidden button never hears its release: the hold ends here, as SetPointDown ends it.
    void OnDisable() override { SetPointDown(); }
    void OnUpdate() override;

    float pressGap = ONE_TO_TWO;
    float time = 0;
    float totalTime = 0;
};

}  // namespace helvon
