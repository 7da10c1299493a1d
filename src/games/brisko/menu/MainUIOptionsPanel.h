#pragma once

// The menu's buttons that open its windows: the gifts, the cards, the rules, the shop and the revives.

#include "engine/scene/Component.h"

namespace helvon::brisko {

class MainUIOptionsPanel : public Component {
public:
    void OnWelfarePanelButtonClick();
    void OnMonthlyCardPanelButtonClick();
    void OnNewHandPanelButtonClick();
    void OnShoppingPanelButtonClick();
    void OnBackLifePanelButtonClick();
};

}  // namespace helvon::brisko
