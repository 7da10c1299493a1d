/*
 * Opens the game's scene and runs its two kinds of sale. A real-money offer goes out through
 * SendPurchase, and its credit comes back through CreditPurchase to PlayerManager, while
 * PurchaseProp trades one held resource for another on the spot. StringToList and ListToString are
 * the two halves of the text format in which PlayerManager stores its flag lists.
 */
#include "games/nibbet/record/NibbetManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "games/common/StoreConnector.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/panels/RewardPanel.h"
#include "games/nibbet/panels/TopTip.h"
#include "games/nibbet/record/PlayerManager.h"
#include "games/nibbet/record/ResourceTool.h"

namespace helvon::nibbet {
namespace {

constexpr int kPurchaseLimit = 10311;

}  // namespace

void NibbetManager::OnCreate() {
    GameRootOf::OnCreate();
    StoreConnector::RequestPriceList();
}

void NibbetManager::OnStart() {
    // Login comes before the home panel, because that panel reads its coins, diamonds and scores
    // from the current record.
    Login();
    if (PlayerManager::Instance() && PanelManager::Instance())
        PanelManager::Instance()->ShowPanel(PanelEnum::LoginPanel);
}

void NibbetManager::CreditPurchase(const ReachargeInfo* reachargeInfo) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (reachargeInfo && players) players->RechargeSuccess(*reachargeInfo);
}

void NibbetManager::SendPurchase(const ReachargeInfo* reachargeInfo) {
    if (!reachargeInfo) return;
    Log::Warning("SendPurchase {}  {} {}", reachargeInfo->ShopIndex, reachargeInfo->ReachargeId,
                 reachargeInfo->ReachargeIndex);
    _reachargeInfo.Send(reachargeInfo,
                        {_playerAccount, reachargeInfo->ReachargeIndex, reachargeInfo->ReachargeId, std::nullopt});
}

void NibbetManager::PurchaseProp(PropTypeEnum propType, int getCount, PropTypeEnum costType, int costCount) const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    // Despite its name, IsMaxPurchase returns true while the purchase is allowed, so the negation
    // is the refused case.
    if (!players->IsMaxPurchase(propType)) return TopTip::ShowText(kPurchaseLimit);
    PlayerInfo& player = players->currentPlayer;
    // Held until the function returns, so that the payment and the goods are saved together and
    // not as two writes.
    const auto change = players->WholeChange();
    if (!ResourceTool::Instance().SubResource(player, costType, costCount)) return;
    ResourceTool::Instance().AddResource(player, propType, getCount);
    RewardPanel::ShowRewards({{propType, nullptr, 0, getCount}});
}

// The first matching row wins. The pointer leads into ResourceInfoList, so it must not be kept
// across a change to that vector.
const ResourceInfo* NibbetManager::GetResourceInfo(PropTypeEnum propType) const {
    for (const ResourceInfo& info : ResourceInfoList)
        if (info.ResourceIndex == propType) return &info;
    return nullptr;
}

std::optional<std::vector<int>> NibbetManager::StringToList(const std::string& listStr) {
    if (listStr.empty()) {
        Log::Warning("StringToList: listStr is null ");
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const std::string& part : Split(listStr, '|')) {
        const std::optional<int> number = ParseInt(part);
        // One bad part rejects the whole list: "1|0|2" gives {1, 0, 2}, while "1|x|2" gives
        // nullopt and not a shortened list.
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// {1, 0, 0} becomes "1|0|0". An empty list becomes an empty text, which StringToList reads back as
// nullopt, not as an empty list.
std::string NibbetManager::ListToString(const std::vector<int>& list) {
    std::string text;
    for (const int number : list) text += (text.empty() ? "" : "|") + std::to_string(number);
    return text;
}

REFLECT(NibbetManager, Component) {
    type.field("_playerAccount", &NibbetManager::_playerAccount, Content)
        .field("ResourceInfoList", &NibbetManager::ResourceInfoList, Content);
}

}  // namespace helvon::nibbet
