/*
 * Adds resources to a player and takes them away, then saves through the store. Currencies are
 * balances on the player, cards are separate list entries, and equipment is one entry per id with
 * a count. Experience goes through AddExp, which can raise the level. A refused payment leaves
 * early, before any change, event or save.
 */
#include "games/audit/economy/ResourceTool.h"

#include <algorithm>
#include <limits>

#include "games/audit/record/PlayerStore.h"
#include "games/common/Amounts.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kMaxExpPerLevel = 1000;

// Clamps instead of letting the cast wrap: 3000000000 becomes 2147483647.
int AsInt(int64_t count) {
    return static_cast<int>(
        std::clamp<int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void ResourceTool::AddResource(MyPlayer& player, ResourceTypeEnum typ, int id, int64_t count, int level,
                               bool isFirstRole) {
    switch (typ) {
        case ResourceTypeEnum::Currency:
            if (id == static_cast<int>(ResourceIDEnum::Exp)) AddExp(player, count);
            if (id == static_cast<int>(ResourceIDEnum::Diamond))
                player.diamonds = BoundedSum(player.diamonds, AsInt(count));
            if (id == static_cast<int>(ResourceIDEnum::Gold)) player.gold = BoundedSum(player.gold, count);
            AuditFeedback::Tell(store_.feedback.countersChanged);
            break;
        case ResourceTypeEnum::Card:
            // Each card is an entry of its own, so a count of 3 adds three. A count of 0 or less
            // adds none.
            for (int64_t i = 0; i < count; ++i) {
                player.petList.push_back({.cardid = id, .level = level, .isGoFight = isFirstRole, .fightPos = 0});
            }
            break;
        case ResourceTypeEnum::Equip: {
            auto owned = std::find_if(player.EquipList.begin(), player.EquipList.end(),
                                      [id](const AuditEquip& equip) { return equip.zbId == id; });
            if (owned == player.EquipList.end()) {
                // Equipment starts at level 1 whatever level was passed; that argument serves
                // cards only.
                player.EquipList.push_back({.zbId = id, .zbCount = AsInt(count), .zbLV = 1, .gofightCount = 0});
            } else {
                owned->zbCount = BoundedSum(owned->zbCount, AsInt(count));
                // An owned entry still at level 0 is lifted to 1, and a higher level is kept.
                owned->zbLV = std::max(owned->zbLV, 1);
            }
            break;
        }
    }
    store_.SaveMyPlayer();
}

// With exp 900 and maxExp 1000, a grant of 250 leaves 150, raises the level by 1 and sets maxExp
// to 2000.
void ResourceTool::AddExp(MyPlayer& player, int64_t count) {
    player.exp = BoundedSum(player.exp, AsInt(count));
    if (player.exp < player.maxExp) return;
    // One level at most for each grant; what is left over counts toward the next.
    player.exp -= player.maxExp;
    player.maxExp = BoundedSum(player.maxExp, kMaxExpPerLevel);
    player.level = BoundedSum(player.level, 1);
    // Called once exp, maxExp and level all have their new values.
    store_.PlayerLevelUP();
}

bool ResourceTool::SubResource(MyPlayer& player, ResourceTypeEnum typ, int id, int64_t count) {
    if (typ == ResourceTypeEnum::Currency) {
        if (id == static_cast<int>(ResourceIDEnum::Exp)) player.exp = BoundedSum(player.exp, -AsInt(count));
        const bool isGold = id == static_cast<int>(ResourceIDEnum::Gold);
        if (isGold || id == static_cast<int>(ResourceIDEnum::Diamond)) {
            const int64_t balance = isGold ? player.gold : player.diamonds;
            // Spending the exact balance is allowed: 100 from 100 leaves 0.
            if (balance - count < 0) {
                AuditFeedback::Tell(store_.feedback.notEnough);
                return false;
            }
            if (isGold) player.gold -= count;
            if (!isGold) player.diamonds -= AsInt(count);
            AuditFeedback::Tell(store_.feedback.countersChanged);
        }
    }
    // Listeners see the balance already reduced. For cards and equipment nothing is taken from the
    // player here, and the id is merely cast to the currency enum, so a listener must look at the
    // type first.
    OnResourcesChanged.Raise(typ, static_cast<ResourceIDEnum>(id), count);
    store_.SaveMyPlayer();
    return true;
}

}  // namespace helvon::DrovicGame
