/*
 * Fills one card's view from the game record and the card table, then routes its single button by
 * the state found there. InitItem stores the card id, the panel and two flags, and OnButton reads
 * those flags later, so a press acts on the state last shown. After a change to the record
 * InitItem has to run again. A purchase goes straight to the hub, while a claim is handed to the
 * panel.
 */
#include "games/brisko/cards/MainUIMonthlyCardItem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "games/brisko/cards/MainUIMonthlyCardPanel.h"
#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/sound/AudioSourceManager.h"
#include "games/common/Labels.h"

namespace helvon::brisko {
namespace {

// Up to seven significant digits with no trailing zeros: 4.50 prints as 4.5 and 5.00 as 5.
std::string Price(const CardRow& card) {
    return fmt::format("{}{:.7g}", card.currency, card.price);
}

}  // namespace

void MainUIMonthlyCardItem::InitItem(const CardRow& card, const std::string& today,
                                     const Ref<MainUIMonthlyCardPanel>& panel) {
    GlobalManager* hub = GlobalManager::Instance();
    const GameDataManager& record = hub->Record();
    const int days = record.GetMonthlyCardDaysById(card.id);
    cardId_ = card.id;
    panel_ = panel;
    hasDays_ = days > 0;
    // Either the record's claimed flag or a claim date equal to today counts as claimed. The test
    // of hasDays_ comes first, so CardOf's result is dereferenced only for a card with days left.
    claimed_ = hasDays_ && (record.GetMonthlyCardIsHaveClaimedById(card.id) != 0 ||
                            MonthlyCardManager::CardOf(hub->Record(), card.id)->claimDate == today);
    const Transform& root = GetTransform();
    GetObject().SetActive(true);
    GlobalManager::ShowPropertySprite(root, "Icon", card.id);
    SetText(root, "Name", card.name);
    SetText(root, "Describe", card.describe);
    SetText(root, "Days", fmt::format("Day(s) Remain:{}", days));
    for (size_t slot = 0; slot < 3; ++slot) {
        const Ref<Transform> reward = root.Find(fmt::format("Rewards/Reward{}", slot));
        if (!reward) continue;
        // The slot is set both ways because the item is filled repeatedly; with two rewards,
        // Reward2 is switched off and its picture and count are left alone.
        reward->GetObject().SetActive(slot < card.claimPropertyLists.size());
        if (slot >= card.claimPropertyLists.size()) continue;
        GlobalManager::ShowPropertySprite(*reward, "Icon", card.claimPropertyLists[slot].id);
        SetText(*reward, "Count", "×" + std::to_string(card.claimPropertyLists[slot].number));
    }
    SetText(root, "Button/Text", !hasDays_ ? Price(card) : claimed_ ? "Claimed" : "Claim");
    const Ref<Transform> place = root.Find("Button");
    const Ref<Button> button = place ? place->GetComponent<Button>() : nullptr;
    if (!button) return;
    // One listener serves every later refill, since OnButton reads the current fields. The colour
    // is also taken only once, before the first dimming; read again from a claimed button, it
    // would get darker with each refresh.
    if (!wired_) {
        button->onClick.AddListener(Ref<SceneNode>(this), [this] { OnButton(); });
        if (button->targetGraphic) buttonColor_ = button->targetGraphic->GetColor();
        wired_ = true;
    }
    // A claimed card's button stays pressable, in the dim look of a button that takes nothing.
    if (button->targetGraphic)
        button->targetGraphic->SetColor(claimed_ ? buttonColor_ * button->disabledColor : buttonColor_);
}

void MainUIMonthlyCardItem::OnButton() {
    if (!hasDays_) return OnBuyButtonClick();
    if (claimed_) return OnHaveClaimedButtonClick();
    OnClaimButtonClick();
}

void MainUIMonthlyCardItem::OnBuyButtonClick() {
    AudioSourceManager::Play(EffectAudioType::ui_positive);
    Log::Info("充值");
    GlobalManager* hub = GlobalManager::Instance();
    // Only the id is kept between calls, so the row is looked up afresh; an id that the table
    // lacks sends no purchase.
    if (const CardRow* card = hub->Tables().Card(cardId_))
        hub->SendPurchase({.id = card->id,
                           .propertyType = GetPropertyTypeById(card->id),
                           .name = card->name,
                           .configureSoldNumber = 1,
                           .configureSoldMonetaryUnit = card->currency,
                           .configureSoldUnitPrice = card->price,
                           .configureRechargeOrPropertyType = ConfigureRechargeOrPropertyType::Recharge,
                           .RechargeId = card->rechargeId,
                           .OrderId = card->productCode});
}

void MainUIMonthlyCardItem::OnClaimButtonClick() {
    AudioSourceManager::Play(EffectAudioType::ui_positive);
    Log::Info("Claim");
    if (panel_) panel_->ClaimSoon(cardId_);
}

void MainUIMonthlyCardItem::OnHaveClaimedButtonClick() {
    Log::Info("Claimed");
}

REFLECT(MainUIMonthlyCardItem, Component) {}

}  // namespace helvon::brisko
