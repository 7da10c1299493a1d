#pragma once

// Automatic layout. In the layout step of every frame, the enabled controllers set first all widths and then all
// heights, parents before children, so a wrapped text knows its width by the time it is asked for its height.

#include "engine/scene/Transform.h"

namespace helvon {

// Axis 0 is the width and axis 1 the height.
class LayoutController : public Component {
public:
    virtual void Arrange(int axis) = 0;
    // One that sizes its own object goes before one that places the children.
    virtual bool SizesItself() const { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct Layout {
    // Lays everything out now, for code that must measure the result within the frame.
    static void Rebuild();

    // What the object would like: its LayoutElement's wish, else its group's, else its graphic's, else its size.
    static float PreferredSize(const Transform& place, int axis);
    static void SetSize(Transform& place, int axis, float size);
};

}  // namespace helvon
