/*
 * Draws the drawables once for each camera, from the lowest depth up, and once more with a null
 * camera for the overlay. Each view gathers what it sees, sorts it and passes it to the painter.
 */
#include "engine/render/Stage.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace helvon {

const std::vector<Camera*>& Stage::Cameras() {
    // An insertion sort keeps equals in order and, unlike std::stable_sort, allocates nothing.
    const auto isLower = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
    for (auto next = cameras_.begin(); next != cameras_.end(); ++next) {
        // Moves one camera to just behind its equals: with depths 0, 2, 1 the last goes before the
        // 2.
        std::rotate(std::upper_bound(cameras_.begin(), next, *next, isLower), next, next + 1);
    }
    return cameras_;
}

void Stage::Draw(Painter& painter) {
    // Raised before anything is gathered, so listeners can still change what this frame shows.
    willDraw.Raise();
    for (const Camera* camera : Cameras()) DrawView(painter, camera);
    DrawView(painter, nullptr);
}

void Stage::DrawView(Painter& painter, const Camera* camera) {
    items_.clear();
    for (Drawable* drawable : drawables_) {
        if (drawable->IsSeenBy(camera)) items_.push_back({drawable->OrderFor(camera), drawable});
    }
    // This sort may swap equals, so a steady picture needs orders that differ; renderers add their
    // sequence number for that.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
    painter.BeginCamera(camera);
    for (const Item& item : items_) Guard([&] { item.drawable->Draw(painter); });
}

}  // namespace helvon
