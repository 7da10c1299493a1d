#include "games/jovara/play/GameOverPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "games/jovara/board/GameLogicMgr.h"

namespace helvon::jovara {

Task GameOverPanel::Show() {
    constexpr double kShowTime = 0.5;
    GameLogicMgr::Click();
    const Ref<SceneObject> banner = s_instance ? &s_instance->GetObject() : nullptr;
    if (banner) banner->SetActive(true);
    co_await Seconds(kShowTime);
    if (banner) banner->SetActive(false);
}

REFLECT(GameOverPanel, Component) {}

}  // namespace helvon::jovara
