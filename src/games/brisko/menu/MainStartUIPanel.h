#pragma once

// The start of the menu: the play button, the music switch and the way to more diamonds.

#include "engine/scene/Component.h"

namespace helvon::brisko {

class MainStartUIPanel : public Component {
public:
    // A fresh game half a second later; a second tap starts the wait again.
    void OnStartButtonClick();
    void OnMusicButtonClick();
    void OnAddDiamondsButtonClick();

    Ref<SceneObject> noMusic;  // Shows while the music is off.

private:
    void OnCreate() override;
    Task StartGame();

    TaskHandle starting_;
};

}  // namespace helvon::brisko
