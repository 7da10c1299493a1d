#pragma once

// The menu's window of the three monthly cards: days left, the daily rewards, and a button that buys, claims or says
// that today's rewards are taken. Dates come from the date service.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "games/brisko/cards/TimeManager.h"

namespace helvon::brisko {

struct CardRow;
class MainUIMonthlyCardItem;

class MainUIMonthlyCardPanel : public Component {
public:
    void ShowOrHideMonthlyCard(bool show);
    // After a purchase: shows the record as it now is.
    void Refresh();
    // A card's claim button: the claim waits for the date service's day.
    void ClaimSoon(int cardId);

    Ref<SceneObject> monthlyCard;
    std::vector<Ref<MainUIMonthlyCardItem>> monthlyCardLists;

private:
    void OnCreate() override;
    void OnStart() override;
    // Counts the cards' days on the date service's day, then shows them.
    Task UpdateMonthlyCardDay();
    Task Claim(int cardId);
    void UpdateAfterClaim(int cardId, const std::string& today);
    void InitMonthlyCardData(const std::string& today);
};

}  // namespace helvon::brisko
