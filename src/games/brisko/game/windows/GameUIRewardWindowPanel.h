#pragma once

// The list in the window of props won: one item, copied from its template, for each prop of the latest reward.

#include <vector>

#include "engine/scene/Component.h"

namespace helvon {
class Transform;
}

namespace helvon::brisko {

struct Grant;

class GameUIRewardWindowPanel : public Component {
public:
    // Showing it replaces the items of the last showing.
    void ShowOrHideRewardWindow(bool show, const std::vector<Grant>& propertys);

    Ref<SceneObject> rewardWindow;
    Ref<SceneObject> Item0;
    Ref<Transform> parent;
    std::vector<Ref<SceneObject>> itemsList;

private:
    void OnCreate() override;
};

}  // namespace helvon::brisko
