#pragma once

// One free revive potion for each record.

#include "games/jovara/panels/JovaraPanel.h"

namespace helvon::jovara {

class ResurgencePanel : public JovaraPanel {
public:
    Ref<Text> _selfReviveText;
    Ref<Text> _limitReviveText;
    Ref<Button> _rewardBtn;
    Ref<SceneObject> _rewardDoneGo;
    Ref<Button> _closeBtn;

private:
    void Wire() override;
    void Refresh() override;
    void Claim();
};

}  // namespace helvon::jovara
