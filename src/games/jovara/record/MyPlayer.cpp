/*
 * Starts a fresh game inside an account's record, prints the record's economy as text and
 * registers its fields by name. Economy and running game share one struct, so StartNewGame()
 * touches just the fields of the game and leaves the rest as it was. ToString() reads the economy
 * side and changes nothing.
 */
#include "games/jovara/record/MyPlayer.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"

namespace helvon::jovara {

// HighScore, the stock, the cards and IsGetReviveReward stay, so a new game neither loses goods
// nor brings the free potion back. HP has to end above zero: PlayerManager::StartOverIfEnded()
// would otherwise reset the same record again.
void MyPlayer::StartNewGame() {
    Score = 0;
    HP = GameConfig::MaxHP;
    ChessInfos.clear();
    LeftReviveCount = GameConfig::MaxReviveUseCount;
    LeftPropCount = GameConfig::MaxPropUseCount;
}

std::string MyPlayer::ToString() const {
    // fmt would print a bare bool in lower case, hence the words chosen here.
    const auto truth = [](bool value) { return value ? "True" : "False"; };
    // The 13 placeholders take the 13 arguments by position. Two ints in the wrong order would
    // still compile and would print under each other's labels, so a new line in the text needs its
    // argument at the same place.
    return fmt::format(
        "钻石:{}\n复活药水:{}\n锤子:{}\n爱心生命:{}\n减一道具:{}\n加二道具:{}\n铜月卡:{}\n银月卡:{}\n金月卡:{}\n"
        "累积充值的钻石数量:{}\n活动礼包1:{}\n活动礼包2:{}\n活动礼包3:{}",
        diamonds, rvitalizer, hammer, life, reduceOne, addTwo, truth(isBuyTongYueCard), truth(isBuyYinYueCard),
        truth(isBuyJinYueCard), rechargeDiamonds, truth(isGetActivityBag_1), truth(isGetActivityBag_2),
        truth(isGetActivityBag_3));
}

// The strings, not the member names, are the keys: changing one cuts it off from the value in
// files already written. A member added to the struct is not registered until it has a line here.
REFLECT(MyPlayer) {
    type.field("account", &MyPlayer::account, Content)
        .field("diamonds", &MyPlayer::diamonds, Content)
        .field("rvitalizer", &MyPlayer::rvitalizer, Content)
        .field("hammer", &MyPlayer::hammer, Content)
        .field("life", &MyPlayer::life, Content)
        .field("reduceOne", &MyPlayer::reduceOne, Content)
        .field("addTwo", &MyPlayer::addTwo, Content)
        .field("isBuyTongYueCard", &MyPlayer::isBuyTongYueCard, Content)
        .field("isBuyYinYueCard", &MyPlayer::isBuyYinYueCard, Content)
        .field("isBuyJinYueCard", &MyPlayer::isBuyJinYueCard, Content)
        .field("rechargeDiamonds", &MyPlayer::rechargeDiamonds, Content)
        .field("isGetActivityBag_1", &MyPlayer::isGetActivityBag_1, Content)
        .field("isGetActivityBag_2", &MyPlayer::isGetActivityBag_2, Content)
        .field("isGetActivityBag_3", &MyPlayer::isGetActivityBag_3, Content)
        .field("getTongYueCardRewardDate", &MyPlayer::getTongYueCardRewardDate, Content)
        .field("tongYueCardMaturityTime", &MyPlayer::tongYueCardMaturityTime, Content)
        .field("getYinYueCardRewardDate", &MyPlayer::getYinYueCardRewardDate, Content)
        .field("yinYueCardMaturityTime", &MyPlayer::yinYueCardMaturityTime, Content)
        .field("getJinYueCardRewardDate", &MyPlayer::getJinYueCardRewardDate, Content)
        .field("jinYueCardMaturityTime", &MyPlayer::jinYueCardMaturityTime, Content)
        .field("HighScore", &MyPlayer::HighScore, Content)
        .field("Score", &MyPlayer::Score, Content)
        .field("HP", &MyPlayer::HP, Content)
        .field("ChessInfos", &MyPlayer::ChessInfos, Content)
        .field("LeftReviveCount", &MyPlayer::LeftReviveCount, Content)
        .field("LeftPropCount", &MyPlayer::LeftPropCount, Content)
        .field("IsGetReviveReward", &MyPlayer::IsGetReviveReward, Content)
        .field("LoginDateString", &MyPlayer::LoginDateString, Content)
        .field("IsGuild", &MyPlayer::IsGuild, Content);
}

}  // namespace helvon::jovara
