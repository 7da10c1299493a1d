/*
 * Shows obtained items as groups that overlap in time and close independently. ShowItems takes a
 * group from the panel's pool, fills its rows, files it in recycleTransform under a running number
 * and starts a timer with that number. The timer calls Close, which gives the group back and hides
 * the panel once no group is left.
 */
#include "games/audit/panels/HuoDeWuPinTiShiPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "games/audit/time/AuditTimerManager.h"
#include "shell/text/ZuTranslator.h"
#include "uitoolkit/lists/ZuSpawnPool.h"

namespace helvon::DrovicGame {
namespace {

// The path of `part` below `root`; empty when it is not below it.
std::string PathBelow(const Transform& root, const Transform& part) {
    std::string path;
    // Climbs from part and puts each name in front: for Item in Grid in root the path grows from
    // "Item" to "Grid/Item", and root itself is left out.
    for (const Transform* at = &part; at; at = at->Parent().Get()) {
        if (at == &root) return path;
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return "";
}

}  // namespace

std::string HuoDeWuPinTiShiPanel::Describe(const RewardData& item) {
    const AuditTables& tables = Store().Tables();
    switch (item.resType) {
        // Currencies have consecutive texts, 0 to 2 giving 16502 to 16504. An id of 3 would land
        // on 16505, the text used for cards and equipment.
        case ResourceTypeEnum::Currency: return Translate(16502 + item.resID, item.Num);
        case ResourceTypeEnum::Card: {
            const GamePetConf* pet = tables.GetPetConf(item.resID);
            return Translate(16505, item.Num, pet ? pet->ShownName() : "?");
        }
        case ResourceTypeEnum::Equip: {
            const SingleGameEquipConf* equip = tables.GetEquip(item.resID);
            return Translate(16505, item.Num, equip ? Translate(equip->nameID) : "?");
        }
    }
    return "";
}

void HuoDeWuPinTiShiPanel::OnCreate() {
    // The item is hidden inside the template before the pool copies it, so new groups start with
    // it hidden.
    if (gridFather) gridFather->SetActive(false);
    if (!wuPinFatherPrefabs) return;
    wuPinFatherPrefabs->SetActive(false);
    wuPinSpawnPool = GetObject().AddComponent<ZuSpawnPool>();
    wuPinSpawnPool->Init(wuPinFatherPrefabs->GetTransform(), GetTransform());
}

void HuoDeWuPinTiShiPanel::ShowItems(const std::vector<RewardData>& items) {
    Show();
    GetObject().GetTransform().SetAsLastSibling();
    const Ref<Transform> group = wuPinSpawnPool ? wuPinSpawnPool->Instantiate() : nullptr;
    if (!group) return;
    // Numbers are not reused, which gives each group a timer name of its own; a repeated name
    // would be refused while the earlier timer is pending.
    const int shown = ++index;
    // A pooled group may have been used before, so its place and scale are set anew.
    group->SetLocalPosition({});
    group->SetLocalScale({1, 1, 1});
    group->GetObject().SetActive(true);
    group->SetAsLastSibling();
    recycleTransform[shown] = group;
    const Ref<SceneObject> box(&group->GetObject());
    // The group's own copy of the item, at the template's place in it.
    const std::string item = gridFather && wuPinFatherPrefabs
                                 ? PathBelow(wuPinFatherPrefabs->GetTransform(), gridFather->GetTransform())
                                 : "";
    // gridFather belongs to the template, so the copy's item has to be found by path. A reused
    // group still holds its earlier rows, and RowsOf gives those back first.
    const std::vector<Ref<SceneObject>> entries = RowsOf(box, item, static_cast<int>(items.size()));
    const std::string iconName = daoJuPreObj ? daoJuPreObj->Name() : "DaoJuPrefab";
    for (size_t i = 0; i < entries.size(); ++i) {
        const Ref<SceneObject> icon = entries[i]->FindChild(iconName);
        SetDaoJuImage(icon, items[i].resType, items[i].resID);
        SetDaoJuText(icon, items[i].Num);
        SetTextOf(entries[i]->FindChild("Name"), Describe(items[i]));
    }
    if (const Ref<AuditTimerManager> timers = AuditTimerManager::Instance()) {
        // Groups shown at 0 and 0.5 seconds close at 1.2 and 1.7, and the panel stays up until the
        // second is gone.
        timers->AddTimerEvent("HuoDeWuPinTiShiPanel" + std::to_string(shown), delayTime,
                              [self = Ref(this), shown](int) {
                                  if (self) self->Close(shown);
                              });
    }
}

void HuoDeWuPinTiShiPanel::Close(int group) {
    const auto found = recycleTransform.find(group);
    if (found == recycleTransform.end()) return;
    // The group goes back to the pool before its entry is erased, since found is invalid
    // afterwards.
    if (found->second && wuPinSpawnPool) wuPinSpawnPool->Destroy(*found->second);
    recycleTransform.erase(found);
    if (recycleTransform.empty()) Hide();
}

REFLECT(HuoDeWuPinTiShiPanel, BasePanel) {
    type.field("wuPinFatherPrefabs", &HuoDeWuPinTiShiPanel::wuPinFatherPrefabs, Content)
        .field("gridFather", &HuoDeWuPinTiShiPanel::gridFather, Content)
        .field("daoJuPreObj", &HuoDeWuPinTiShiPanel::daoJuPreObj, Content);
}

}  // namespace helvon::DrovicGame
