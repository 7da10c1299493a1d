/*
 * Finds buttons, texts and pictures by path and sets them up for the game's screens. OnClickAt
 * looks the button up with ButtonAt and hands it to OnClick, so both ways of connecting a button
 * share the click sound and the null test.
 */
#include "games/jovara/panels/PanelControls.h"

#include "engine/core/Strings.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "games/jovara/board/GameLogicMgr.h"
#include "games/jovara/record/JovaraManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {

void OnClick(Ref<Button> button, Ref<SceneNode> owner, std::function<void()> action) {
    if (!button) return;
    button->onClick.AddListener(owner, [action = std::move(action)] {
        // Sounds before the action runs, and also when the action is empty.
        GameLogicMgr::Click();
        if (action) action();
    });
}

void OnClickAt(SceneNode& owner, std::string_view path, std::function<void()> action) {
    OnClick(ButtonAt(owner, path), &owner, std::move(action));
}

Ref<Button> ButtonAt(const SceneNode& owner, std::string_view path) {
    const Ref<SceneObject> object = owner.FindChild(path);
    return object ? object->GetComponent<Button>() : nullptr;
}

void SetShown(const SceneNode& owner, std::string_view path, bool shown) {
    if (const Ref<SceneObject> object = owner.FindChild(path)) object->SetActive(shown);
}

void FillRewardIcon(SceneObject& icon, ResourceTypeEnum type, int count) {
    const Ref<JovaraManager> game = JovaraManager::Instance();
    if (const Ref<SceneObject> picture = icon.FindChild("Icon")) {
        // Without the game's root the picture stays as the template has it, and the name below
        // becomes empty.
        if (const Ref<Image> image = picture->GetComponent<Image>(); image && game)
            image->SetSprite(game->ResSprite(type));
    }
    // A count of 5 reads "x5".
    SetText(icon, "count", "x" + std::to_string(count));
    SetText(icon, "name", game ? game->ResName(type) : std::string());
    // The name is filled in but hidden, so a screen that wants it only has to show it.
    SetShown(icon, "name", false);
}

// "10313" is looked up as a translation id, while "Hammer" comes back unchanged.
std::string ShownName(const std::string& name) {
    const std::optional<int> id = ParseInt(name);
    return id ? Translate(*id) : name;
}

}  // namespace helvon::jovara
