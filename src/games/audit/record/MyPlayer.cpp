/*
 * Adds mails to the player record, looks up tower rounds in it and registers its saved fields by
 * name. Mails go to the end of the list and are announced through onMailAdded, if someone listens.
 */
#include "games/audit/record/MyPlayer.h"

#include "engine/reflect/Reflect.h"

namespace helvon::DrovicGame {

void MyPlayer::AddMail(const std::string& title, const std::string& mailContent, std::vector<RewardData> rewards) {
    mailList.push_back({.isGet = false, .mailTitle = title, .mailContent = mailContent, .rewards = std::move(rewards)});
    // Called after the mail is in the list, so a listener that reads mailList finds the new entry
    // at its end.
    if (onMailAdded) onMailAdded();
}

// Both indexes count from 0: level 2, index 3 is the fourth round of the third chapter, and with
// only two chapters it gives null. The pointer leads into the record's own vectors, so changes
// through it change the record, and it must not be kept across a reload or an added chapter.
FightTowerRoundData* MyPlayer::GetFightTowerData(int level, int index) {
    auto& chapters = fightTowerData.fightChapterDataList;
    if (level < 0 || level >= static_cast<int>(chapters.size())) return nullptr;
    auto& rounds = chapters[level].roundDataList;
    if (index < 0 || index >= static_cast<int>(rounds.size())) return nullptr;
    return &rounds[index];
}

// These names are the save keys: a renamed one no longer matches older files, and the field then
// keeps its fresh value. The onMailAdded callback is left out, so PlayerStore carries it over a
// load by hand.
REFLECT(MyPlayer) {
    type.field("name", &MyPlayer::name)
        .field("isNewPlayer", &MyPlayer::isNewPlayer)
        .field("account", &MyPlayer::account)
        .field("nickName", &MyPlayer::nickName)
        .field("sex", &MyPlayer::sex)
        .field("level", &MyPlayer::level)
        .field("hp", &MyPlayer::hp)
        .field("exp", &MyPlayer::exp)
        .field("maxExp", &MyPlayer::maxExp)
        .field("gold", &MyPlayer::gold)
        .field("diamonds", &MyPlayer::diamonds)
        .field("energy", &MyPlayer::energy)
        .field("headIcon", &MyPlayer::headIcon)
        .field("lastEnemyId", &MyPlayer::lastEnemyId)
        .field("maxEnemyId", &MyPlayer::maxEnemyId)
        .field("roleId", &MyPlayer::roleId)
        .field("isBuyWhiteCard", &MyPlayer::isBuyWhiteCard)
        .field("isBuyYellowCard", &MyPlayer::isBuyYellowCard)
        .field("isBuyTrainingCard", &MyPlayer::isBuyTrainingCard)
        .field("isBuyGrowCard", &MyPlayer::isBuyGrowCard)
        .field("signDate", &MyPlayer::signDate)
        .field("signProgress", &MyPlayer::signProgress)
        .field("sendWhiteCardRewardDate", &MyPlayer::sendWhiteCardRewardDate)
        .field("sendYellowCardDate", &MyPlayer::sendYellowCardDate)
        .field("sendTrainingCardDate", &MyPlayer::sendTrainingCardDate)
        .field("PlayerIntAttr_PlateauTop", &MyPlayer::PlayerIntAttr_PlateauTop)
        .field("PlayerIntAttr_PlateauChallengeCount", &MyPlayer::PlayerIntAttr_PlateauChallengeCount)
        .field("yesterdayDate", &MyPlayer::yesterdayDate)
        .field("petList", &MyPlayer::petList)
        .field("workList", &MyPlayer::workList)
        .field("mailList", &MyPlayer::mailList)
        .field("EquipList", &MyPlayer::EquipList)
        .field("fightTowerData", &MyPlayer::fightTowerData);
}

}  // namespace helvon::DrovicGame
