/*
 * Rebuilds a row's reward items from its template on each call, so an earlier offer's rewards
 * never mix with the new ones.
 */
#include "games/nibbet/offers/OfferRow.h"

#include "engine/reflect/Reflect.h"

namespace helvon::nibbet {

void OfferRow::ShowRewards(const Rewards& rewards) {
    rewards_.Renew(_rewardPropPrefabs);
    // With more than three rewards the last three remain.
    for (const ResourceInfo& reward : rewards) rewards_.Add(reward, _rewardParentTrans, false);
}

REFLECT(OfferRow, NibbetPanel) {
    type.field("_rewardPropPrefabs", &OfferRow::_rewardPropPrefabs, Content)
        .field("_rewardParentTrans", &OfferRow::_rewardParentTrans, Content);
}

}  // namespace helvon::nibbet
