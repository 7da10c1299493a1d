/*
 * Writes the number and shows the box, which a timed task started with that showing hides again.
 */
#include "games/brisko/tips/GameUIPropertyTipsPanel.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/tips/GameUITipsPanel.h"

namespace helvon::brisko {

void GameUIPropertyTipsPanel::OnCreate() {
    const GameUIManager* screens = GameUIManager::Instance();
    // Nothing is registered unless the tips holder has put itself into GameUIManager by now.
    if (screens && screens->gameUITipsPanel)
        screens->gameUITipsPanel->gameUIPropertyTipsPanel = Ref<GameUIPropertyTipsPanel>(this);
}

void GameUIPropertyTipsPanel::ShowPropertyNumber(int number) {
    if (!propertyNumberText || !box) return;
    currentNumber = number;
    propertyNumberText->SetText(std::to_string(number));
    // The task of the current showing still runs. A second one would end later and could cut short
    // a showing begun in between.
    if (box->IsActiveSelf()) return;
    box->SetActive(true);
    StartTask(HideSoon());
}

Task GameUIPropertyTipsPanel::HideSoon() {
    co_await Seconds(kShowTime);
    box->SetActive(false);
}

REFLECT(GameUIPropertyTipsPanel, Component) {
    type.field("propertyNumberText", &GameUIPropertyTipsPanel::propertyNumberText, Content)
        .field("box", &GameUIPropertyTipsPanel::box, Content);
}

}  // namespace helvon::brisko
