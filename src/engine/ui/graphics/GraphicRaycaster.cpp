/*
 * Finds the frontmost graphic under a screen point. TopmostAt asks the overlay canvases first and
 * then the cameras from last to first, stopping at the first hit. For each canvas a Probe walks
 * the hierarchy in the reverse of drawing order and passes over whatever is inactive, clipped,
 * masked, grouped out or refused by a filter.
 */
#include "engine/ui/graphics/GraphicRaycaster.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/Canvases.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/HitFilter.h"
#include "engine/ui/graphics/ScreenPoints.h"

namespace helvon {
namespace {

bool TakesNoHits(const Canvas& canvas) {
    // A canvas without a raycaster still takes hits; only a disabled one beside it refuses them.
    const Ref<GraphicRaycaster> raycaster = canvas.GetComponent<GraphicRaycaster>();
    return !canvas.IsEnabled() || (raycaster && !raycaster->IsEnabled());
}

// One walk over a canvas, from the front to the back.
struct Probe {
    const Canvas& canvas;
    Vector2 point;
    Ref<Camera> camera;
    const Canvases& canvases = Canvases::Current();

    Graphic* Search(const Transform& transform) const {
        if (!transform.GetObject().IsActiveSelf()) return nullptr;
        const CanvasParts parts = canvases.PartsOf(transform);
        // This drops the whole subtree. A nested canvas with its own sorting is passed over
        // because its place in front or behind is not given by this hierarchy; TopmostSeenBy
        // weighs canvases by their draw order.
        if (parts.canvas && (TakesNoHits(*parts.canvas) || (parts.canvas != &canvas && parts.canvas->overrideSorting)))
            return nullptr;
        // A mask counts only together with a graphic on its object, and it is tested by its
        // rectangle, not its shape.
        if ((parts.clip || (parts.mask && parts.graphic)) && !RectContainsScreenPoint(transform, point, camera))
            return nullptr;
        // Later siblings and children are drawn over what comes before them, so they are asked
        // first and the object's own graphic last.
        for (int i = transform.ChildCount() - 1; i >= 0; --i) {
            if (Graphic* hit = Search(transform.GetChild(i))) return hit;
        }
        return parts.graphic && Hits(*parts.graphic) ? parts.graphic : nullptr;
    }

    bool Hits(const Graphic& graphic) const {
        return graphic.GetRaycastTarget() && RectContainsScreenPoint(graphic.GetTransform(), point, camera) &&
               CanvasGroup::EffectOn(graphic).blocksRaycasts && PassesFilters(graphic.GetTransform());
    }

    bool PassesFilters(const Transform& transform) const {
        for (const std::unique_ptr<Component>& component : transform.GetObject().Components()) {
            auto* filter = dynamic_cast<HitFilter*>(component.get());
            if (!filter || !component->IsActiveAndEnabled()) continue;
            // Starts as true, so a filter that fails to give an answer does not block the hit.
            bool isValid = true;
            Guard([&] { isValid = filter->IsRaycastLocationValid(point, camera); }, [&] { return transform.Path(); });
            if (!isValid) return false;
        }
        // Climbs from the graphic to the canvas, so a filter on an ancestor can refuse as well.
        // The canvas test comes first and ends the climb before a missing parent is reached.
        return &transform == &canvas.GetTransform() || PassesFilters(*transform.Parent());
    }
};

// Among the canvases that the camera draws; null stands for the overlay.
Graphic* TopmostSeenBy(Camera* camera, const std::vector<Canvas*>& canvases, Vector2 point) {
    if (camera && !camera->PixelRect().Contains(point)) return nullptr;
    Graphic* topmost = nullptr;
    DrawOrder topmostOrder;
    for (const Canvas* canvas : canvases) {
        if (!canvas->IsSeenBy(camera)) continue;
        const DrawOrder order = canvas->OrderFor(camera);
        // Only a canvas that was hit raises the bar. On equal order the search goes on, so the
        // later canvas in the arranged list wins.
        if (topmost && order < topmostOrder) continue;
        if (Graphic* hit = Probe{*canvas, point, camera}.Search(canvas->GetTransform())) {
            topmost = hit;
            topmostOrder = order;
        }
    }
    return topmost;
}

}  // namespace

Ref<Graphic> GraphicRaycaster::TopmostAt(Vector2 screenPoint) {
    const std::vector<Canvas*>& canvases = Canvases::Current().Arrange();
    Graphic* hit = TopmostSeenBy(nullptr, canvases, screenPoint);
    const std::vector<Camera*>& cameras = Stage::Current().Cameras();
    // Counting down from the size keeps the unsigned index from wrapping below zero.
    for (size_t i = cameras.size(); i > 0 && !hit; --i) hit = TopmostSeenBy(cameras[i - 1], canvases, screenPoint);
    return hit;
}

REFLECT(GraphicRaycaster, Component) {
    type.method("TopmostAt", &GraphicRaycaster::TopmostAt, Lua);
}

}  // namespace helvon
