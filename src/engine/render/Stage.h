#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Drawable.h"
#include "engine/scene/World.h"

namespace helvon {

// The enabled cameras and what they may see. It draws only when it is asked to, which the window does.
class Stage : public Service {
public:
    static Stage& Current() { return World::Current().Get<Stage>(); }

    void Add(Camera& camera) { cameras_.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras_, &camera); }
    void Add(Drawable& drawable) { drawables_.push_back(&drawable); }
    void Remove(Drawable& drawable) { std::erase(drawables_, &drawable); }
    // Each is larger than the one before.
    int64_t NextSequence() { return ++sequence_; }

    // In the order in which they draw.
    const std::vector<Camera*>& Cameras();

    // Each camera in turn, and then the overlay.
    void Draw(Painter& painter);

    Event<> willDraw;

private:
    struct Item {
        DrawOrder order;
        Drawable* drawable;
    };

    void DrawView(Painter& painter, const Camera* camera);

    std::vector<Camera*> cameras_;
    std::vector<Drawable*> drawables_;
    std::vector<Item> items_;
    int64_t sequence_ = 0;
};

}  // namespace helvon
