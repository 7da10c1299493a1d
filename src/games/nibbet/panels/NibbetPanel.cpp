#include "games/nibbet/panels/NibbetPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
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

void NibbetPanel::ShowMusicIcon(Ref<Image> image, const std::vector<std::shared_ptr<Sprite>>& icons) {
    const Ref<GameLogicMgr> logic = GameLogicMgr::Instance();
    if (image && logic) logic->sound.ShowIcon(*image, icons);
}

void NibbetPanel::SetText(Ref<Text> text, const std::string& value) {
    if (text) text->SetText(value);
}

REFLECT(NibbetPanel, Component) {}

}  // namespace helvon::nibbet
