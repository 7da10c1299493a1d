#pragma once

// The session of the game: the choice of account, loading or creating its player, role creation, entering the hub,
// and the game's end of the store connector. It holds the player store; the scene's manager objects forward to it.

#include <functional>
#include <string>

#include "games/audit/record/PlayerStore.h"
#include "games/common/StoreConnector.h"

namespace helvon::DrovicGame {

class AuditSession {
public:
    static constexpr const char* kGuestAccount = "10000";

    struct Screens {
        std::function<void()> showCreateRole;
        std::function<void()> showHub;
    };

    explicit AuditSession(const AuditTables& tables, MyPlayer fresh = {}) : store_(tables, std::move(fresh)) {}

    PlayerStore& Store() { return store_; }
    MyPlayer& Player() { return store_.GetPlayer(); }

    // Loads the account's record, or makes one, and leads to the hub or to role creation.
    void Login();
    // The daily checks, then the hub.
    void EnterGame();
    // 1 is a boy, 2 a girl.
    void ConfirmRole(const std::string& roleName, int sex);

    void GetPriceList();
    // Sends the purchase and remembers its recharge row in place of any other, answered or not: a successful answer
    // credits it, once; a failed one credits nothing and leaves it remembered.
    void SendPurchase(int id);
    void ReceiveMsgFromSDK(const std::string& stMsg);

    std::string account;
    RememberedPurchase<int> rechargeId{FailedPurchase::Kept};
    Screens screens;

private:
    PlayerStore store_;
};

}  // namespace helvon::DrovicGame
