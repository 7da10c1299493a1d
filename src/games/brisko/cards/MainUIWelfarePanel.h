#pragma once

// The menu's window of the recharge welfare campaign: its dates and rules, and one line for each gift package with
// the recharged diamonds it needs and a claim button. Whether the campaign is open is decided by the device's date
// when the menu opens, and by the date service when a package is claimed.

#include <vector>

#include "engine/scene/Component.h"

namespace helvon {
class Text;
class Transform;
}  // namespace helvon

namespace helvon::brisko {

class MainUIWelfareItem;

class MainUIWelfarePanel : public Component {
public:
    void ShowOrHideWelfare(bool show);
    // A package's claim button: the claim waits for the date service's day, which must lie in the campaign.
    void JudgeIsCurrentTimeOutOfWelfareTime(int packageId);
    // The recharged diamonds and the claimed packages as the record holds them, also after a purchase credited while
    // the window shows.
    void ShowPackages();

    Ref<SceneObject> welfare;
    Ref<SceneObject> welfareItem;
    Ref<Transform> parent;
    Ref<Text> timeText;
    Ref<Text> ruleText;
    Ref<Text> rechargedText;
    std::vector<Ref<MainUIWelfareItem>> welfareRewardItemList;

private:
    void OnCreate() override;
    void OnStart() override;
    // At the menu's opening, by the device's date: a campaign that is open shows its packages.
    void JudgeIsCurrentTimeOutOfWelfareTimeForHideOnInit();
    void InitWelfarePanel();
    Task AskTheDateToClaim(int packageId);
    void JudgeIsCurrentTimeOutOfWelfareTimeYield(int packageId, const std::string& today);

    bool isCurrentTimeOutOfWelfareTime = false;
};

}  // namespace helvon::brisko
