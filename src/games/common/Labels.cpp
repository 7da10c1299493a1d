/*
 * Sets label texts, where a missing object or component ends as a null label that the first
 * SetText ignores, and builds the score lines.
 */
#include "games/common/Labels.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"
#include "shell/text/ZuTranslator.h"

namespace helvon {
namespace {

constexpr int kBest = 10258;

}  // namespace

void SetText(Ref<Text> label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetText(const SceneNode& root, std::string_view path, const std::string& text) {
    const Ref<SceneObject> object = root.FindChild(path);
    SetText(object ? object->GetComponent<Text>() : nullptr, text);
}

// A translation "Best" with the value 12 gives "Best:12".
std::string Labelled(int textId, int value) {
    return Translate(textId) + ":" + std::to_string(value);
}

std::string BestScoreLabel(int best) {
    return Labelled(kBest, best);
}

}  // namespace helvon
