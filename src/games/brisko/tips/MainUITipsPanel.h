#pragma once

// The holder of the menu's text tip.

#include "engine/scene/Component.h"

namespace helvon::brisko {

class MainUITextTipsPanel;

class MainUITipsPanel : public Component {
public:
    Ref<MainUITextTipsPanel> mainUITextTipsPanel;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
