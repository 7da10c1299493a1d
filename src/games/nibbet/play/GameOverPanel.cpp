#include "games/nibbet/play/GameOverPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/nibbet/board/GameLogicMgr.h"

namespace helvon::nibbet {

void GameOverPanel::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

Task GameOverPanel::Show() {
    constexpr double kShown = 0.5;
    GameLogicMgr::Click();
    if (s_instance) s_instance->GetObject().SetActive(true);
    co_await Seconds(kShown);
    if (s_instance) s_instance->GetObject().SetActive(false);
}

REFLECT(GameOverPanel, Component) {}

}  // namespace helvon::nibbet
