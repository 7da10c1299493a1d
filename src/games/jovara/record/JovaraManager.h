#pragma once

// The root of the merge game: it signs the account in, opens the home screen or, on a first run, the tutorial, and
// is the game's end of the store. The lists of goods come from the scene.

#include <memory>
#include <string>
#include <vector>

#include "games/common/GameRoot.h"
#include "games/jovara/economy/Goods.h"
#include "games/jovara/record/PlayerManager.h"

namespace helvon {
class Sprite;
}

namespace helvon::jovara {

class JovaraManager : public GameRootOf<JovaraManager, PlayerManager> {
public:
    void GetPriceList() const;
    // Sends the purchase and remembers its recharge id in place of any other, answered or not: a successful answer
    // credits it, once; a failed one credits nothing and leaves it remembered. Recharge ids count from 1; one outside
    // the list sends nothing and is not remembered.
    void SendPurchase(int id);
    std::string& Account() { return account; }
    RememberedPurchase<int>& Remembered() { return rechargeID; }
    void CreditPurchase(int id);

    const JovaraRechargeConf* RechargeRow(int id) const;
    std::shared_ptr<Sprite> ResSprite(ResourceTypeEnum type) const;
    std::string ResName(ResourceTypeEnum type) const;

    std::vector<JovaraRechargeConf> rechargeConfList;
    std::vector<JovaraPropConf> propConfList;
    std::vector<std::shared_ptr<Sprite>> resSprites;
    std::vector<std::string> resName;
    std::vector<JovaraActivityConf> activityConfList;
    std::vector<JovaraMonthlyCardConf> monthlyCardConfList;
    RememberedPurchase<int> rechargeID{FailedPurchase::Kept};
    std::string account;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace helvon::jovara
