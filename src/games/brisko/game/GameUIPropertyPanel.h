#pragma once

// The prop bar: the player's hammers, bombs and refreshes, and the diamonds. A prop the player does not own
// only clicks.

#include "engine/scene/Component.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class GameUIPropertyPanel : public Component {
public:
    void UpdatePropertyNumberUI();
    void OnHammerButtonClick();
    void OnBombButtonClick();
    void OnRefreshButtonClick();

    Ref<Text> bombNumberText;
    Ref<Text> hammerNumberText;
    Ref<Text> refreshNumberText;
    Ref<Text> diamondsText;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
