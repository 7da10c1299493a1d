#pragma once

// The entry object of "GameScene". On its first frame it builds the panel registry and shows the login panel,
// which signs in one frame later; it is the game's end of the SDK bridge, and it saves the record when the scene
// ends. The rules live in the session; the panels reach it through here.

#include <memory>

#include "engine/scene/Component.h"
#include "games/audit/session/AuditSession.h"

namespace helvon::DrovicGame {

class AuditGameManager : public Component {
public:
    static Ref<AuditGameManager> Instance() { return _instance; }

    AuditSession& Session() { return *session_; }
    void Login() { session_->Login(); }
    void ReceiveMsgFromSDK(const std::string& stMsg) { session_->ReceiveMsgFromSDK(stMsg); }
    void SendPurchase(int id) { session_->SendPurchase(id); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ConnectScreens();

    static inline Ref<AuditGameManager> _instance;
    std::unique_ptr<AuditSession> session_;
};

}  // namespace helvon::DrovicGame
