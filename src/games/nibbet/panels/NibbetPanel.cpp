#include "games/nibbet/panels/NibbetPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "games/nibbet/board/GameLogicMgr.h"

namespace helvon::nibbet {

void NibbetPanel::Close() {
    Click();
    GetObject().SetActive(false);
}

void NibbetPanel::OnClick(Ref<Button> button, std::function<void()> action) {
    if (!button) return;
    button->onClick.AddListener(this, [action = std::move(action)] {
        Click();
        action();
    });
}

void NibbetPanel::CloseWith(Ref<Button> button) {
    if (button) button->onClick.AddListener(this, [this] { Close(); });
}

void NibbetPanel::Click() {
    GameLogicMgr::Click();
}

REFLECT(NibbetPanel, Component) {}

}  // namespace helvon::nibbet
