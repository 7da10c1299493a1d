#pragma once

// The window of props won by score and chains. The board waits while it is open.

#include <vector>

#include "engine/scene/Component.h"

namespace helvon::brisko {

struct Grant;

class GameUIScoreGivePropertyPanel : public Component {
public:
    void ShowOrHideScoreGiveProperty(bool show, const std::vector<Grant>& propertys);
    void OnCloseButtonClick();

    Ref<SceneObject> scoreGiveProperty;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
