/*
 * Puts this holder into MainUIManager, where the menu's text tip looks for it on creation, so the
 * holder has to come first.
 */
#include "games/brisko/tips/MainUITipsPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/tips/MainUITextTipsPanel.h"

namespace helvon::brisko {

void MainUITipsPanel::OnCreate() {
    if (MainUIManager* screens = MainUIManager::Instance()) screens->mainUITipsPanel = Ref<MainUITipsPanel>(this);
}

REFLECT(MainUITipsPanel, Component) {
    type.field("mainUITextTipsPanel", &MainUITipsPanel::mainUITextTipsPanel);
}

}  // namespace helvon::brisko
