/*
 * Registers the names under which the player record's small parts and their enums are reflected.
 * The records nest: a tower holds chapters, a chapter holds rounds, and a mail holds its rewards,
 * so MyPlayer has to register only the outer lists.
 */
#include "games/audit/record/PlayerItems.h"

#include "engine/reflect/Reflect.h"

namespace helvon::DrovicGame {

// The trailing 1 is the number of the first name, which makes Card 2 and Equip 3 as in the enum.
// Names must stay in the enum's order.
REFLECT(ResourceTypeEnum) {
    type.values({"Currency", "Card", "Equip"}, 1);
}

// Without a start number the names count from 0, so Exp is 2.
REFLECT(ResourceIDEnum) {
    type.values({"Gold", "Diamond", "Exp"});
}

REFLECT(RewardData) {
    type.field("resType", &RewardData::resType, Content)
        .field("resID", &RewardData::resID, Content)
        .field("Num", &RewardData::Num, Content);
}

// Serves for enemies as well as the player: MakeChapter reads the same type from an enemy's
// petList.
REFLECT(AuditPet) {
    type.field("cardid", &AuditPet::cardid, Content)
        .field("level", &AuditPet::level, Content)
        .field("isGoFight", &AuditPet::isGoFight, Content)
        .field("fightPos", &AuditPet::fightPos, Content);
}

REFLECT(AuditWork) {
    type.field("workid", &AuditWork::workid).field("level", &AuditWork::level);
}

REFLECT(AuditMail) {
    type.field("isGet", &AuditMail::isGet)
        .field("mailTitle", &AuditMail::mailTitle)
        .field("mailContent", &AuditMail::mailContent)
        .field("rewards", &AuditMail::rewards);
}

REFLECT(AuditEquip) {
    type.field("zbId", &AuditEquip::zbId)
        .field("zbCount", &AuditEquip::zbCount)
        .field("zbLV", &AuditEquip::zbLV)
        .field("gofightCount", &AuditEquip::gofightCount);
}

REFLECT(FightTowerRoundData) {
    type.field("Stars", &FightTowerRoundData::Stars)
        .field("Clear", &FightTowerRoundData::Clear)
        .field("enemyHP", &FightTowerRoundData::enemyHP)
        .field("enemyTotalHP", &FightTowerRoundData::enemyTotalHP);
}

REFLECT(FightTowerChapterData) {
    type.field("roundDataList", &FightTowerChapterData::roundDataList)
        .field("ChapterID", &FightTowerChapterData::ChapterID);
}

REFLECT(FightTowerData) {
    type.field("fightChapterDataList", &FightTowerData::fightChapterDataList);
}

}  // namespace helvon::DrovicGame
