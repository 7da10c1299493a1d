#pragma once

// Reading, collecting and deleting mails. With no mail selected, collecting and deleting the selected one do nothing.

#include "games/audit/record/PlayerStore.h"

namespace helvon::DrovicGame {

class MailRules {
public:
    explicit MailRules(PlayerStore& store) : store_(store) {}

    // −1 for none.
    int Selected() const { return currentChose; }
    void Select(int index);
    // Grants the selected mail's rewards and marks it collected, in one change.
    void Collect();
    void CollectAll();
    void Delete();
    void DeleteAll();

private:
    void Grant(const std::vector<RewardData>& rewards);

    PlayerStore& store_;
    int currentChose = 0;
};

}  // namespace helvon::DrovicGame
