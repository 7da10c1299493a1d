#pragma once

// The menu scene: the player's diamonds, revives and best score, and the start of a game. It shows the record and
// forwards taps to the hub.

#include <string>

#include "engine/scene/Component.h"

namespace helvon {
class Text;
class Transform;
}  // namespace helvon

namespace helvon::brisko {

class MainStartUIPanel;
class MainUIBackLifePanel;
class MainUIMonthlyCardPanel;
class MainUINewHandPanel;
class MainUIPropertyWindowPanel;
class MainUIShopPanel;
class MainUITipsPanel;
class MainUIWelfarePanel;

class MainUIManager : public Component {
public:
    static MainUIManager* Instance();

    // Writes the counters from the record; after purchases and grants.
    void UpdateAllUINumber();
    // The menu's text tip.
    void ShowTips(const std::string& content) const;

    Ref<Text> backLifeNumberText;
    Ref<Text> historyScoreText;
    Ref<Text> diamondsnumberText;
    Ref<Text> hammerNumberText;
    Ref<Text> bombNumberText;
    Ref<Text> refreshNumberText;
    Ref<Text> startButtonText;
    // Each panel puts itself here when it is made.
    Ref<MainStartUIPanel> mainStartUIPanel;
    Ref<MainUIShopPanel> mainUIShopPanel;
    Ref<MainUITipsPanel> mainUITipsPanel;
    Ref<MainUIPropertyWindowPanel> mainUIPropertyWindowPanel;
    Ref<MainUIMonthlyCardPanel> mainUIMonthlyCardPanel;
    Ref<MainUIWelfarePanel> mainUIWelfarePanel;
    Ref<MainUIBackLifePanel> mainUIBackLifePanel;
    Ref<MainUINewHandPanel> mainUINewHandPanel;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Task ShowCountersSoon();
};

}  // namespace helvon::brisko
