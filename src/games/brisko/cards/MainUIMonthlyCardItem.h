#pragma once

// One monthly card of the menu's card window: its picture, name, text, days left and daily rewards, and a button that
// buys the card while it has no days, claims today's rewards, or only says that they are taken.

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace helvon::brisko {

class MainUIMonthlyCardPanel;
struct CardRow;

class MainUIMonthlyCardItem : public Component {
public:
    // Shows the card as the record holds it on `today`; its button acts through `panel`.
    void InitItem(const CardRow& card, const std::string& today, const Ref<MainUIMonthlyCardPanel>& panel);

    void OnBuyButtonClick();
    void OnClaimButtonClick();
    void OnHaveClaimedButtonClick();

private:
    void OnButton();

    int cardId_ = 0;
    bool hasDays_ = false;
    bool claimed_ = false;
    bool wired_ = false;
    Color buttonColor_ = Color::White();
    Ref<MainUIMonthlyCardPanel> panel_;
};

}  // namespace helvon::brisko
