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
    // Recharge ids count from 1; one outside the list sends nothing, and so does a purchase while another awaits its
    // answer.
    void SendPurchase(int id);
    std::string& Account() { return account; }
    AwaitedPurchase<int>& Awaited() { return rechargeID; }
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
    AwaitedPurchase<int> rechargeID;
    std::string account;

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace helvon::jovara
