/*
 * Keeps an offer pop-up in step with purchases by running its Refresh on each purchase success
 * while it is enabled.
 */
#include "games/nibbet/offers/OfferPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/nibbet/record/PlayerManager.h"

namespace helvon::nibbet {

void OfferPanel::OnEnable() {
    if (const Ref<PlayerManager> players = PlayerManager::Instance())
        purchases_ = players->OnPurchaseSuccessEvents.Subscribe([this] { Refresh(); });
    NibbetPanel::OnEnable();
}

REFLECT(OfferPanel, NibbetPanel) {}

}  // namespace helvon::nibbet
