#pragma once

// One gift package of the welfare window: the recharged diamonds it needs, its rewards, and a claim button that gives
// way to a claimed mark. One reward of a package is a MainUIWelfareRewardItem.

#include <vector>

#include "engine/scene/Component.h"
#include "games/brisko/records/Grant.h"

namespace helvon {
class Button;
class Image;
class Text;
}  // namespace helvon

namespace helvon::brisko {

class MainUIWelfarePanel;
struct WelfarePackage;

class MainUIWelfareRewardItem : public Component {
public:
    // Shows the reward; hides the slot without one.
    void InitData(const Grant* property);

    // Content.
    Ref<Image> icon;
    Ref<Text> numberText;
};

class MainUIWelfareItem : public Component {
public:
    // Fills the line; its claim button claims through `panel`.
    void InitData(const WelfarePackage& package, const Ref<MainUIWelfarePanel>& panel);
    void ShowClaimed(bool claimed);
    void OnOkButtonClick();
    // The claim, once the date service has told the day.
    void OnOkButtonClickCallBack(const std::string& today);

    int GiftPackageId() const { return giftPackageId_; }

    // Content.
    Ref<Text> needText;
    std::vector<Ref<MainUIWelfareRewardItem>> rewards;
    Ref<Button> claimButton;
    Ref<SceneObject> claimedMark;

private:
    int giftPackageId_ = 0;
    Ref<MainUIWelfarePanel> panel_;
};

}  // namespace helvon::brisko
