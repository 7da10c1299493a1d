/*
 * Keeps the cycle in two fields of the record, the date of the last signing and the number of days
 * signed. Sign goes through Refresh first, which sets a finished cycle back to 0 before the day is
 * read.
 */
#include "games/audit/rules/SignIn.h"

namespace helvon::DrovicGame {

bool SignIn::Refresh() const {
    if (SignedToday()) return false;
    MyPlayer& player = store_.GetPlayer();
    if (player.signProgress >= kDays) player.signProgress = 0;
    return true;
}

bool SignIn::Sign() const {
    if (!Refresh()) return false;
    const RecordSaver::WholeChange change(store_.Saver());
    MyPlayer& player = store_.GetPlayer();
    const int day = player.signProgress;
    player.signDate = PlayerStore::Today();
    player.signProgress = day + 1;
    // The day counts from 0: day 2 gives 3000 diamonds, day 6 gives 7000 and the card.
    std::vector<RewardData> rewards{
        {ResourceTypeEnum::Currency, static_cast<int>(ResourceIDEnum::Diamond), (day + 1) * kDiamondsPerDay}};
    if (day == kDays - 1) rewards.push_back({ResourceTypeEnum::Card, kCard, 1});
    for (const RewardData& reward : rewards) store_.Resources().AddReward(player, reward);
    AuditFeedback::Tell(store_.feedback.itemsObtained, rewards);
    return true;
}

}  // namespace helvon::DrovicGame
