#pragma once

// The tip of the items obtained: each showing is a group of its own, taken from a pool and drawn above the groups
// still on screen, listing each item's picture and amount, and gone 1.2 seconds after it came.

#include <map>

#include "games/audit/panels/BasePanel.h"

namespace helvon {
class ZuSpawnPool;
}

namespace helvon::DrovicGame {

class HuoDeWuPinTiShiPanel : public BasePanel {
public:
    static constexpr float delayTime = 1.2F;

    void ShowItems(const std::vector<RewardData>& items);
    // "+5000 gold" and its like, in the current language.
    static std::string Describe(const RewardData& item);
    // The groups on screen.
    int Shown() const { return static_cast<int>(recycleTransform.size()); }

    Ref<SceneObject> wuPinFatherPrefabs;  // A group of items, kept hidden.
    Ref<SceneObject> gridFather;          // An item of a group, kept hidden in it.
    Ref<SceneObject> daoJuPreObj;         // The item's icon.

private:
    void OnCreate() override;
    void Close(int group);

    Ref<ZuSpawnPool> wuPinSpawnPool;
    int index = 0;
    std::map<int, Ref<Transform>> recycleTransform;
};

}  // namespace helvon::DrovicGame
