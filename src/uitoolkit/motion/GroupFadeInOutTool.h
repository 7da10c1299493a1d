#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace helvon {

class Graphic;

// Cross-fades two groups of graphics without end. All of these share one cycle, so every pair changes in step.
class GroupFadeInOutTool : public Component {
public:
    static void UpdateTime();
    // Stopping leaves both groups opaque.
    void FadeInOut(bool isStart);

    std::vector<Ref<Graphic>> Group1;
    std::vector<Ref<Graphic>> Group2;
    bool playAutomatically = true;

private:
    void OnStart() override;
    void OnUpdate() override;

    bool isFading_ = false;
};

}  // namespace helvon
