/*
 * Checks that the reward window is filled from pairs of property id and count, one item for each
 * pair, and that a new showing replaces the items of the one before. The fixture wires the panel
 * by hand with an inactive item to copy and a parent for the copies; the tests then read back the
 * panel's own item list.
 */
#include "games/brisko/game/windows/GameUIRewardWindowPanel.h"

#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/windows/GameUIRewardItem.h"
#include "games/brisko/records/Grant.h"
#include "support/WorldTest.h"

namespace helvon::brisko {
namespace {

class GameUIRewardWindowPanelTest : public WorldTest {
protected:
    GameUIRewardWindowPanelTest() {
        const Ref<SceneObject> item = SceneObject::Create("RewardItem");
        item->SetActive(false);
        const Ref<GameUIRewardItem> filled = item->AddComponent<GameUIRewardItem>();
        filled->nameText = SceneObject::Create("Name", &item->GetTransform())->AddComponent<Text>();
        filled->numberText = SceneObject::Create("Count", &item->GetTransform())->AddComponent<Text>();
        // Created outside the parent below, so the child count there takes in the copies alone.
        window->Item0 = item;
        window->parent = &SceneObject::Create("Items")->GetTransform();
        // The window and the parent of its items are one object here, so hiding the window hides
        // the items with it.
        window->rewardWindow = &window->parent->GetObject();
    }

    // Name and count of each item shown, with its place.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& item : window->itemsList) {
            const Ref<GameUIRewardItem> filled = item->GetComponent<GameUIRewardItem>();
            shown.push_back(std::to_string(filled->Index) + " " + filled->nameText->GetText() + " " +
                            filled->numberText->GetText());
        }
        return shown;
    }

    Ref<GameUIRewardWindowPanel> window = Make<GameUIRewardWindowPanel>("RewardHolder");
};

TEST_F(GameUIRewardWindowPanelTest, ShowsOneItemForEachPropOfTheLatestRewardOnly) {
    window->ShowOrHideRewardWindow(true, {{2, 1}, {4, 2}});
    EXPECT_THAT(Shown(), testing::ElementsAre("0 Hammer ×1", "1 Bomb ×2"));
    window->ShowOrHideRewardWindow(true, {{3, 3}});
    EXPECT_THAT(Shown(), testing::ElementsAre("0 Refresh ×3"));
    // Counting children as well as the list shows that the two earlier items left the scene, not
    // just the list.
    EXPECT_EQ(window->parent->ChildCount(), 1) << "the items of the last showing are gone";
    window->ShowOrHideRewardWindow(false, {});
    EXPECT_FALSE(window->rewardWindow->IsActiveSelf());
}

}  // namespace
}  // namespace helvon::brisko
