#pragma once

#include "engine/scene/SceneObject.h"

namespace helvon {

// Puts the shared "tap anywhere to close" template below its frame, at most 620 units down.
class ClickScreenCloseTool : public Component {
public:
    static constexpr float kGap = 100;
    static constexpr float kDeepest = 620;

    Ref<SceneObject> frame;

private:
    REFLECTED(ClickScreenCloseTool);

    void OnCreate() override;
};

}  // namespace helvon
