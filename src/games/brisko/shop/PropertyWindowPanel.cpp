/*
 * Shows the goods just got, one line for each grant, in the window of the open scene. Open finds
 * that window through the scene's manager, and ShowOrHideRewardWindow fills it by copying the
 * hidden template Item0 under `parent`. The copies are kept in itemsList so that the next showing
 * can destroy them first.
 */
#include "games/brisko/shop/PropertyWindowPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "games/brisko/cards/MonthlyCardManager.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/shop/GameUIPropertyWindowPanel.h"
#include "games/brisko/shop/GetItem.h"
#include "games/brisko/shop/MainUIPropertyWindowPanel.h"
#include "games/brisko/shop/ShoppingBuyWindow.h"
#include "games/common/Labels.h"

namespace helvon::brisko {
// The board is asked before the menu, so it wins if both managers exist. The result is also null
// while the scene's window has not registered itself.
Ref<PropertyWindowPanel> PropertyWindowPanel::Open() {
    if (const GameUIManager* screens = GameUIManager::Instance()) return screens->gameUIPropertyWindowPanel;
    if (const MainUIManager* menu = MainUIManager::Instance()) return menu->mainUIPropertyWindowPanel;
    return nullptr;
}

void PropertyWindowPanel::OnStart() {
    if (propertyWindow) propertyWindow->SetActive(false);
    // Item0 is only the pattern for the lines and must not show as a line itself.
    if (Item0) Item0->SetActive(false);
}

// Hiding keeps the old lines; they are cleared at the next showing. Without a template or a parent
// the window still opens, but its lines are not rebuilt.
void PropertyWindowPanel::ShowOrHideRewardWindow(bool b, const std::vector<Grant>& list) {
    if (propertyWindow) propertyWindow->SetActive(b);
    if (!b || !Item0 || !parent) return;
    ClearItemsList();
    for (const Grant& item : list) {
        const Ref<SceneObject> line = Item0->Instantiate(parent);
        // The size is read before the line is added, so names run from Item0 upwards.
        line->SetName("Item" + std::to_string(itemsList.size()));
        if (const Ref<GetItem> filled = line->GetComponent<GetItem>()) filled->InitItem(item);
        line->SetActive(true);
        itemsList.push_back(line);
    }
}

void PropertyWindowPanel::ClearItemsList() {
    // A line may already be gone, hence the test; clearing the list then drops the dead
    // references.
    for (const Ref<SceneObject>& line : itemsList)
        if (line) Destroy(line);
    itemsList.clear();
}

void PropertyWindowPanel::OnOkButtonClick() {
    if (propertyWindow) propertyWindow->SetActive(false);
    if (buyWindow) buyWindow->Hide();
}

REFLECT(PropertyWindowPanel, Component) {
    type.field("propertyWindow", &PropertyWindowPanel::propertyWindow, Content)
        .field("Item0", &PropertyWindowPanel::Item0, Content)
        .field("parent", &PropertyWindowPanel::parent, Content)
        .field("buyWindow", &PropertyWindowPanel::buyWindow, Content)
        .method("OnOkButtonClick", &PropertyWindowPanel::OnOkButtonClick, Content);
}

}  // namespace helvon::brisko
