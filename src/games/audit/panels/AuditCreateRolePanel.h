#pragma once

// Role creation: a name and a choice of boy or girl.

#include "games/audit/panels/BasePanel.h"

namespace helvon {
class InputField;
}

namespace helvon::DrovicGame {

class AuditCreateRolePanel : public BasePanel {
public:
    void Show() override;

    Ref<InputField> nameText;
    Ref<SceneObject> btnQueDing;
    Ref<SceneObject> suiJiMingZi;  // No random name is offered: hidden where the scene has one.
    Ref<SceneObject> ButtonChoseBoy, ButtonChoseGril;
    Ref<SceneObject> BoyLight, BoyDark, BoyBall;
    Ref<SceneObject> GirlLight, GirlDark, GirlBall;
    Ref<SceneObject> PanelInput;

private:
    void OnCreate() override;
    void ClickConfirm();
    void Choose(const Ref<SceneObject>& button);

    bool isFirstClick = true;
    int mRoleType = 1;
};

}  // namespace helvon::DrovicGame
