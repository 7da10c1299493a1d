/*
 * Orders drawables by comparing tuples, where an earlier element outweighs all later ones.
 */
#include "engine/render/Drawable.h"

#include <cmath>
#include <tuple>

namespace helvon {
namespace {

auto KeyOf(const DrawOrder& order) {
    const bool isOpaque = order.renderQueue <= RenderQueue::kLastOpaque;
    // NaN would break the strict ordering that sorting needs.
    const float distance = std::isnan(order.distance) ? 0 : order.distance;
    // False sorts before true, so opaque comes first.
    return std::tuple(!isOpaque, isOpaque ? 0 : order.sortingOrder, order.renderQueue, isOpaque ? distance : -distance,
                      order.sequence);
}

}  // namespace

bool DrawOrder::operator<(const DrawOrder& other) const {
    return KeyOf(*this) < KeyOf(other);
}

}  // namespace helvon
