/*
 * Shows one recharge package and carries out its claim in two halves. A press only passes the
 * package id to the panel; OnOkButtonClickCallBack then makes the claim for the day it is given.
 * Whatever the result, the panel is asked to show its packages again, and ShowClaimed swaps the
 * button for the mark.
 */
#include "games/brisko/cards/MainUIWelfareItem.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/cards/MainUIWelfarePanel.h"
#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/cards/WelfareManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/sound/AudioSourceManager.h"

namespace helvon::brisko {

// A null grant means an unused slot, which is hidden. The grant is read during the call and its
// pointer is not kept.
void MainUIWelfareRewardItem::InitData(const Grant* property) {
    GetObject().SetActive(property != nullptr);
    if (!property) return;
    // Both the icon and a sprite must exist; otherwise the picture stays as it was while the count
    // is still set.
    if (const std::shared_ptr<Sprite> sprite = GlobalManager::GetSpriteByPropertyId(property->id); icon && sprite)
        icon->SetSprite(sprite);
    if (numberText) numberText->SetText("×" + std::to_string(property->number));
}

void MainUIWelfareItem::InitData(const WelfarePackage& package, const Ref<MainUIWelfarePanel>& panel) {
    giftPackageId_ = package.giftPackageId;
    panel_ = panel;
    if (needText) needText->SetText(fmt::format("Recharge {}", package.rechargeNumber));
    // Only the four packages that the record keeps claims of show their rewards.
    const bool known = giftPackageId_ >= 1 && giftPackageId_ <= 4;
    // Every slot gets a call, so spare ones are hidden: two rewards in three slots pass null to
    // the third. A package with id 5 passes null to all of them.
    for (size_t slot = 0; slot < rewards.size(); ++slot)
        if (rewards[slot])
            rewards[slot]->InitData(known && slot < package.propertysList.size() ? &package.propertysList[slot]
                                                                                 : nullptr);
    // Each call adds a listener, so an item is to be filled once; a second fill would make one
    // press act twice. Later changes of state go through ShowClaimed.
    if (claimButton) claimButton->onClick.AddListener(Ref<SceneNode>(this), [this] { OnOkButtonClick(); });
}

void MainUIWelfareItem::ShowClaimed(bool claimed) {
    if (claimButton) claimButton->GetObject().SetActive(!claimed);
    if (claimedMark) claimedMark->SetActive(claimed);
}

void MainUIWelfareItem::OnOkButtonClick() {
    AudioSourceManager::Play(EffectAudioType::ui_positive);
    if (panel_) panel_->JudgeIsCurrentTimeOutOfWelfareTime(giftPackageId_);
}

void MainUIWelfareItem::OnOkButtonClickCallBack(const std::string& today) {
    GlobalManager* hub = GlobalManager::Instance();
    const WelfareCampaign& campaign = hub->Tables().welfare;
    std::vector<int> overflowing;
    // The record is saved only for Claimed. Closed, Overflow and TooFewDiamonds each explain
    // themselves with a tip, while the last two results stay silent.
    switch (
        hub->welfareManager.ClaimWelfare(hub->Record(), campaign, giftPackageId_, today, hub->Tables(), overflowing)) {
        case WelfareClaim::Claimed:
            hub->SaveRecord();
            if (MainUIManager* menu = MainUIManager::Instance()) menu->UpdateAllUINumber();
            // The package shows itself claimed, with no tip.
            break;
        case WelfareClaim::Closed: hub->ShowTextTip(WelfareManager::kClosedTip); break;
        case WelfareClaim::Overflow: hub->ShowTextTip(MonthlyCardManager::LimitTip(overflowing, hub->Tables())); break;
        case WelfareClaim::TooFewDiamonds: hub->ShowTextTip("Not up to the quantity of recharged diamonds"); break;
        case WelfareClaim::AlreadyClaimed:
        case WelfareClaim::NotClaimable: break;
    }
    // Comes after the claim and its save, so that the packages are shown from the updated record.
    if (panel_) panel_->ShowPackages();
}

REFLECT(MainUIWelfareRewardItem, Component) {
    type.field("icon", &MainUIWelfareRewardItem::icon, Content)
        .field("numberText", &MainUIWelfareRewardItem::numberText, Content);
}

REFLECT(MainUIWelfareItem, Component) {
    type.field("needText", &MainUIWelfareItem::needText, Content)
        .field("rewards", &MainUIWelfareItem::rewards, Content)
        .field("claimButton", &MainUIWelfareItem::claimButton, Content)
        .field("claimedMark", &MainUIWelfareItem::claimedMark, Content);
}

}  // namespace helvon::brisko
