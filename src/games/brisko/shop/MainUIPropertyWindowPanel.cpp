/*
 * Registers the menu scene's window with the menu manager on creation, which is where
 * PropertyWindowPanel::Open looks for it.
 */
#include "games/brisko/shop/MainUIPropertyWindowPanel.h"
#include "games/brisko/menu/MainUIManager.h"

#include "engine/reflect/Reflect.h"

namespace helvon::brisko {

void MainUIPropertyWindowPanel::OnCreate() {
    if (MainUIManager* menu = MainUIManager::Instance())
        menu->mainUIPropertyWindowPanel = Ref<MainUIPropertyWindowPanel>(this);
}

REFLECT(MainUIPropertyWindowPanel, PropertyWindowPanel) {}

}  // namespace helvon::brisko
