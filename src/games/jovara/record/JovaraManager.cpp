/*
 * Starts the game and ties it to the shell and the store. OnCreate registers for the shell's
 * answers before it asks for the price list; OnStart logs in and then picks the first screen. A
 * purchase leaves through SendPurchase and is credited to the player through CreditPurchase, both
 * by the same id.
 */
#include "games/jovara/record/JovaraManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "games/common/StoreConnector.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/record/PlayerManager.h"
#include "games/jovara/tutorial/GuildPanel.h"
#include "shell/sdk/BuiltInGame.h"

namespace helvon::jovara {

void JovaraManager::OnCreate() {
    GameRootOf::OnCreate();
    // The shell hands a built-in game the answers that it does not take itself.
    BuiltInGame::Current().SetAnswerHandler(this, [this](const std::string& json) { ReceiveMsgFromSDK(json); });
    GetPriceList();
}

void JovaraManager::OnStart() {
    Login();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    MyPlayer& player = players->GetPlayer();
    // A zero marks a player who has not been shown the tutorial.
    if (player.IsGuild > 0) {
        if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPanel(PanelEnum::LoginPanel);
    } else {
        // Set and saved before the tutorial opens, so a player who quits halfway gets the login
        // screen next time.
        player.IsGuild = 1;
        players->SavePlayer();
        GuildPanel::Show(true);
    }
}

void JovaraManager::GetPriceList() const {
    StoreConnector::RequestPriceList();
}

void JovaraManager::SendPurchase(int id) {
    const JovaraRechargeConf* row = RechargeRow(id);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // With an unknown id or no player record nothing is sent.
    if (!row || !players) return;
    rechargeID.Send(id, {.account = players->GetPlayer().account, .number = id, .productCode = row->IOSOrderId});
}

void JovaraManager::CreditPurchase(int id) {
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->PurchaseSuccess(id);
}

const JovaraRechargeConf* JovaraManager::RechargeRow(int id) const {
    // Ids count from 1: id 1 is row 0, and with 6 rows both 0 and 7 give null.
    return id >= 1 && id <= static_cast<int>(rechargeConfList.size()) ? &rechargeConfList[id - 1] : nullptr;
}

std::shared_ptr<Sprite> JovaraManager::ResSprite(ResourceTypeEnum type) const {
    // The enum's value is the index itself, with no shift as for recharge ids, so the lists must
    // follow the enum's numbering. A negative value turns into a huge index and fails the range
    // test.
    const auto index = static_cast<size_t>(type);
    return index < resSprites.size() ? resSprites[index] : nullptr;
}

std::string JovaraManager::ResName(ResourceTypeEnum type) const {
    const auto index = static_cast<size_t>(type);
    return index < resName.size() ? ShownName(resName[index]) : std::string();
}

REFLECT(JovaraManager, Component) {
    type.field("rechargeConfList", &JovaraManager::rechargeConfList, Content)
        .field("propConfList", &JovaraManager::propConfList, Content)
        .field("resSprites", &JovaraManager::resSprites, Content)
        .field("resName", &JovaraManager::resName, Content)
        .field("activityConfList", &JovaraManager::activityConfList, Content)
        .field("monthlyCardConfList", &JovaraManager::monthlyCardConfList, Content)
        .field("account", &JovaraManager::account, Content)
        .method("ReceiveMsgFromSDK", &JovaraManager::ReceiveMsgFromSDK, Content);
}

}  // namespace helvon::jovara
