#pragma once

#include <cstdint>

#include "engine/render/RenderState.h"

namespace helvon {

class Camera;
class Painter;

// Within a camera the opaque queues come first, each from near to far. Then come the others by sorting order, by
// queue, and from far to near. The sequence settles the rest.
struct DrawOrder {
    int renderQueue = RenderQueue::kTransparent;
    int sortingOrder = 0;
    float distance = 0;
    int64_t sequence = 0;

    bool operator<(const DrawOrder& other) const;
};

// What takes a place in a camera's sorted list: a renderer or a canvas. The camera is null for the overlay.
class Drawable {
public:
    virtual bool IsSeenBy(const Camera* camera) const = 0;
    virtual DrawOrder OrderFor(const Camera* camera) const = 0;
    // Must not enable, disable or destroy anything.
    virtual void Draw(Painter& painter) = 0;

protected:
    ~Drawable() = default;
};

}  // namespace helvon
