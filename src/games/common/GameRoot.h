#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Time.h"
#include "games/common/StoreConnector.h"

namespace helvon {

// What the roots of the games share: the one instance of the running scene, the signing-in of an account, whose
// record the keeper `Keeper` (see RecordKeeperOf) then loads and stamps with the day, the answers of the SDK, and the
// save when the scene ends, whichever of the root and the keeper goes first. `Self` gives, as public members:
//
//     std::string& Account();               // the field that keeps the account signed in
//     RememberedPurchase<T>& Remembered();  // the purchase sent last, which a successful answer credits
//     void CreditPurchase(const T&);        // credits what that purchase gives, once the SDK confirms it
template <class Self, class Keeper>
class GameRootOf : public Component {
public:
    static Ref<Self> Instance() { return s_instance; }

    // The SDK's account, else the one known, else the guest's.
    void Login() {
        std::string& account = Game().Account();
        account = StoreConnector::AccountOr(account);
        const Ref<Keeper> keeper = Keeper::Instance();
        if (!keeper) return;
        // A keeper that goes before this object saves as it goes; by this object's end it can no longer be found.
        keeperGoes_ = keeper->destroying.Subscribe([held = keeper.Get()] { held->SavePlayer(); });
        auto& player = keeper->LoadPlayer(account);
        player.LoginDateString = Keeper::AccountOf(player) + "_" + Time::Now().Format("%Y-%m-%d");
    }

    void ReceiveMsgFromSDK(const std::string& message) {
        StoreConnector::Receive(message, {
                                             .onPurchase =
                                                 [this](bool succeeded) {
                                                     const auto credited = Game().Remembered().Answer(succeeded);
                                                     if (credited) Game().CreditPurchase(*credited);
                                                 },
                                             .onLogin =
                                                 [this](const std::string& account) {
                                                     Game().Account() = account;
                                                     Login();
                                                 },
                                         });
    }

protected:
    // Overrides call these first.
    void OnCreate() override { s_instance = &Game(); }
    void OnDestroy() override {
        keeperGoes_.Cancel();
        Keeper::SaveCurrent();
    }

private:
    friend Self;
    GameRootOf() = default;

    Self& Game() { return static_cast<Self&>(*this); }

    static inline Ref<Self> s_instance;
    Subscription keeperGoes_;
};

}  // namespace helvon
