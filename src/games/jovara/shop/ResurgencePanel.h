#pragma once

// One free revive potion for each record.

#include "engine/scene/Component.h"

namespace helvon {
class Button;
class Text;
}  // namespace helvon

namespace helvon::jovara {

class ResurgencePanel : public Component {
public:
    Ref<Text> _selfReviveText;
    Ref<Text> _limitReviveText;
    Ref<Button> _rewardBtn;
    Ref<SceneObject> _rewardDoneGo;
    Ref<Button> _closeBtn;

protected:
    void OnCreate() override;
    void OnEnable() override { Refresh(); }

private:
    void Refresh();
    void Claim();
};

}  // namespace helvon::jovara
