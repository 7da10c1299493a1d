/*
 * Builds the list of goods once from the tables and then sells from it by row number. Buy checks
 * the row and the room for pets, then takes the price and grants the goods within one change of
 * the record. The list is not changed after construction, so a row number keeps its meaning.
 */
#include "games/audit/rules/ShopRules.h"

#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kGoldRowTitle = 10019;
constexpr int kFullPetsTip = 10235;

}  // namespace

ShopRules::ShopRules(PlayerStore& store) : store_(store) {
    const auto currency = ResourceTypeEnum::Currency;
    // In the order of ShopConf's fields: 5000 gold for 500 diamonds.
    shopConfs.push_back({Translate(kGoldRowTitle), currency, static_cast<int>(ResourceIDEnum::Gold), 5000, 500,
                         currency, static_cast<int>(ResourceIDEnum::Diamond)});
    const AuditTables& tables = store.Tables();
    for (int i = 0; i < static_cast<int>(tables.petConfList.size()); ++i) {
        const GamePetConf& pet = tables.petConfList[i];
        // A pet is sold under its index in the pet list, equipment under its own zbId.
        shopConfs.push_back(
            {pet.ShownName(), ResourceTypeEnum::Card, i, 1, pet.cost, currency, static_cast<int>(pet.costType)});
    }
    for (const SingleGameEquipConf& equip : tables.EquipConfList) {
        shopConfs.push_back({Translate(equip.nameID), ResourceTypeEnum::Equip, equip.zbId, 1, equip.cost, currency,
                             static_cast<int>(equip.costType)});
    }
}

bool ShopRules::Buy(int row) {
    if (row < 0 || row >= static_cast<int>(shopConfs.size())) return false;
    const ShopConf& goods = shopConfs[row];
    MyPlayer& player = store_.GetPlayer();
    // Checked before paying, so a full list costs the player nothing; other goods are not held
    // back by it.
    if (goods.getType == ResourceTypeEnum::Card && player.petList.size() >= kMostPets) {
        AuditFeedback::Tell(store_.feedback.tip, kFullPetsTip);
        return false;
    }
    const RecordSaver::WholeChange change(store_.Saver());
    if (!store_.Resources().SubResource(player, goods.costType, goods.costId, goods.cost)) return false;
    store_.Resources().AddResource(player, goods.getType, goods.getId, goods.getCount);
    AuditFeedback::Tell(store_.feedback.itemsObtained,
                        std::vector{RewardData{goods.getType, goods.getId, goods.getCount}});
    return true;
}

}  // namespace helvon::DrovicGame
