#pragma once

// What the launcher's panels do to their controls, any of which the scene may leave out.

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "shell/util/Showing.h"

namespace helvon {

inline void SetLabel(Ref<Text> label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Makes it the button's only listener, for as long as the owner lives.
inline void SetClick(Ref<Button> button, Ref<SceneNode> owner, std::function<void()> listener) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(owner, std::move(listener));
}

}  // namespace helvon
