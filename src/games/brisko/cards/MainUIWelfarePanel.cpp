/*
 * Shows the welfare campaign and passes claims on to its lines. OnStart hides the window, fills in
 * the dates and rules, and checks the device's date; lines are built only if the campaign is open
 * then. A claim comes in with a package id, waits for the day from the time manager, and goes to
 * the line with that id. The lines' claimed marks and the recharged total are read from the player
 * record whenever ShowPackages runs.
 */
#include "games/brisko/cards/MainUIWelfarePanel.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/cards/MainUIWelfareItem.h"
#include "games/brisko/cards/TimeManager.h"
#include "games/brisko/cards/WelfareManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainUIManager.h"

namespace helvon::brisko {
namespace {

const WelfareCampaign& Campaign() {
    return GlobalManager::Instance()->Tables().welfare;
}

}  // namespace

void MainUIWelfarePanel::OnCreate() {
    if (MainUIManager* menu = MainUIManager::Instance()) menu->mainUIWelfarePanel = Ref<MainUIWelfarePanel>(this);
}

void MainUIWelfarePanel::OnStart() {
    if (welfare) welfare->SetActive(false);
    const WelfareCampaign& campaign = Campaign();
    if (timeText)
        timeText->SetText(" From " + campaign.activityStartTime + " 00:00 to " + campaign.activityEndTime + " 24:00");
    if (ruleText) ruleText->SetText(campaign.activityContentStr);
    JudgeIsCurrentTimeOutOfWelfareTimeForHideOnInit();
}

// Stale claims are cleared before the lines are built, because InitWelfarePanel ends by showing
// the record's claimed flags. The record is saved only if something was cleared. A closed campaign
// leaves the line list empty.
void MainUIWelfarePanel::JudgeIsCurrentTimeOutOfWelfareTimeForHideOnInit() {
    GlobalManager* hub = GlobalManager::Instance();
    isCurrentTimeOutOfWelfareTime = !Campaign().IsOpen(hub->timeManager.DeviceDate());
    if (isCurrentTimeOutOfWelfareTime) return;
    if (hub->welfareManager.JudgeWelfareIsChanged(hub->Record(), Campaign())) hub->SaveRecord();
    InitWelfarePanel();
}

void MainUIWelfarePanel::InitWelfarePanel() {
    if (!welfareItem || !parent) return;
    for (const WelfarePackage& package : Campaign().packages) {
        const Ref<SceneObject> item = welfareItem->Instantiate(parent);
        item->SetName("Package" + std::to_string(package.giftPackageId));
        item->SetActive(true);
        const Ref<MainUIWelfareItem> line = item->GetComponent<MainUIWelfareItem>();
        // A copy without the component stays in the scene but never joins the list, so later
        // updates and claims pass it by.
        if (!line) continue;
        line->InitData(package, Ref<MainUIWelfarePanel>(this));
        welfareRewardItemList.push_back(line);
    }
    ShowPackages();
}

void MainUIWelfarePanel::JudgeIsCurrentTimeOutOfWelfareTime(int packageId) {
    StartTask(AskTheDateToClaim(packageId));
}

void MainUIWelfarePanel::ShowPackages() {
    GameDataManager& record = GlobalManager::Instance()->Record();
    if (rechargedText) rechargedText->SetText(fmt::format("Recharged: {}", record.totalRechargeDiamondsNumber));
    // A line whose package id has no flag on the record, one outside 1 to 4, keeps the look it
    // has.
    for (const Ref<MainUIWelfareItem>& line : welfareRewardItemList)
        if (const int* claimed = line ? WelfareManager::WelfareClaimedFlag(record, line->GiftPackageId()) : nullptr)
            line->ShowClaimed(*claimed != 0);
}

void MainUIWelfarePanel::ShowOrHideWelfare(bool show) {
    if (welfare) welfare->SetActive(show);
    // The flag dates from OnStart and is not worked out again here. A closed campaign still opens
    // its window, with the tip on top.
    if (show && isCurrentTimeOutOfWelfareTime) GlobalManager::Instance()->ShowTextTip(WelfareManager::kClosedTip);
    if (show) ShowPackages();
}

Task MainUIWelfarePanel::AskTheDateToClaim(int packageId) {
    std::string today;
    // The callback may write to `today` by reference because this sequence stays suspended, with
    // its locals alive, until GetCurrentTime has called back and ended.
    co_await GlobalManager::Instance()->timeManager.GetCurrentTime([&today](const std::string& date) { today = date; });
    JudgeIsCurrentTimeOutOfWelfareTimeYield(packageId, today);
}

void MainUIWelfarePanel::JudgeIsCurrentTimeOutOfWelfareTimeYield(int packageId, const std::string& today) {
    // The line is looked up by id once the day is known; if none matches, the answer is dropped.
    for (const Ref<MainUIWelfareItem>& line : welfareRewardItemList)
        if (line && line->GiftPackageId() == packageId) return line->OnOkButtonClickCallBack(today);
}

REFLECT(MainUIWelfarePanel, Component) {
    type.field("welfare", &MainUIWelfarePanel::welfare, Content)
        .field("welfareItem", &MainUIWelfarePanel::welfareItem, Content)
        .field("parent", &MainUIWelfarePanel::parent, Content)
        .field("timeText", &MainUIWelfarePanel::timeText, Content)
        .field("ruleText", &MainUIWelfarePanel::ruleText, Content)
        .field("rechargedText", &MainUIWelfarePanel::rechargedText, Content)
        .method("ShowOrHideWelfare", &MainUIWelfarePanel::ShowOrHideWelfare, Content);
}

}  // namespace helvon::brisko
