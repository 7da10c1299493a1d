/*
 * Builds one row for each recharge bag and keeps its buttons in step with the record. Wire() fills
 * the texts, icons and click handlers once from the scene's list, and Refresh() then only switches
 * what is shown. Buying from a row does not hand over the bag: the purchase adds to the count of
 * diamonds bought, and the purchase event brings Refresh() back to see whether the bag has opened.
 */
#include "games/jovara/shop/ActivityPanel.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/jovara/economy/Offers.h"
#include "games/jovara/panels/CongratulationsPanel.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/record/JovaraManager.h"
#include "games/jovara/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {
namespace {

constexpr int kRechargeToClaim = 10326;

}  // namespace

void ActivityPanel::Show() {
    PanelManager::OpenPop(PanelEnum::ActivityPanel);
}

void ActivityPanel::Wire() {
    rows_ = RowsAt("Container/Content/rewards");
    CloseWith(ButtonAt(*this, "Container/Content/CloseBtn"));
    const Ref<JovaraManager> game = JovaraManager::Instance();
    if (!game) return;
    // Rows and list entries are paired by position, and the shorter of the two ends the loop, so a
    // spare row or entry is left alone.
    for (size_t i = 0; i < rows_.size() && i < game->activityConfList.size(); ++i) {
        SceneObject& row = *rows_[i];
        const JovaraActivityConf& bag = game->activityConfList[i];
        SetText(row, "info", Translate(kRechargeToClaim, bag.needRechargeDiamonds));
        AddRewardIcons(row, bag.props);
        // Bags are numbered from 1, so row 0 is bag 1. A row past Offers::kBags has no claim
        // handler.
        const int number = static_cast<int>(i) + 1;
        if (number <= Offers::kBags)
            OnClickAt(row, "getBtn",
                      [this, rewards = Rewards::Of(bag.props), number] { getActivityBag(rewards, number); });
        // The handler takes a copy of the number, as it runs long after this loop and its
        // references are gone.
        const int orderNo = bag.OrderNo;
        OnClickAt(row, "CostBtn", [orderNo] {
            if (const Ref<JovaraManager> manager = JovaraManager::Instance()) manager->SendPurchase(orderNo);
        });
        SetText(row, "CostBtn/Text", fmt::format("${}", bag.needDollars));
    }
}

void ActivityPanel::Refresh() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<JovaraManager> game = JovaraManager::Instance();
    if (!players || !game) return;
    MyPlayer& player = players->GetPlayer();
    for (size_t i = 0; i < rows_.size() && i < game->activityConfList.size(); ++i) {
        SceneObject& row = *rows_[i];
        // A bag without a flag in the record gives null and counts as not claimed.
        const bool* flag = Offers::BagFlag(player, static_cast<int>(i) + 1);
        const bool claimed = flag && *flag;
        const bool open = Offers::IsBagOpen(player, game->activityConfList[i]);
        // One of the three shows at a time: the purchase while the bag is shut, the claim once it
        // is open, the mark after the claim. At a threshold of 600, a first 300 diamonds bought
        // leave the purchase button; a second 300 bring the claim.
        SetShown(row, "CostBtn", !open);
        SetShown(row, "getBtn", open && !claimed);
        SetShown(row, "getAlready", open && claimed);
    }
}

// Refresh() comes last, so that the row is drawn from the record after the claim; no event does it
// here, as a claim is not a purchase.
void ActivityPanel::getActivityBag(const Rewards& rewards, int bagNum) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    Offers::ClaimBag(players->GetPlayer(), bagNum, rewards);
    CongratulationsPanel::Show(rewards.types, rewards.counts);
    Refresh();
}

REFLECT(ActivityPanel, OfferRows) {}

}  // namespace helvon::jovara
