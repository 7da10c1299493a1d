#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// Gives a panel, and the effects inside it, a place of their own in the order of drawing.
class DepthControl : public Component {
public:
    virtual void SetUIDepth(int depth);
    // 0 for an object without a canvas.
    int GetUIDepth() const;
    // For every renderer at or below the object, hidden ones too.
    void SetParticleDepth(SceneObject& effect, int depth) const;

    int order = 0;
};

// Applies `order` when it is created, and keeps it up to date.
class UIDepthManager : public DepthControl {
public:
    void SetUIDepth(int depth) override;

private:
    void OnCreate() override { SetUIDepth(order); }
};

// Does nothing until it is asked, and leaves `order` to Lua.
class UIDepthManager2 : public DepthControl {};

}  // namespace helvon
