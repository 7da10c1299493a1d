/*
 * Passes each answer of the built-in game SDK on to NibbetManager as unchanged text and drops it
 * when there is no manager.
 */
#include "games/nibbet/record/AduitGameMgr.h"

#include "engine/reflect/Reflect.h"
#include "games/nibbet/record/NibbetManager.h"
#include "shell/sdk/BuiltInGame.h"

namespace helvon::nibbet {

void AduitGameMgr::OnCreate() {
    s_instance = this;
    BuiltInGame::Current().SetAnswerHandler(this, [this](const std::string& json) { ReceiveMsgFromSDK(json); });
}

void AduitGameMgr::OnDestroy() {
    // Clears the pointer only if no later instance has taken it over.
    if (s_instance == this) s_instance = nullptr;
}

void AduitGameMgr::ReceiveMsgFromSDK(const std::string& strMsg) const {
    if (const Ref<NibbetManager> manager = NibbetManager::Instance()) manager->ReceiveMsgFromSDK(strMsg);
}

REFLECT(AduitGameMgr, Component) {}

}  // namespace helvon::nibbet
