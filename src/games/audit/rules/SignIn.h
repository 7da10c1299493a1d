#pragma once

// The seven-day sign-in: once a calendar day the next day's diamonds, 1000 for each day of the cycle, and a pet card
// on the seventh. A missed day loses nothing; a new cycle starts on a later day after all seven.

#include "games/audit/record/PlayerStore.h"

namespace helvon::DrovicGame {

class SignIn {
public:
    static constexpr int kDays = 7;
    static constexpr int kDiamondsPerDay = 1000;
    static constexpr int kCard = 0;  // The pet card of the seventh day.

    explicit SignIn(PlayerStore& store) : store_(store) {}

    // As the pop-up opens: starts a new cycle when one is due. Says whether today can be signed.
    bool Refresh() const;
    bool SignedToday() const { return store_.GetPlayer().signDate == PlayerStore::Today(); }
    // Grants the day's rewards in one change; false when today is signed already.
    bool Sign() const;

private:
    PlayerStore& store_;
};

}  // namespace helvon::DrovicGame
