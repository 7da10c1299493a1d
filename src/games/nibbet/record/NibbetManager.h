#pragma once

// The game's root: it asks for the price list when the scene opens, signs the player in on its first frame and shows
// the home screen, sells through the SDK bridge, and saves the record when the scene ends.

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "games/nibbet/board/Offers.h"

namespace helvon::nibbet {

class NibbetManager : public Component {
public:
    static constexpr const char* LANGUAGENAME = "language/lang_";
    static constexpr const char* LANGUAGECOUNTNAME = "language/langcount.txt";

    static Ref<NibbetManager> Instance() { return s_instance; }

    void Login();
    void ReceiveMsgFromSDK(const std::string& strMsg);
    // Remembers the offer, whose goods the next successful answer credits. Only the Pelko SDK is served.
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
    void OnDestroy() override;

    static inline Ref<NibbetManager> s_instance;
    const ReachargeInfo* _reachargeInfo = nullptr;  // Rows of the game's tables live as long as the program.
};

}  // namespace helvon::nibbet
