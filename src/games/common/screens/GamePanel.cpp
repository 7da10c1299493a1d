#include "games/common/screens/GamePanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "games/common/MusicSwitch.h"

namespace helvon {

void GamePanel::Close() {
    Click();
    GetObject().SetActive(false);
}

void GamePanel::OnClick(Ref<Button> button, std::function<void()> action) {
    if (!button) return;
    button->onClick.AddListener(this, [this, action = std::move(action)] {
        Click();
        action();
    });
}

void GamePanel::CloseWith(Ref<Button> button) {
    if (button) button->onClick.AddListener(this, [this] { Close(); });
}

void GamePanel::Click() const {
    if (const MusicSwitch* sound = Sound()) sound->PlayClickAudio();
}

void GamePanel::ShowMusicIcon(Ref<Image> image, const std::vector<std::shared_ptr<Sprite>>& icons) const {
    const MusicSwitch* sound = Sound();
    if (image && sound) sound->ShowIcon(*image, icons);
}

void GamePanel::SwitchMusic(Ref<Image> image, const std::vector<std::shared_ptr<Sprite>>& icons) const {
    if (MusicSwitch* sound = Sound()) sound->SwitchMusic();
    ShowMusicIcon(image, icons);
}

REFLECT(GamePanel, Component) {}

}  // namespace helvon
