#include "games/brisko/cards/MainUIMonthlyCardPanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/cards/TimeManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/shop/PropertyWindowPanel.h"
#include "games/brisko/sound/AudioSourceManager.h"
#include "games/common/Labels.h"

namespace helvon::brisko {
namespace {

std::string Price(const CardRow& card) {
    return fmt::format("{}{:.7g}", card.currency, card.price);
}

}  // namespace

void MainUIMonthlyCardPanel::OnCreate() {
    if (MainUIManager* menu = MainUIManager::Instance())
        menu->mainUIMonthlyCardPanel = Ref<MainUIMonthlyCardPanel>(this);
}

void MainUIMonthlyCardPanel::OnStart() {
    if (monthlyCard) monthlyCard->SetActive(false);
    Show(TimeManager::DeviceDate());
}

void MainUIMonthlyCardPanel::ShowOrHideMonthlyCard(bool show) {
    if (monthlyCard) monthlyCard->SetActive(show);
    // The buttons take listeners once they are made, which is when the window first shows.
    for (size_t index = 0; show && !wired_ && index < monthlyCardLists.size(); ++index)
        if (const Ref<Transform> button = monthlyCardLists[index]->GetTransform().Find("Button"))
            button->GetComponent<Button>()->onClick.AddListener(Ref<SceneNode>(this),
                                                                [this, index] { OnButton(index); });
    wired_ = wired_ || show;
    StartTask(CountAndShow());
}

Task MainUIMonthlyCardPanel::CountAndShow() {
    std::string today;
    co_await TimeManager::GetCurrentTime([&today](const std::string& date) { today = date; });
    GlobalManager* hub = GlobalManager::Instance();
    MonthlyCardManager::UpdateMonthlyCardDay(hub->Record(), today);
    hub->SaveRecord();
    Show(today);
}

void MainUIMonthlyCardPanel::Show(const std::string& today) {
    GlobalManager* hub = GlobalManager::Instance();
    const std::vector<CardRow>& cards = hub->Tables().cards;
    claimed_.assign(monthlyCardLists.size(), false);
    for (size_t index = 0; index < monthlyCardLists.size(); ++index) {
        const Ref<SceneObject>& item = monthlyCardLists[index];
        if (!item || index >= cards.size()) continue;
        const CardRow& card = cards[index];
        const CardState state = *MonthlyCardManager::CardOf(hub->Record(), card.id);
        const Transform& root = item->GetTransform();
        item->SetActive(true);
        GlobalManager::ShowPropertySprite(root, "Icon", card.id);
        SetText(root, "Name", card.name);
        SetText(root, "Describe", card.describe);
        SetText(root, "Days", fmt::format("Day(s) Remain:{}", state.days));
        for (size_t slot = 0; slot < 3; ++slot) {
            const Ref<Transform> reward = root.Find(fmt::format("Rewards/Reward{}", slot));
            if (!reward) continue;
            reward->GetObject().SetActive(slot < card.rewards.size());
            if (slot >= card.rewards.size()) continue;
            GlobalManager::ShowPropertySprite(*reward, "Icon", card.rewards[slot].id);
            SetText(*reward, "Count", "×" + std::to_string(card.rewards[slot].number));
        }
        const bool claimed = state.days > 0 && (state.claimed != 0 || state.claimDate == today);
        SetText(root, "Button/Text", state.days <= 0 ? Price(card) : claimed ? "Claimed" : "Claim");
        if (index < claimed_.size()) claimed_[index] = claimed;
    }
}

void MainUIMonthlyCardPanel::OnButton(size_t index) {
    GlobalManager* hub = GlobalManager::Instance();
    const std::vector<CardRow>& cards = hub->Tables().cards;
    if (index >= cards.size()) return;
    const CardRow& card = cards[index];
    // A claimed card's button only says so.
    if (index < claimed_.size() && claimed_[index]) return Log::Info("Claimed");
    AudioSourceManager::Play(EffectAudioType::ui_positive);
    if (MonthlyCardManager::CardOf(hub->Record(), card.id)->days <= 0) {
        Log::Info("充值");
        hub->SendPurchase({.id = card.id,
                           .forMoney = true,
                           .name = card.name,
                           .count = 1,
                           .currency = card.currency,
                           .unitPrice = card.price,
                           .rechargeId = card.rechargeId,
                           .productCode = card.productCode});
        return;
    }
    Log::Info("Claim");
    StartTask(Claim(card.id));
}

Task MainUIMonthlyCardPanel::Claim(int cardId) {
    std::string today;
    co_await TimeManager::GetCurrentTime([&today](const std::string& date) { today = date; });
    GlobalManager* hub = GlobalManager::Instance();
    const CardRow* card = hub->Tables().Card(cardId);
    if (!card) co_return;
    std::vector<int> overflowing;
    switch (MonthlyCardManager::ClaimMonthlyCardReward(hub->Record(), *card, today, hub->Tables(), overflowing)) {
        case ClaimResult::Claimed:
            hub->SaveRecord();
            if (MainUIManager* menu = MainUIManager::Instance()) menu->UpdateAllUINumber();
            if (const Ref<PropertyWindowPanel> got = PropertyWindowPanel::Open())
                got->ShowOrHideRewardWindow(true, card->rewards);
            else
                hub->ShowTextTip("Claimed the rewards of the " + card->name);
            break;
        case ClaimResult::Overflow: hub->ShowTextTip(MonthlyCardManager::LimitTip(overflowing, hub->Tables())); break;
        case ClaimResult::AlreadyClaimed:
        case ClaimResult::NoDays: break;
    }
    Show(today);
}

REFLECT(MainUIMonthlyCardPanel, Component) {
    type.field("monthlyCard", &MainUIMonthlyCardPanel::monthlyCard, Content)
        .field("monthlyCardLists", &MainUIMonthlyCardPanel::monthlyCardLists, Content)
        .method("ShowOrHideMonthlyCard", &MainUIMonthlyCardPanel::ShowOrHideMonthlyCard, Content);
}

}  // namespace helvon::brisko
