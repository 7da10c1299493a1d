#include "games/jovara/panels/TopTip.h"

#include "engine/reflect/Reflect.h"
#include "games/jovara/board/GameLogicMgr.h"

namespace helvon::jovara {

void TopTip::Show(const std::string& tip) {
    if (s_instance) s_instance->Display(tip);
}

void TopTip::PlayClick() const {
    GameLogicMgr::Click();
}

REFLECT(TopTip, Toast) {}

}  // namespace helvon::jovara
