#include "games/common/Labels.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Text.h"

namespace helvon {

void SetText(Ref<Text> label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetText(const SceneNode& root, std::string_view path, const std::string& text) {
    const Ref<SceneObject> object = root.FindChild(path);
    SetText(object ? object->GetComponent<Text>() : nullptr, text);
}

}  // namespace helvon
