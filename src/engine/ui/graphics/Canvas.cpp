/*
 * Places a canvas on the screen or before a camera, and tells for which camera and in what order
 * it is drawn. Mode, camera and scaler are read from the root, so a nested canvas follows the
 * topmost one. Fit combines EventCamera and ScaleFactor into the size, scale and position of the
 * Transform. IsSeenBy and OrderFor take a null camera for the overlay, and Draw leaves the
 * graphics to a CanvasPainter.
 */
#include "engine/ui/graphics/Canvas.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/graphics/CanvasPainter.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/ui/graphics/Canvases.h"

namespace helvon {
namespace {

Rect ScreenAreaOf(const Canvas& root) {
    const Ref<Camera> camera = root.EventCamera();
    return camera ? camera->PixelRect() : Rect::FromCorners({}, Screen::Size());
}

}  // namespace

Ref<Canvas> Canvas::RootOf(const SceneNode& node) {
    Ref<Canvas> root;
    for (const Transform* above = &node.GetTransform(); above; above = above->Parent().Get()) {
        // Goes on to the top, so the last canvas found wins, not the nearest.
        if (const Ref<Canvas> canvas = above->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Canvas& Canvas::Root() const {
    // The search starts at the canvas's own object, so there is one to dereference.
    return *RootOf(*this);
}

void Canvas::OnCreate() {
    // Registered until it is destroyed, not just while enabled, because a disabled canvas still
    // has to hide what is below it.
    Canvases::Current().Add(*this);
}

void Canvas::OnEnable() {
    // A panel is often made first and given its parent afterwards. Fitting it now would wipe out its layout.
    const Transform& transform = GetTransform();
    const bool hasLayout = transform.SizeDelta() != Vector2{} || transform.AnchorMin() != transform.AnchorMax();
    // A scaler calls for fitting whatever the layout; Fit itself passes over a canvas that is not
    // a root.
    if (!hasLayout || GetComponent<CanvasScaler>()) Fit();
}

void Canvas::OnDestroy() {
    Canvases::Current().Remove(*this);
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    // Without a worldCamera, ScreenSpaceCamera gives an empty result and so acts as an overlay,
    // while WorldSpace falls back on the main camera.
    return root.worldCamera || root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera : Camera::Main();
}

float Canvas::ScaleFactor() const {
    constexpr float kSmallest = 0.01F;
    const Canvas& root = Root();
    const Ref<CanvasScaler> scaler = root.GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled()) return 1;
    const float factor =
        root.renderMode == RenderMode::WorldSpace ? scaler->scaleFactor : scaler->FactorFor(ScreenAreaOf(root).Size());
    // Fit and the painter divide by this, so it must be above zero: 0 becomes 0.01, and an
    // infinite or undefined factor becomes 1.
    return std::isfinite(factor) ? std::max(kSmallest, factor) : 1;
}

void Canvas::Fit() {
    if (renderMode == RenderMode::WorldSpace || !GetObject().IsActiveInHierarchy() || !IsRoot()) return;
    const Rect area = ScreenAreaOf(*this);
    const Ref<Camera> camera = EventCamera();
    const float factor = ScaleFactor();
    Transform& transform = GetTransform();

    // Makes the canvas fill the view's height at planeDistance. With a half height of 50, an area
    // 1000 pixels high and factor 2, the scale is 0.2; the canvas is 500 units high and so covers
    // 100, twice the half height.
    const float scale = camera ? factor * 2 * camera->HalfHeightAt(planeDistance) / area.height : factor;
    const Vector3 above = transform.Parent() ? transform.Parent()->LossyScale() : Vector3::One();
    // A parent scale of zero on some axis cannot be divided out below.
    if (above.x * above.y * above.z == 0) return;
    // The position set below is that of the centre, so the pivot must be there.
    transform.SetPivot({0.5F, 0.5F});
    transform.SetSize(area.Size() / factor);
    // Dividing by the parents' scale leaves the canvas with the wanted scale in the world.
    transform.SetLocalScale({scale / above.x, scale / above.y, scale / above.z});
    // Following a camera that it carries itself, it would run away.
    if (camera && camera->GetTransform().IsChildOf(transform)) return;
    transform.SetRotation(camera ? camera->GetTransform().Rotation() : Quaternion{});
    transform.SetPosition(camera ? camera->ViewportToWorldPoint({0.5F, 0.5F, planeDistance})
                                 : Vector3::From(area.Center()));
}

bool Canvas::IsShown() const {
    // A canvas that does not sort itself is painted by the one above it and must not be drawn a
    // second time.
    if (!IsActiveAndEnabled() || !SortsItself()) return false;
    const Canvases& canvases = Canvases::Current();
    for (const Transform* above = GetTransform().Parent().Get(); above; above = above->Parent().Get()) {
        const Canvas* canvas = canvases.PartsOf(*above).canvas;
        if (canvas && !canvas->IsEnabled()) return false;
    }
    return true;
}

bool Canvas::IsSeenBy(const Camera* camera) const {
    if (!IsShown()) return false;
    const Canvas& root = Root();
    // For an overlay both sides are null, so it shows only in the pass without a camera.
    if (root.renderMode != RenderMode::WorldSpace) return EventCamera().Get() == camera;
    return camera && Layers::InMask(root.GetObject().Layer(), camera->cullingMask);
}

DrawOrder Canvas::OrderFor(const Camera* camera) const {
    // The distance is that of the root, so canvases of one hierarchy tie on it and are told apart
    // by sortingOrder and sequence_.
    return {RenderQueue::kTransparent, sortingOrder, camera ? camera->DistanceTo(Root().GetTransform().Position()) : 0,
            sequence_};
}

void Canvas::Draw(Painter& painter) {
    CanvasPainter(painter, *this).Paint();
}

REFLECT(RenderMode) {
    // The names stand in the order of the enumerators; a new mode belongs at the same place in
    // both.
    type.values({"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}).exported();
}

REFLECT(Canvas, Component) {
    type.field("renderMode", &Canvas::renderMode, Content | Lua)
        .field("worldCamera", &Canvas::worldCamera, Content | Lua)
        .field("planeDistance", &Canvas::planeDistance, Content | Lua)
        .field("sortingOrder", &Canvas::sortingOrder, Content | Lua)
        .field("overrideSorting", &Canvas::overrideSorting, Content | Lua)
        .property("isRootCanvas", &Canvas::IsRoot, Lua)
        .property(
            "rootCanvas", [](Canvas& self) { return Canvas::RootOf(self); }, Lua)
        .property("scaleFactor", &Canvas::ScaleFactor, Lua);
}

}  // namespace helvon
