#include "games/brisko/game/TouchHandlerManager.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/board/SwipeDirection.h"
#include "games/brisko/game/TGameManager.h"

namespace helvon::brisko {

void TouchHandlerManager::OnStart() {
    if (TGameManager* board = TGameManager::Instance()) board->touchHandlerManager = Ref<TouchHandlerManager>(this);
}

int TouchHandlerManager::judueFinger(Vector2 offset) {
    currentDirectionNumber = SwipeDirectionOf(offset, currentDirectionNumber);
    return currentDirectionNumber;
}

REFLECT(TouchHandlerManager, Component) {
    type.field("currentDirectionNumber", &TouchHandlerManager::currentDirectionNumber);
}

}  // namespace helvon::brisko
