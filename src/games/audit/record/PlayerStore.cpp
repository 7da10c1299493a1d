/*
 * Keeps the current player record and applies the rules that touch several parts of it. LoadPlayer
 * puts a stored or fresh record in place, and CreateRole then fills a new one with its first pets,
 * works and tower. The daily checks compare stored dates with Today and act once for each new
 * date. Rewards reach the player either straight through the resource tool or as mails to be
 * collected, and the screens hear of them through the feedback callbacks.
 */
#include "games/audit/record/PlayerStore.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "games/common/Amounts.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kRoleLevel = 3;
constexpr int kFirstPets = 3;

// Pointers to members let one loop in CheckHasReward serve all the cards: whether the card is
// owned, when its last mail went out, the mail's two text ids and its diamonds.
struct MonthlyCard {
    bool MyPlayer::* owned;
    std::string MyPlayer::* sentOn;
    int titleId;
    int contentId;
    int diamonds;
};

constexpr MonthlyCard kMonthlyCards[] = {
    {&MyPlayer::isBuyWhiteCard, &MyPlayer::sendWhiteCardRewardDate, 10016, 10021, 128},
    {&MyPlayer::isBuyYellowCard, &MyPlayer::sendYellowCardDate, 10017, 10022, 328},
    {&MyPlayer::isBuyTrainingCard, &MyPlayer::sendTrainingCardDate, 10018, 10023, 88},
};

// Recharge rows 1, 2 and 3 own the two monthly cards and the growth fund.
constexpr bool MyPlayer::* kOwnedByRow[] = {&MyPlayer::isBuyWhiteCard, &MyPlayer::isBuyYellowCard,
                                            &MyPlayer::isBuyGrowCard};

RewardData Diamonds(int count) {
    return {ResourceTypeEnum::Currency, static_cast<int>(ResourceIDEnum::Diamond), count};
}

}  // namespace

// The current record is copied from the member, not from the parameter, which has been moved from
// by then. This relies on fresh_ being declared before currentPlayer_.
PlayerStore::PlayerStore(const AuditTables& tables, MyPlayer fresh)
    : tables_(tables), fresh_(std::move(fresh)), currentPlayer_(fresh_) {}

std::string PlayerStore::Today() {
    return Time::Now().Format("%Y%m%d");
}

void PlayerStore::Write() const {
    file_.Save(currentPlayer_.account, currentPlayer_);
}

MyPlayer& PlayerStore::LoadPlayer(const std::string& account) {
    // Both branches below replace the whole record and would drop the listener with it, so it is
    // taken out here and put back at the end.
    auto mailAdded = std::move(currentPlayer_.onMailAdded);
    if (auto loaded = file_.Load(account, fresh_)) {
        currentPlayer_ = std::move(*loaded);
        // A file that names no account or another one is still this account's: its saves would go nowhere else.
        currentPlayer_.account = account;
        AddMissingRows();
    } else {
        currentPlayer_ = fresh_;
        currentPlayer_.account = account;
        SaveMyPlayer();
    }
    currentPlayer_.onMailAdded = std::move(mailAdded);
    return currentPlayer_;
}

// Rows added to the lists after a record was made get their chapters and works, so that every row has its entry.
void PlayerStore::AddMissingRows() {
    // A record without a role has no rows yet. CreateRole appends all the works itself, and
    // filling them in here would give it every work twice.
    if (currentPlayer_.isNewPlayer) return;
    auto& chapters = currentPlayer_.fightTowerData.fightChapterDataList;
    // Only the tail is added: with 3 stored chapters and 5 in the tables, chapters 3 and 4 are
    // made and the progress in 0 to 2 is kept.
    for (int c = static_cast<int>(chapters.size()); c < tables_.ChapterCount(); ++c) {
        chapters.push_back(MakeChapter(tables_, c));
    }
    auto& works = currentPlayer_.workList;
    for (int w = static_cast<int>(works.size()); w < static_cast<int>(tables_.workConfList.size()); ++w) {
        works.push_back({.workid = w, .level = 0});
    }
}

// Expects a record whose pet and work lists are still empty, since it appends to both; the tower
// is replaced whole.
void PlayerStore::CreateRole(const std::string& roleName, int sex) {
    const RecordSaver::WholeChange change(saver_);
    MyPlayer& p = currentPlayer_;
    p.name = p.nickName = roleName;
    p.sex = sex;
    p.headIcon = sex == 1 ? "TX_NanZJ01_MoMoDa" : "TX_NvZJ01_MoMoDa";
    p.isNewPlayer = false;
    p.exp = 0;
    p.maxExp = 100;
    p.level = 1;
    p.isBuyWhiteCard = p.isBuyYellowCard = p.isBuyTrainingCard = p.isBuyGrowCard = false;
    p.signDate = "no";
    p.signProgress = 0;
    p.sendWhiteCardRewardDate = p.sendYellowCardDate = p.sendTrainingCardDate = "";
    for (int card = 0; card < kFirstPets; ++card) {
        resources_.AddResource(p, ResourceTypeEnum::Card, card, 1, kRoleLevel, true);
    }
    // The first pets take the slots of their list positions: 0, 1 and 2.
    for (size_t i = 0; i < p.petList.size(); ++i) p.petList[i].fightPos = static_cast<int>(i);
    for (int w = 0; w < static_cast<int>(tables_.workConfList.size()); ++w) p.workList.push_back({w, 0});
    p.fightTowerData = GetBaseData(tables_);
}

// Sends one mail for each owned card whose last mail is not from today. Days missed in between are
// not made up for, and a second call on the same day adds nothing. It does not ask for a save
// itself.
void PlayerStore::CheckHasReward() {
    const std::string today = Today();
    for (const MonthlyCard& card : kMonthlyCards) {
        if (!(currentPlayer_.*card.owned) || currentPlayer_.*card.sentOn == today) continue;
        currentPlayer_.AddMail(Translate(card.titleId), Translate(card.contentId), {Diamonds(card.diamonds)});
        currentPlayer_.*card.sentOn = today;
    }
}

void PlayerStore::CheckEveyDayData() {
    const std::string today = Today();
    if (currentPlayer_.yesterdayDate == today) return;
    // Tries and cleared marks start over; stars and the enemies' hit points stay as they are.
    currentPlayer_.PlayerIntAttr_PlateauChallengeCount = kDailyTowerTries;
    for (auto& chapter : currentPlayer_.fightTowerData.fightChapterDataList) {
        for (auto& round : chapter.roundDataList) round.Clear = false;
    }
    currentPlayer_.yesterdayDate = today;
}

void PlayerStore::PurchaseSuccess(int rechargeId) {
    const SingleGameRechargeConf* row = tables_.GetRecharge(rechargeId);
    if (!row) return;
    const RecordSaver::WholeChange change(saver_);
    // Other rows give only their diamonds. The test also keeps the index below within 0 to 2.
    if (rechargeId >= 1 && rechargeId <= 3) {
        currentPlayer_.*kOwnedByRow[rechargeId - 1] = true;
        AuditFeedback::Tell(feedback.cardsChanged);
    }
    resources_.AddReward(currentPlayer_, Diamonds(row->Diamond));
    AuditFeedback::Tell(feedback.itemsObtained, std::vector{Diamonds(row->Diamond)});
    // Runs after the card is marked as owned, so its first daily mail comes with the purchase, and
    // while the change is still held, so it is saved together with it.
    CheckHasReward();
}

void PlayerStore::LevelHasChanged(int level) {
    const int step = tables_.milestoneLevel;
    if (step <= 0) {
        Log::Error("里程碑等级配置错误: {}", step);
        return;
    }
    if (level % step != 0 || tables_.ResRewardList.empty()) return;
    // With a step of 10, level 20 is milestone 2 and pays entry 2 of the list. If the list has
    // only two entries, it pays entry 0 instead.
    const auto milestone = static_cast<size_t>(level / step);
    const int amount = tables_.ResRewardList[milestone < tables_.ResRewardList.size() ? milestone : 0];
    const RewardData gold{ResourceTypeEnum::Currency, static_cast<int>(ResourceIDEnum::Gold), amount};
    resources_.AddReward(currentPlayer_, gold);
    AuditFeedback::Tell(feedback.itemsObtained, std::vector{gold});
    SaveMyPlayer();
}

void PlayerStore::SendNewPlayerMails() {
    currentPlayer_.AddMail(Translate(10213), Translate(10212, currentPlayer_.name));
    // The 88 in the text and the 88 attached must be changed together.
    currentPlayer_.AddMail(Translate(10229), Translate(10230, 88), {Diamonds(88)});
}

void PlayerStore::PlayerLevelUP() {
    // The screens are told of each level, whether or not the growth fund is owned.
    AuditFeedback::Tell(feedback.levelUp);
    if (!currentPlayer_.isBuyGrowCard) return;
    currentPlayer_.AddMail(Translate(10253), Translate(10254, currentPlayer_.level), {Diamonds(kGrowthFundDiamonds)});
}

// Each round's hit points are 1 for the leader plus those of the enemy's pets, taken at their
// maximum level plus the tower level. Two pets with 200 and 300 make 501. A round without a tower
// row or enemy stays at 1, and a pet of unknown kind adds nothing.
FightTowerChapterData MakeChapter(const AuditTables& tables, int chapterID) {
    FightTowerChapterData chapter{.roundDataList = {}, .ChapterID = chapterID};
    for (int i = 0; i < FightTowerData::ROUND_COUNT_PER_CHAPTER; ++i) {
        const int level = chapterID * AuditTables::kRoundsPerChapter + i;
        int hp = 1;  // The enemy's leader.
        const SingleGameFightTowerConf* row = tables.GetTower(level);
        if (const SingleGameEnemyConf* enemy = row ? tables.GetEnemyConf(row->EnemyID) : nullptr) {
            for (const AuditPet& pet : enemy->petList) {
                if (const GamePetConf* kind = tables.GetPetConf(pet.cardid)) {
                    hp = BoundedSum(hp, kind->GetHpByLevel(kind->maxLevel + level));
                }
            }
        }
        chapter.roundDataList.push_back({.Stars = 0, .Clear = false, .enemyHP = hp, .enemyTotalHP = hp});
    }
    return chapter;
}

FightTowerData GetBaseData(const AuditTables& tables) {
    FightTowerData data;
    for (int c = 0; c < tables.ChapterCount(); ++c) data.fightChapterDataList.push_back(MakeChapter(tables, c));
    return data;
}

}  // namespace helvon::DrovicGame
