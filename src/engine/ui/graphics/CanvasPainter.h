#pragma once

#include "engine/render/Painter.h"

namespace helvon {

class Canvas;
class Canvases;
class Graphic;
class Transform;

// One walk over what a canvas shows, from the back to the front.
class CanvasPainter {
public:
    CanvasPainter(Painter& painter, Canvas& canvas);

    void Paint();

private:
    // What an object takes over from those above it.
    struct Inherited {
        float alpha = 1;
        std::optional<Rect> clip;
        uint8_t maskDepth = 0;
    };

    void Visit(const Transform& transform, Inherited inherited);
    void VisitChildren(const Transform& transform, const Inherited& inherited);
    void PaintGraphic(Graphic& graphic, const Inherited& inherited);
    // Raises or lowers the stencil, where it holds `from`, under the graphic's shape.
    void PaintStencil(Graphic& graphic, const Inherited& inherited, int from, StencilOp change);
    Rect OnScreen(const Matrix4& toWorld, const Rect& local) const;
    void SnapToPixel(Matrix4& toWorld) const;

    Painter& painter_;
    const Canvases& canvases_;
    Canvas& canvas_;
    const Matrix4 rootToWorld_;
    const bool facesScreen_;
    const float density_;  // Pixels for each unit of the root.
};

}  // namespace helvon
