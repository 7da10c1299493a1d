/*
 * Turns finger positions into a direction number measured from the press point. StartTouch must
 * come first in each swipe; every judueFinger call then feeds its last result back into
 * SwipeDirectionOf, so an answer can depend on earlier moves.
 */
#include "games/brisko/game/TouchHandlerManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Input.h"
#include "games/brisko/board/SwipeDirection.h"
#include "games/brisko/game/TGameManager.h"

namespace helvon::brisko {

void TouchHandlerManager::OnStart() {
    if (TGameManager* board = TGameManager::Instance()) board->touchHandlerManager = Ref<TouchHandlerManager>(this);
}

void TouchHandlerManager::StartTouch(Vector2 at) {
    // Every press sets its point, also after a release that never came.
    startFingerPos = at;
    startPosFlag = false;
    // Without this reset, a new swipe's first move would be judged against the previous swipe's
    // direction.
    backValue = currentDirectionNumber = -1;
}

bool TouchHandlerManager::singleTouch() {
    return Input::TouchCount() == 1;
}

int TouchHandlerManager::judueFinger(Vector2 at) {
    nowFingerPos = at;
    backValue = SwipeDirectionOf(nowFingerPos - startFingerPos, backValue);
    currentDirectionNumber = backValue;
    return currentDirectionNumber;
}

REFLECT(TouchHandlerManager, Component) {
    type.field("currentDirectionNumber", &TouchHandlerManager::currentDirectionNumber);
}

}  // namespace helvon::brisko
