#pragma once

// Offered when the hit points run out and a potion is owned: one potion gives the full five back, at most twice a
// game.

#include "engine/scene/Component.h"

namespace helvon {
class Button;
class Text;
}  // namespace helvon

namespace helvon::jovara {

class RevivePanel : public Component {
public:
    Ref<Button> _closeBtn;
    Ref<Button> _reviveBtn;
    Ref<Text> _reviviePropNumText;
    Ref<Text> _leftReviveCountText;
    Ref<Text> _highScoreText;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Revive();
};

}  // namespace helvon::jovara
