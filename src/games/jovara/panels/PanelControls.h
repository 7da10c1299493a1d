#pragma once

// The controls that the game's screens find by path below their rows and pop-ups, which the panel base does not
// reach: each button plays the click first (see GamePanel). Any control may be missing from the scene. Their texts
// are set with SetText (see Labels).

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "games/common/Labels.h"

namespace helvon {
class Button;
}  // namespace helvon

namespace helvon::jovara {

enum class ResourceTypeEnum;

void OnClick(Ref<Button> button, Ref<SceneNode> owner, std::function<void()> action);
// The same for the button at that path below the owner's object.
void OnClickAt(SceneNode& owner, std::string_view path, std::function<void()> action);
// The button at that path below the owner's object, if there is one.
Ref<Button> ButtonAt(const SceneNode& owner, std::string_view path);
void SetShown(const SceneNode& owner, std::string_view path, bool shown);
// Fills a copy of the reward icon template: its "Icon", its "count" and its hidden "name".
void FillRewardIcon(SceneObject& icon, ResourceTypeEnum type, int count);
// A name from the scene's lists: one that is a number is the translation of that id.
std::string ShownName(const std::string& name);

}  // namespace helvon::jovara
