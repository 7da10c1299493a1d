#pragma once

// The texts of the games' screens and rows. The scene may leave any of them out: a missing one is passed over.

#include <string>
#include <string_view>

#include "engine/scene/SceneNode.h"

namespace helvon {

class Text;

void SetText(Ref<Text> label, const std::string& text);
// The text on the object at that path below `root`.
void SetText(const SceneNode& root, std::string_view path, const std::string& text);

// "translation:value", as the score lines show it.
std::string Labelled(int textId, int value);
// The best score's line, with the text that every built-in game shares for it.
std::string BestScoreLabel(int best);

}  // namespace helvon
