#pragma once

// The pause window: the best score, the music switch, and the ways on from a paused game.

#include "engine/scene/Component.h"

namespace helvon {
class Text;
}

namespace helvon::brisko {

class GameUIPausePanel : public Component {
public:
    void ShowOrHidePause(bool show);
    void OnResumeButtonClick();
    void OnRestartButtonClick();
    void OnReturnMainSceneButtonClick();
    void OnMusicButtonClick();
    void OnHelpButtonClick();

    Ref<SceneObject> pause;
    Ref<SceneObject> noMusic;  // Shows while the music is off.
    Ref<Text> historyMostScoreNumberText;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
