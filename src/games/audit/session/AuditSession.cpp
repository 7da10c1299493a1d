/*
 * Takes a player from sign-in to the hub and carries purchases between the store connector and the
 * player store. Login sends a known player straight to EnterGame and a new one to the role screen,
 * after which ConfirmRole enters the game. Messages from the store come in through
 * ReceiveMsgFromSDK, which settles the remembered purchase or logs in again under the account it
 * is given.
 */
#include "games/audit/session/AuditSession.h"

#include "engine/core/Log.h"
#include "games/common/StoreConnector.h"

namespace helvon::DrovicGame {

void AuditSession::Login() {
    account = StoreConnector::AccountOr(account);
    MyPlayer& player = store_.LoadPlayer(account);
    // A new player skips the daily checks here; they run when ConfirmRole calls EnterGame.
    if (!player.isNewPlayer) return EnterGame();
    player.account = account;
    AuditFeedback::Tell(screens.showCreateRole);
}

void AuditSession::EnterGame() {
    store_.CheckHasReward();
    store_.CheckEveyDayData();
    AuditFeedback::Tell(screens.showHub);
}

// The role and its first mails reach the disk in one save: a role saved without them would never get them.
void AuditSession::ConfirmRole(const std::string& roleName, int sex) {
    // Lives until the function returns, so it spans the role, the daily checks and the mails.
    const RecordSaver::WholeChange change(store_.Saver());
    store_.CreateRole(roleName, sex);
    EnterGame();
    store_.SendNewPlayerMails();
}

void AuditSession::GetPriceList() {
    StoreConnector::RequestPriceList();
}

void AuditSession::SendPurchase(int id) {
    const SingleGameRechargeConf* row = store_.Tables().GetRecharge(id);
    // An unknown id leaves before Send, so the purchase remembered earlier stays as it was.
    if (!row) {
        Log::Error("不存在的充值档位: {}", id);
        return;
    }
    const MyPlayer& player = Player();
    rechargeId.Send(id, {.account = player.account,
                         .number = id,
                         .productCode = row->IOSOrderId,
                         .buyer = Purchase::Buyer{.name = player.nickName, .level = player.level}});
}

void AuditSession::ReceiveMsgFromSDK(const std::string& stMsg) {
    StoreConnector::Receive(stMsg, {.onPurchase =
                                        [&](bool succeeded) {
                                            if (const std::optional<int> row = rechargeId.Answer(succeeded))
                                                store_.PurchaseSuccess(*row);
                                            // The screen hears the result even when no row was
                                            // credited; a failure hands on the connector's
                                            // message.
                                            AuditFeedback::Tell(store_.feedback.rechargeResult, succeeded,
                                                                succeeded ? std::string() : stMsg);
                                        },
                                    .onLogin =
                                        [&](const std::string& signedIn) {
                                            // Set before Login, which starts from this field.
                                            account = signedIn;
                                            Login();
                                        }});
}

}  // namespace helvon::DrovicGame
