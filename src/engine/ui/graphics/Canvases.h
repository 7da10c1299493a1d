#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace helvon {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
class RectMask2D;

// What an object has for drawing: its canvas from OnCreate on, the others while they are enabled.
struct CanvasParts {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    RectMask2D* clip = nullptr;
};

// Keeps the world's canvases fitted and in order, and spares the walks over them a search of each object's components.
class Canvases : public Service {
public:
    static Canvases& Current() { return World::Current().Get<Canvases>(); }

    Canvases();

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // Fits the canvases and gives them in the order of their hierarchies, the oldest hierarchy first.
    const std::vector<Canvas*>& Arrange();

    CanvasParts PartsOf(const SceneNode& node) const {
        const size_t slot = node.GetObject().Id().slot;
        return slot < parts_.size() ? parts_[slot] : CanvasParts{};
    }

    template <class T>
    static void Enter(T* CanvasParts::* role, T& component) {
        Current().EditPartsOf(component).*role = &component;
    }
    template <class T>
    static void Leave(T* CanvasParts::* role, T& component) {
        T*& held = Current().EditPartsOf(component).*role;
        if (held == &component) held = nullptr;
    }

    void OnPhase(Phase phase) override;

private:
    CanvasParts& EditPartsOf(const SceneNode& node);
    void FitAll();

    std::vector<CanvasParts> parts_;  // By the slot of the object's id.
    std::vector<Canvas*> canvases_;
    Subscription willDraw_;
    Subscription screenChanged_;
};

}  // namespace helvon
