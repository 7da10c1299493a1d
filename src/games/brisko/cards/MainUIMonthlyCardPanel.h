#pragma once

// The menu's window of the three monthly cards: days left, the daily rewards, and a button that buys, claims or says
// that today's rewards are taken. Dates come from the date service.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "games/brisko/cards/TimeManager.h"

namespace helvon::brisko {

struct CardRow;

class MainUIMonthlyCardPanel : public Component {
public:
    void ShowOrHideMonthlyCard(bool show);
    // After a purchase: shows the record as it now is.
    void Refresh() { Show(TimeManager::DeviceDate()); }

    Ref<SceneObject> monthlyCard;
    std::vector<Ref<SceneObject>> monthlyCardLists;

private:
    void OnCreate() override;
    void OnStart() override;
    Task CountAndShow();
    Task Claim(int cardId);
    void Show(const std::string& today);
    void OnButton(size_t index);

    bool wired_ = false;
    std::vector<bool> claimed_;  // For each card, whether today's claim is taken, as last shown.
};

}  // namespace helvon::brisko
