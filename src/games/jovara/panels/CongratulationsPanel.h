#pragma once

// The pop-up that lists what a grant gave: purchases, the shop, the cards, the bags and the free potion.

#include <vector>

#include "games/jovara/economy/ResourceTypeEnum.h"
#include "games/jovara/panels/JovaraPanel.h"

namespace helvon::jovara {

class CongratulationsPanel : public JovaraPanel {
public:
    // Does nothing while the scene has no such pop-up.
    static void Show(std::vector<ResourceTypeEnum> resTypes, std::vector<int> counts);

    std::vector<ResourceTypeEnum> mTypes;
    std::vector<int> mCounts;
    Ref<Transform> mParent;

private:
    void Wire() override;
    void OnDisable() override { ClearIcons(); }
    void Fill();
    void ClearIcons();

    Ref<SceneObject> icon_;
};

}  // namespace helvon::jovara
