/*
 * Moves rewards from the record's mails into the player's resources and removes mails from the
 * list. The selection is a place in that list, so Collect and Delete pass it through Select again
 * before using it, in case the list has become shorter. A collected mail stays in the list without
 * its rewards until it is deleted.
 */
#include "games/audit/rules/MailRules.h"

namespace helvon::DrovicGame {

void MailRules::Select(int index) {
    const int count = static_cast<int>(store_.GetPlayer().mailList.size());
    currentChose = index >= 0 && index < count ? index : -1;
}

void MailRules::Grant(const std::vector<RewardData>& rewards) {
    for (const RewardData& reward : rewards) store_.Resources().AddReward(store_.GetPlayer(), reward);
    if (!rewards.empty()) AuditFeedback::Tell(store_.feedback.itemsObtained, rewards);
}

void MailRules::Collect() {
    Select(currentChose);
    if (currentChose < 0) return;
    const RecordSaver::WholeChange change(store_.Saver());
    AuditMail& mail = store_.GetPlayer().mailList[currentChose];
    const std::vector<RewardData> rewards = std::move(mail.rewards);
    // A vector that was moved from has no promised content; clearing it makes sure that collecting
    // this mail again grants nothing.
    mail.rewards.clear();
    mail.isGet = true;
    Grant(rewards);
}

void MailRules::CollectAll() {
    const RecordSaver::WholeChange change(store_.Saver());
    std::vector<RewardData> rewards;
    for (AuditMail& mail : store_.GetPlayer().mailList) {
        if (mail.isGet) continue;
        mail.isGet = true;
        rewards.insert(rewards.end(), mail.rewards.begin(), mail.rewards.end());
        mail.rewards.clear();
    }
    // Two mails with 100 gold each reach the feedback as two entries of one list, not as a sum.
    Grant(rewards);
}

void MailRules::Delete() {
    Select(currentChose);
    if (currentChose < 0) return;
    auto& mails = store_.GetPlayer().mailList;
    mails.erase(mails.begin() + currentChose);
    Select(0);
}

void MailRules::DeleteAll() {
    store_.GetPlayer().mailList.clear();
    currentChose = -1;
}

}  // namespace helvon::DrovicGame
