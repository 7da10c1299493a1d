/*
 * Changes the level and the in-use count of owned equipment. An entry stands for a kind with all
 * its copies, so a level counts for all of them, while use is counted by the copy.
 */
#include "games/audit/rules/EquipRules.h"

#include <algorithm>

#include "games/common/Amounts.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kAllInUseTip = 10140;

}  // namespace

// Null when the kind is not owned. The pointer leads into EquipList and must not be kept once
// entries are added or removed.
AuditEquip* EquipRules::FindInLocalEquipList(int zbid) const {
    auto& owned = store_.GetPlayer().EquipList;
    const auto found = std::find_if(owned.begin(), owned.end(), [zbid](const AuditEquip& e) { return e.zbId == zbid; });
    return found == owned.end() ? nullptr : &*found;
}

bool EquipRules::UpLevel(int zbid) const {
    const SingleGameEquipConf* row = store_.Tables().GetEquip(zbid);
    AuditEquip* equip = FindInLocalEquipList(zbid);
    if (!row || !equip) return false;
    const RecordSaver::WholeChange change(store_.Saver());
    if (!store_.Resources().SubResource(store_.GetPlayer(), ResourceTypeEnum::Currency,
                                        static_cast<int>(ResourceIDEnum::Gold), row->lvUpCost)) {
        // A refused payment leaves the level as it was.
        return false;
    }
    equip->zbLV = BoundedSum(equip->zbLV, 1);
    return true;
}

bool EquipRules::GoFight(int zbid) const {
    AuditEquip* equip = FindInLocalEquipList(zbid);
    if (!equip) return false;
    // With 3 copies owned and 2 in use one more may go; at 3 in use the call is refused.
    if (equip->gofightCount >= equip->zbCount) {
        AuditFeedback::Tell(store_.feedback.tip, kAllInUseTip);
        return false;
    }
    ++equip->gofightCount;
    store_.SaveMyPlayer();
    return true;
}

bool EquipRules::UnLoad(int zbid) const {
    AuditEquip* equip = FindInLocalEquipList(zbid);
    // Keeps the count from falling below zero.
    if (!equip || equip->gofightCount == 0) return false;
    --equip->gofightCount;
    store_.SaveMyPlayer();
    return true;
}

}  // namespace helvon::DrovicGame
