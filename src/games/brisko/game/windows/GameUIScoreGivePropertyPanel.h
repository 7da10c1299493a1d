#pragma once

// The window of props won by score and chains. The board waits while it is open.

#include <vector>

#include "engine/scene/Component.h"
#include "games/brisko/records/Grant.h"

namespace helvon::brisko {

class GameUIScoreGivePropertyPanel : public Component {
public:
    void ShowOrHideScoreGiveProperty(bool show, const std::vector<Grant>& propertys);
    void OnCloseButtonClick();

    Ref<SceneObject> scoreGiveProperty;
    std::vector<Ref<SceneObject>> itemsList;  // One slot for each prop shown.

private:
    void Fill(const std::vector<Grant>& propertys) const;
};

}  // namespace helvon::brisko
