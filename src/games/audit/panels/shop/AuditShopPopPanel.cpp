/*
 * Lists the shop's goods and buys them through ShopRules. The rules' rows, the rows on screen and
 * the isBuy marks run in parallel, so index k means the same goods in all three, and isBuy must be
 * sized to the rows before Draw reads it. A purchase that succeeds sets its mark and draws the
 * whole list again; the marks last until the panel is next shown or refreshed.
 */
#include "games/audit/panels/shop/AuditShopPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/panels/HuoDeWuPinTiShiPanel.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {

void AuditShopPopPanel::OnCreate() {
    rules_ = std::make_unique<ShopRules>(Store());
    SingleGamePanelManager::AddClick(CloseButton, [this] { Hide(); });
    SingleGamePanelManager::AddClick(refreshButton, [this] {
        // The button clears the bought marks and does nothing else to the goods.
        isBuy.assign(rules_->Rows().size(), false);
        Draw();
    });
}

void AuditShopPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditShopPopPanel);  // Creates the rows the first time.
    isBuy.assign(rules_->Rows().size(), false);
    Draw();
}

namespace {

// The picture of what a row gives.
std::string PictureOf(const AuditTables& tables, const ShopConf& row) {
    if (row.getType == ResourceTypeEnum::Card) return tables.GetPetConf(row.getId)->iconName;
    if (row.getType == ResourceTypeEnum::Equip) return tables.GetEquip(row.getId)->iconName;
    // Goods that are neither a pet card nor equipment share this one picture.
    return "JinBi";
}

// What a buyer wants to know of the goods.
std::string Detail(const AuditTables& tables, const ShopConf& row) {
    if (row.getType == ResourceTypeEnum::Card) {
        const GamePetConf* pet = tables.GetPetConf(row.getId);
        // A card is described by the pet's health and attack at level 1.
        return Translate(16521, pet->GetHpByLevel(1), pet->GetAttackByLevel(1));
    }
    if (row.getType == ResourceTypeEnum::Equip) return Translate(tables.GetEquip(row.getId)->zbdisID);
    // The same wording that the mail panel uses for a reward.
    return HuoDeWuPinTiShiPanel::Describe({row.getType, row.getId, row.getCount});
}

}  // namespace

void AuditShopPopPanel::Draw() {
    const auto& goods = rules_->Rows();
    const std::vector<Ref<SceneObject>> rows = RowsOf(ItemPrefab, static_cast<int>(goods.size()));
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const ShopConf& row = goods[k];
        SetTextOf(rows[k]->FindChild("Name"), row.title);
        SetTextOf(rows[k]->FindChild("Gets"), Detail(Store().Tables(), row));
        SetTextOf(rows[k]->FindChild("Buy/Text"), std::to_string(row.cost));
        // Cost id 0 shows the coin and any other id the gem, so a price has exactly one of the two
        // marks.
        SetShownOf(rows[k], "Coin", row.costId == 0);
        SetShownOf(rows[k], "Gem", row.costId != 0);
        // The set must go with the name from PictureOf, which chooses by the same getType.
        const TextureTag set = row.getType == ResourceTypeEnum::Equip  ? TextureTag::ZhuangBei
                               : row.getType == ResourceTypeEnum::Card ? TextureTag::Head
                                                                       : TextureTag::Currency;
        SetImageOf(rows[k], "Face", set, PictureOf(Store().Tables(), row));
        SetShownOf(rows[k], "Bought", isBuy[k]);
        ClickOf(rows[k], "Buy", [this, k] {
            // A refused purchase leaves the row unmarked. The mark is for show, and whether the
            // goods can be bought is decided by the rules.
            if (!rules_->Buy(k)) return;
            isBuy[k] = true;
            Draw();
        });
    }
}

REFLECT(AuditShopPopPanel, BasePanel) {
    type.field("CloseButton", &AuditShopPopPanel::CloseButton, Content)
        .field("refreshButton", &AuditShopPopPanel::refreshButton, Content)
        .field("ItemPrefabParent", &AuditShopPopPanel::ItemPrefabParent, Content)
        .field("ItemPrefab", &AuditShopPopPanel::ItemPrefab, Content);
}

}  // namespace helvon::DrovicGame
