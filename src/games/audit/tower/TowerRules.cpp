/*
 * Answers what the tower panel asks from the player's record and the configuration tables, and
 * starts, plays and sells tries. It keeps no state beyond the reference to the store, so each
 * answer follows the record as it stands.
 */
#include "games/audit/tower/TowerRules.h"

#include <algorithm>

#include "games/audit/fight/FightBooking.h"
#include "games/audit/fight/TurnFight.h"
#include "games/common/Amounts.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kNoTriesTip = 10234;
constexpr int kTooFewDiamondsTip = 10119;
constexpr int64_t kTryPrices[] = {100, 200, 300};

}  // namespace

int TowerRules::TopChapter() const {
    const auto& rows = store_.Tables().FightTowerConfigList;
    if (rows.empty()) return 0;
    const int last = static_cast<int>(rows.size()) - 1;
    // Past the last row the index stays on it: with 30 rows and a top of 29, row 29 is used, not
    // 30.
    const int next = std::clamp(store_.GetPlayer().PlayerIntAttr_PlateauTop + 1, 0, last);
    return std::clamp(rows[next].ChapterID, 0, last);
}

std::optional<RoundLook> TowerRules::Look(int chapter, int round) const {
    const int level = chapter * AuditTables::kRoundsPerChapter + round;
    const SingleGameFightTowerConf* row = store_.Tables().GetTower(level);
    if (!row) return std::nullopt;
    MyPlayer& player = store_.GetPlayer();
    // The player's level is tested before progress, so a round that fails both shows as locked by
    // level.
    if (player.level < row->UnLockLevel) return RoundLook::LockedByLevel;
    // Chapter 2, round 3 is level 23: a top of 22 leaves it locked, 23 opens it.
    if (player.PlayerIntAttr_PlateauTop < level) return RoundLook::LockedByProgress;
    const FightTowerRoundData* booked = player.GetFightTowerData(chapter, round);
    return booked && booked->Clear ? RoundLook::Cleared : RoundLook::Open;
}

float TowerRules::BarWidth(int chapter, int round) const {
    const FightTowerRoundData* booked = store_.GetPlayer().GetFightTowerData(chapter, round);
    // An enemy not fought yet has a full bar, and a total of zero must not be divided by.
    // Otherwise 50 of 200 points give 19.25 of the 77.
    if (!booked || booked->enemyTotalHP <= 0) return kBarWidth;
    return static_cast<float>(booked->enemyHP) / static_cast<float>(booked->enemyTotalHP) * kBarWidth;
}

std::optional<TowerFight> TowerRules::Start(int chapter, int round) const {
    if (store_.GetPlayer().PlayerIntAttr_PlateauChallengeCount <= 0) {
        AuditFeedback::Tell(store_.feedback.tip, kNoTriesTip);
        return std::nullopt;
    }
    const int level = chapter * AuditTables::kRoundsPerChapter + round;
    const SingleGameFightTowerConf* row = store_.Tables().GetTower(level);
    // Both rows are checked here, so Fight can use the enemy's row without testing it again. This
    // refusal gives no tip, and no try is taken off here.
    if (!row || !store_.Tables().GetEnemyConf(row->EnemyID)) return std::nullopt;
    return TowerFight{.chapter = chapter, .round = round, .level = level, .enemyId = row->EnemyID};
}

std::optional<bool> TowerRules::Fight(int chapter, int round) const {
    const std::optional<TowerFight> start = Start(chapter, round);
    if (!start) return std::nullopt;
    TurnFight fight;
    fight.CreateOneFight(store_.GetPlayer(), store_.Tables(), *store_.Tables().GetEnemyConf(start->enemyId),
                         start->level);
    const bool won = fight.PlayOut();
    BookTurnFight(store_, fight, won, chapter, round, start->enemyId);
    return won;
}

int64_t TowerRules::PriceOfTries(int count) {
    if (count <= 0) return 0;
    if (count <= 2) return count == 1 ? kTryPrices[0] : kTryPrices[0] + kTryPrices[1];
    // Five tries cost 100 + 200 + 3 × 300 = 1200.
    return BoundedSum(kTryPrices[0] + kTryPrices[1], BoundedProduct(int64_t{count - 2}, kTryPrices[2]));
}

bool TowerRules::BuyTries(int count, int64_t total) const {
    MyPlayer& player = store_.GetPlayer();
    if (count <= 0) return false;
    if (player.diamonds < total) {
        AuditFeedback::Tell(store_.feedback.tip, kTooFewDiamondsTip);
        return false;
    }
    // Made before the diamonds are taken and alive until the return, so that the payment and the
    // added tries fall within one change.
    const RecordSaver::WholeChange change(store_.Saver());
    if (!store_.Resources().SubResource(player, ResourceTypeEnum::Currency, static_cast<int>(ResourceIDEnum::Diamond),
                                        total)) {
        return false;
    }
    player.PlayerIntAttr_PlateauChallengeCount = BoundedSum(player.PlayerIntAttr_PlateauChallengeCount, count);
    return true;
}

}  // namespace helvon::DrovicGame
