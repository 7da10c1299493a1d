/*
 * Shows the reward window and rebuilds its list from a vector of grants. Old copies are destroyed
 * first, then Item0 is copied under parent once per grant, and GameUIRewardItem fills the copy.
 * itemsList holds the copies between showings so that the next one can remove them; hiding leaves
 * them in place.
 */
#include "games/brisko/game/windows/GameUIRewardWindowPanel.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/game/windows/GameUIRewardItem.h"
#include "games/brisko/records/Grant.h"

namespace helvon::brisko {

void GameUIRewardWindowPanel::OnCreate() {
    if (GameUIManager* screens = GameUIManager::Instance())
        screens->gameUIRewardWindowPanel = Ref<GameUIRewardWindowPanel>(this);
}

void GameUIRewardWindowPanel::ShowOrHideRewardWindow(bool show, const std::vector<Grant>& propertys) {
    if (rewardWindow) rewardWindow->SetActive(show);
    if (!show || !Item0 || !parent) return;
    // The old items go at once, before new ones are added, so parent does not hold both sets.
    for (const Ref<SceneObject>& item : itemsList)
        if (item) DestroyImmediate(item);
    itemsList.clear();
    for (size_t index = 0; index < propertys.size(); ++index) {
        const Ref<SceneObject> item = Item0->Instantiate(parent);
        item->SetName("Item" + std::to_string(index));
        if (const Ref<GameUIRewardItem> filled = item->GetComponent<GameUIRewardItem>()) {
            filled->Index = static_cast<int>(index);
            filled->InitItemByIndex(propertys[index]);
        }
        itemsList.push_back(item);
        // Switched on last, once named, numbered and filled; two grants give Item0 and Item1 with
        // Index 0 and 1.
        item->SetActive(true);
    }
}

REFLECT(GameUIRewardWindowPanel, Component) {
    type.field("rewardWindow", &GameUIRewardWindowPanel::rewardWindow, Content)
        .field("Item0", &GameUIRewardWindowPanel::Item0, Content)
        .field("parent", &GameUIRewardWindowPanel::parent, Content)
        .field("itemsList", &GameUIRewardWindowPanel::itemsList);
}

}  // namespace helvon::brisko
