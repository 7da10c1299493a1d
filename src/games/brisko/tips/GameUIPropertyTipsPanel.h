#pragma once

// The tip that tells how many props this game may still use. A number asked for while it shows takes the place of
// the last one, and the tip still goes at the end of its first showing.

#include "engine/scene/Component.h"
#include "games/brisko/records/TConst.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class GameUIPropertyTipsPanel : public Component {
public:
    static constexpr double kShowTime = TConst::tipsShowTime;

    void ShowPropertyNumber(int number);

    Ref<Text> propertyNumberText;
    Ref<SceneObject> box;
    int currentNumber = -1;  // The number shown last.

private:
    void OnCreate() override;
    Task HideSoon();
};

}  // namespace helvon::brisko
