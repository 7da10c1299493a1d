#pragma once

// The records of the game's tables: what is sold, what is granted and what the handbook shows.

#include <memory>
#include <string>
#include <vector>

#include "games/nibbet/board/AtlasType.h"

namespace helvon {
class Sprite;
}

namespace helvon::nibbet {

// Kinds 7 and 8 occur in no table and belong to no field of the record.
enum class PropTypeEnum { Gold = 1, Diamond, Stick, Insecticide, Weeding, Harvest, Fukubukuro, BigFukubukuro };

// An amount of one resource. The scene gives the icon and the text of each kind.
struct ResourceInfo {
    PropTypeEnum ResourceIndex = PropTypeEnum::Gold;
    std::shared_ptr<Sprite> ResourceSprite;
    int LanguageID = 0;
    int Count = 0;
};

using Rewards = std::vector<ResourceInfo>;

// Every offer sold for real money. `ReachargeIndex` ends the order id; `ReachargeId` is the product code.
struct ReachargeInfo {
    ReachargeInfo(int shopIndex, int reachargeIndex, std::string reachargeId)
        : ShopIndex(shopIndex), ReachargeIndex(reachargeIndex), ReachargeId(std::move(reachargeId)) {}
    virtual ~ReachargeInfo() = default;
    ReachargeInfo(const ReachargeInfo&) = default;
    ReachargeInfo& operator=(const ReachargeInfo&) = delete;

    // The diamonds that a confirmed purchase credits.
    virtual int CreditedDiamonds() const { return 0; }

    int ShopIndex;
    int ReachargeIndex;
    std::string ReachargeId;
};

struct ShopInfo : ReachargeInfo {
    ShopInfo(int shopIndex, std::string orderName, float dollar, int diamond, int reachargeIndex, std::string id)
        : ReachargeInfo(shopIndex, reachargeIndex, std::move(id)),
          OrderName(std::move(orderName)),
          Dollar(dollar),
          Diamond(diamond) {}
    int CreditedDiamonds() const override { return Diamond; }

    PropTypeEnum PropType = PropTypeEnum::Diamond;
    int RMB = 0;
    std::string OrderName;
    float Dollar;
    int Diamond;
};

struct FundRechargeInfo : ReachargeInfo {
    FundRechargeInfo(int index, float fundPrice, int diamond, int reachargeIndex, std::string id)
        : ReachargeInfo(index, reachargeIndex, std::move(id)), FundPrice(fundPrice), Diamond(diamond) {}
    int CreditedDiamonds() const override { return Diamond; }

    float FundPrice;
    int Diamond;
};

struct MonthCardInfo : ReachargeInfo {
    MonthCardInfo(int index, int day, int diamondValue, float price, Rewards rewards, int reachargeIndex,
                  std::string id)
        : ReachargeInfo(index, reachargeIndex, std::move(id)),
          RewardList(std::move(rewards)),
          DayNum(day),
          DiamondValue(diamondValue),
          Price(price) {}

    std::string Name;
    Rewards RewardList;
    int DayNum;
    int DiamondValue;
    float Price;
};

struct RechargeActivityInfo : ReachargeInfo {
    RechargeActivityInfo(int id, int index, int diamondValue, float price, Rewards rewards, int reachargeIndex,
                         std::string code)
        : ReachargeInfo(index, reachargeIndex, std::move(code)),
          ActivityId(id),
          RewardList(std::move(rewards)),
          DiamondValue(diamondValue),
          Price(price) {}
    int CreditedDiamonds() const override { return DiamondValue; }

    int ActivityId;
    std::string Name;
    Rewards RewardList;
    int DiamondValue;
    float Price;
};

// A batch of props or gold bought with gold or diamonds.
struct PropInfo {
    PropTypeEnum PropType;
    int PropIndex;
    std::string PropName;
    PropTypeEnum ConsumeType;
    float PropPrice;
    int PropCount;
};

// A fund reward, claimable once the best score reaches `Score`.
struct FundInfo {
    int FundIndex;
    int Diamonds;
    int Score;
};

// A row of the handbook. A locked row opens with a chain of `EliminateNum` or more of `EliminateType`.
struct AtlasInfo {
    int AltasIndex;
    nibbet::AtlasType AtlasType;
    nibbet::ChessType ChessType;
    int ChessLevel;
    bool IsLock;
    nibbet::AtlasType EliminateType;
    int EliminateNum;
    int MinEliminate;
    int MaxEliminate;
};

}  // namespace helvon::nibbet
