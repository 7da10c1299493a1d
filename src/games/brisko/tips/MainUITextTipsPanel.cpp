/*
 * Registers the menu's text tip with the holder in MainUIManager, if both exist by then; TipLine
 * shows and hides it.
 */
#include "games/brisko/tips/MainUITextTipsPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/menu/MainUIManager.h"
#include "games/brisko/tips/MainUITipsPanel.h"

namespace helvon::brisko {

void MainUITextTipsPanel::OnCreate() {
    const MainUIManager* menu = MainUIManager::Instance();
    if (menu && menu->mainUITipsPanel) menu->mainUITipsPanel->mainUITextTipsPanel = Ref<MainUITextTipsPanel>(this);
}

REFLECT(MainUITextTipsPanel, TipLine) {}

}  // namespace helvon::brisko
