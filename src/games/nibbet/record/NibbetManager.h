#pragma once

// The game's root: it asks for the price list when the scene opens, signs the player in on its first frame and shows
// the home screen, sells through the SDK bridge, and saves the record when the scene ends.

#include <optional>
#include <string>
#include <vector>

#include "games/common/GameRoot.h"
#include "games/nibbet/board/Offers.h"
#include "games/nibbet/record/PlayerManager.h"

namespace helvon::nibbet {

class NibbetManager : public GameRootOf<NibbetManager, PlayerManager> {
public:
    static constexpr const char* LANGUAGENAME = "language/lang_";
    static constexpr const char* LANGUAGECOUNTNAME = "language/langcount.txt";

    std::string& Account() { return _playerAccount; }
    RememberedPurchase<const ReachargeInfo*>& Remembered() { return _reachargeInfo; }
    void CreditPurchase(const ReachargeInfo* reachargeInfo);
    // Sends the purchase and remembers the offer in place of any other, answered or not: a successful answer credits
    // its goods, once; a failed one credits nothing and leaves it remembered. Only the Pelko SDK is served.
    void SendPurchase(const ReachargeInfo* reachargeInfo);
    // Pays `costCount` of `costType` for `getCount` of `propType`, within the purchases allowed in a game.
    void PurchaseProp(PropTypeEnum propType, int getCount, PropTypeEnum costType, int costCount) const;
    // The scene's row for that kind, or null.
    const ResourceInfo* GetResourceInfo(PropTypeEnum propType) const;

    // Null for an empty text or one with something other than whole numbers.
    static std::optional<std::vector<int>> StringToList(const std::string& listStr);
    static std::string ListToString(const std::vector<int>& list);

    std::string _playerAccount;
    std::vector<ResourceInfo> ResourceInfoList;

private:
    void OnCreate() override;
    void OnStart() override;

    // Rows of the game's tables live as long as the program.
    RememberedPurchase<const ReachargeInfo*> _reachargeInfo{FailedPurchase::Kept};
};

}  // namespace helvon::nibbet
