#pragma once

// The rules of the shop, the month cards, the recharge bags, the free potion and the revive, on the record alone.
// Each changes the record as one whole: the payment with its goods, the reward with its claimed mark.

#include <cstdint>
#include <string>

#include "games/jovara/economy/Goods.h"

namespace helvon::jovara {

struct MyPlayer;

struct Offers {
    static constexpr int kCards = 3;
    static constexpr int kBags = 3;
    // The quantity pop-up goes no higher, so that no price or count overflows.
    static constexpr int kMostUnits = 9999;

    enum class Bought { Done, OverCap, TooFewDiamonds };

    // `units` of a shop row; refused over the stock cap or without the diamonds.
    static Bought BuyProps(MyPlayer& player, const JovaraPropConf& row, int units);
    static int ClampUnits(int units);

    // Card numbers count from 1.
    struct Card {
        bool* active;
        std::string* claimDay;
        int64_t* end;
    };
    static Card CardOf(MyPlayer& player, int card);
    // Whole days left, 0 once over; 30 on the day of buying.
    static int64_t getYueCardHaveDays(int64_t end);
    static std::string Today();  // "yyyyMMdd"
    static bool IsClaimedToday(MyPlayer& player, int card);
    static void ClaimCard(MyPlayer& player, int card, const Rewards& rewards);

    static bool* BagFlag(MyPlayer& player, int bag);
    static bool IsBagOpen(const MyPlayer& player, const JovaraActivityConf& bag);
    static void ClaimBag(MyPlayer& player, int bag, const Rewards& rewards);

    // False when it has been claimed before.
    static bool ClaimFreePotion(MyPlayer& player);
    // False without revives left in this game.
    static bool Revive(MyPlayer& player);
};

}  // namespace helvon::jovara
