#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace helvon {

// Logs whether a press lands on the interface.
class DebugUILine : public Component {
public:
    enum class DebugUILineMode { Off, RuntimeAndEditor, EditorOnly };

    bool isCheckPointOverGameObject = false;
    // Content may set these two, though only an editor would draw with them.
    Color color{0, 0, 1};
    DebugUILineMode debugMode = DebugUILineMode::EditorOnly;

private:
    void OnUpdate() override;
};

}  // namespace helvon
