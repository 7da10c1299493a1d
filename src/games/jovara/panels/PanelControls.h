#pragma once

// What every screen of the game does with its controls: each button plays the click first, and closing a pop-up is
// the click and hiding it. Any control may be missing from the scene.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace helvon {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::jovara {

enum class ResourceTypeEnum;

void OnClick(Ref<Button> button, Ref<SceneNode> owner, std::function<void()> action);
// The same for the button at that path below the owner's object.
void OnClick(SceneNode& owner, std::string_view path, std::function<void()> action);
void Close(Component& panel);
void SetLabel(Ref<Text> text, const std::string& value);
void SetLabel(const SceneNode& owner, std::string_view path, const std::string& value);
void SetShown(const SceneNode& owner, std::string_view path, bool shown);
// "translation:value", as the best-score lines show it.
std::string Labelled(int textId, int value);

// The music icon of the switch's state; with `flip`, the switch flips first.
void ShowMusicIcon(Ref<Image> image, const std::vector<std::shared_ptr<Sprite>>& icons, bool flip = false);

// Fills a copy of the reward icon template: its "Icon", its "count" and its hidden "name".
void FillRewardIcon(SceneObject& icon, ResourceTypeEnum type, int count);

}  // namespace helvon::jovara

namespace helvon::jovara {

// A name from the scene's lists: one that is a number is the translation of that id.
std::string ShownName(const std::string& name);

}  // namespace helvon::jovara
