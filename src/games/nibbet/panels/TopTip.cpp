#include "games/nibbet/panels/TopTip.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "games/nibbet/board/GameLogicMgr.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {

void TopTip::OnCreate() {
    s_instance = this;
}

void TopTip::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void TopTip::Show(const std::string& tip) {
    if (s_instance)
        s_instance->Display(tip);
    else
        Log::Warning("no toast for: {}", tip);
}

void TopTip::ShowText(int textId) {
    Show(Translate(textId));
}

void TopTip::PlayClick() const {
    GameLogicMgr::Click();
}

REFLECT(TopTip, Toast) {}

}  // namespace helvon::nibbet
