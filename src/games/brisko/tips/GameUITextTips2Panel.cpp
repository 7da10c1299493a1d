/*
 * Registers the text tip with the GameUITips2Panel that GameUIManager holds, so that holder's
 * OnCreate has to run first; showing and hiding come from TipLine.
 */
#include "games/brisko/tips/GameUITextTips2Panel.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/tips/GameUITips2Panel.h"

namespace helvon::brisko {

void GameUITextTips2Panel::OnCreate() {
    const GameUIManager* screens = GameUIManager::Instance();
    if (screens && screens->gameUITips2Panel)
        screens->gameUITips2Panel->gameUITextTips2Panel = Ref<GameUITextTips2Panel>(this);
}

REFLECT(GameUITextTips2Panel, TipLine) {}

}  // namespace helvon::brisko
