#pragma once

// The menu's revive panel: how many revives the player owns and may own, the way to the shop for more, and the one
// free revive of each day of the date service, given at the first menu of that day.

#include <string>

#include "engine/scene/Component.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class MainUIBackLifePanel : public Component {
public:
    void ShowOrHideBackLife(bool show);
    void UpdateNumberData();
    void EverydayGetBackLife(const std::string& time);

    void OnOkButtonClick();
    void OnCloseButtonClick() { ShowOrHideBackLife(false); }

    Ref<SceneObject> backLife;
    Ref<Text> currentNumberText;
    Ref<Text> maxNumberText;

private:
    void OnCreate() override;
    void OnStart() override;
    Task AskForTheDay();
};

}  // namespace helvon::brisko
