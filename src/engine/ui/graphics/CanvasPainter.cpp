/*
 * Paints one canvas by walking its hierarchy from the top down. Visit hands alpha, clip and mask
 * depth to the children in an Inherited passed by value, so what one branch changes does not reach
 * its siblings. PaintGraphic draws the visible mesh, while PaintStencil marks a mask's shape
 * before its children and takes it back after them. Both ask for meshes at density_, the pixels to
 * a unit of the root.
 */
#include "engine/ui/graphics/CanvasPainter.h"

#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Canvases.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"

namespace helvon {
namespace {

// Up to here, plain filtering leaves out no texel.
constexpr float kMostTexelsPerPixel = 2.05F;

Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    // Rectangles that do not meet give size 0, not a negative one: for 0 to 10 and 20 to 30 the
    // width is max(0, 10 - 20).
    return {min.x, min.y, std::max(0.0F, std::min(a.Max().x, b.Max().x) - min.x),
            std::max(0.0F, std::min(a.Max().y, b.Max().y) - min.y)};
}

}  // namespace

CanvasPainter::CanvasPainter(Painter& painter, Canvas& canvas)
    : painter_(painter),
      canvases_(Canvases::Current()),
      canvas_(canvas),
      rootToWorld_(canvas.Root().GetTransform().LocalToWorld()),
      facesScreen_(canvas.Root().renderMode != RenderMode::WorldSpace),
      density_(canvas.ScaleFactor() * (facesScreen_ ? painter.PixelScale() : 1)) {}

void CanvasPainter::Paint() {
    const Ref<Transform> parent = canvas_.GetTransform().Parent();
    // Starts with the groups above the canvas only; Visit applies the one on the canvas itself,
    // which would otherwise count twice.
    Visit(canvas_.GetTransform(), {.alpha = parent ? CanvasGroup::EffectOn(*parent).alpha : 1});
}

void CanvasPainter::Visit(const Transform& transform, Inherited inherited) {
    if (!transform.GetObject().IsActiveSelf()) return;
    const CanvasParts parts = canvases_.PartsOf(transform);
    // A canvas that overrides the sorting is drawn in its own turn, and a disabled one hides its
    // whole branch.
    if (parts.canvas && parts.canvas != &canvas_ && (parts.canvas->overrideSorting || !parts.canvas->IsEnabled()))
        return;
    if (parts.group)
        inherited.alpha = Clamp01(parts.group->alpha) * (parts.group->ignoreParentGroups ? 1 : inherited.alpha);
    // A mask with showMaskGraphic off still shapes its children through the stencil below.
    if (parts.graphic && (!parts.mask || parts.mask->showMaskGraphic)) PaintGraphic(*parts.graphic, inherited);
    if (transform.ChildCount() == 0) return;

    if (parts.clip) {
        const Rect own = OnScreen(transform.LocalToWorld(), transform.GetRect());
        // Set after the object's own graphic is painted, so a clip cuts its children and not
        // itself. Nested clips only narrow.
        inherited.clip = inherited.clip ? Intersection(*inherited.clip, own) : own;
    }
    const bool masks = parts.mask && parts.graphic;
    // Raises the stencil from the present depth, and only where the masks above have let it
    // through. Within two nested masks the value is 2 where both cover, and the children are drawn
    // just there.
    if (masks) PaintStencil(*parts.graphic, inherited, inherited.maskDepth++, StencilOp::Increment);
    VisitChildren(transform, inherited);
    // The depth is now one higher, so this lowers exactly what was raised and leaves the stencil
    // as the next sibling expects it.
    if (masks) PaintStencil(*parts.graphic, inherited, inherited.maskDepth, StencilOp::Decrement);
}

void CanvasPainter::VisitChildren(const Transform& transform, const Inherited& inherited) {
    // Later children are painted over earlier ones.
    for (int i = 0; i < transform.ChildCount(); ++i) Visit(transform.GetChild(i), inherited);
}

void CanvasPainter::PaintGraphic(Graphic& graphic, const Inherited& inherited) {
    const Color32 tint = Color32::From(graphic.tint_.WithAlpha(graphic.tint_.a * inherited.alpha));
    // A fully faded graphic is left out before its mesh is even asked for.
    if (tint.a == 0) return;
    const Vertices& mesh = graphic.GetMesh(density_);
    if (!graphic.isVisible_ && !graphic.material_) return;
    Matrix4 toWorld = graphic.GetTransform().LocalToWorld();
    // Skips what lies wholly outside; the clip in the brush cuts the rest.
    if (inherited.clip && !inherited.clip->Overlaps(OnScreen(toWorld, graphic.meshBounds_))) return;

    const bool isPixelExact = graphic.IsPixelExact();
    if (isPixelExact && facesScreen_) SnapToPixel(toWorld);
    // The lengths of the x axes give the graphic's scale relative to the root, whose own scale
    // density_ already covers.
    const float squaredScale = toWorld.Column(0).SqrMagnitude() / rootToWorld_.Column(0).SqrMagnitude();
    // With 4 texels to a unit, density 2 and scale 0.5, this is 4 / (2 * 0.5) = 4, enough to call
    // for mipmaps.
    const float texelsPerPixel = graphic.texelsPerUnit_ / (density_ * std::sqrt(squaredScale));

    Brush brush{graphic.material_.get(), graphic.MainTexture(), inherited.clip};
    // In world space the size on screen is not known here, so all but pixel-exact graphics use
    // them.
    brush.usesMipmaps = !isPixelExact && (!facesScreen_ || texelsPerPixel > kMostTexelsPerPixel);
    if (inherited.maskDepth > 0) brush.stencil = {Comparison::Equal, StencilOp::Keep, inherited.maskDepth};
    painter_.Draw(mesh, toWorld, brush, tint);
}

void CanvasPainter::PaintStencil(Graphic& graphic, const Inherited& inherited, int from, StencilOp change) {
    const Vertices& mesh = graphic.GetMesh(density_);
    // The depth is kept in 8 bits, which holds values up to 255.
    const Stencil stencil{Comparison::Equal, change, static_cast<uint8_t>(from)};
    painter_.Draw(mesh, graphic.GetTransform().LocalToWorld(),
                  {.texture = graphic.MainTexture(),
                   .clip = inherited.clip,
                   .stencil = stencil,
                   .isStencilOnly = true,
                   .usesMipmaps = false});
}

Rect CanvasPainter::OnScreen(const Matrix4& toWorld, const Rect& local) const {
    Vector2 min = Vector2::One() * std::numeric_limits<float>::max();
    Vector2 max = -min;
    // All four corners are needed, as a rotated rectangle may have its extremes at any of them.
    // The result is the upright box around it.
    for (const Vector2 corner : {Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        const Vector2 point =
            painter_.WorldToScreen(toWorld.MultiplyPoint(Vector3::From(local.Min() + local.Size() * corner)));
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return Rect::FromCorners(min, max);
}

void CanvasPainter::SnapToPixel(Matrix4& toWorld) const {
    // A little off the half, on which layouts often land and rounding errors would make the text tremble.
    constexpr float kRounding = 0.45F;
    const Vector2 pixel = painter_.WorldToScreen(toWorld.Column(3)) * painter_.PixelScale();
    // A position of 10.5 goes to 10, and so do values just beside it; 10.6 goes to 11.
    const Vector2 shift = Vector2{std::floor(pixel.x + kRounding), std::floor(pixel.y + kRounding)} - pixel;
    // The shift is in pixels: divided by density_ it is in units of the root, whose matrix then
    // turns it into a world offset.
    const Vector3 offset = rootToWorld_.MultiplyVector(Vector3::From(shift / density_));
    // Elements 12 to 14 hold the translation, so rotation and scale stay untouched.
    for (int axis = 0; axis < 3; ++axis) toWorld.m[12 + axis] += offset[axis];
}

}  // namespace helvon
