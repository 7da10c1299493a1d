#pragma once

// The pop-up that lists what a grant gave: purchases, the shop, the cards, the bags and the free potion.

#include <vector>

#include "engine/scene/Component.h"
#include "games/jovara/economy/ResourceTypeEnum.h"

namespace helvon::jovara {

class CongratulationsPanel : public Component {
public:
    // Does nothing while the scene has no such pop-up.
    static void Show(std::vector<ResourceTypeEnum> resTypes, std::vector<int> counts);

    std::vector<ResourceTypeEnum> mTypes;
    std::vector<int> mCounts;
    Ref<Transform> mParent;

protected:
    void OnCreate() override;
    void OnDisable() override { ClearIcons(); }

private:
    void Fill();
    void ClearIcons();

    Ref<SceneObject> icon_;
};

}  // namespace helvon::jovara
