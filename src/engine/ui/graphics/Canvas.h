#pragma once

// A canvas draws the graphics below it, each parent before its children. The topmost canvas of a hierarchy, its root,
// decides where they appear:
//     ScreenSpaceOverlay   over all cameras; the world positions of its objects are screen pixels
//     ScreenSpaceCamera    filling its camera's view, `planeDistance` before it; without a camera, as an overlay
//     WorldSpace           wherever its Transform puts it, for every camera that sees its layer
// In the first two modes the canvas sets its own Transform; one that carries its camera sets only its size and scale.
// A canvas below another is a part of that one unless it overrides the sorting; then it has a place of its own in the
// order, and the masks and clips above do not reach it.
// A disabled canvas hides all that is below it.

#include "engine/render/Drawable.h"
#include "engine/scene/Component.h"

namespace helvon {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component, public Drawable {
public:
    // The root canvas at or above the object; empty when there is none.
    static Ref<Canvas> RootOf(const SceneNode& node);

    Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }
    // Whether it has a place of its own in the order of drawing.
    bool SortsItself() const { return overrideSorting || IsRoot(); }
    // The camera through which screen points reach it; empty for an overlay.
    Ref<Camera> EventCamera() const;
    // Screen pixels for each unit of the root.
    float ScaleFactor() const;
    // Gives a root the size and place that screen, scaler and camera call for. Each frame does this too.
    void Fit();

    bool IsSeenBy(const Camera* camera) const override;
    DrawOrder OrderFor(const Camera* camera) const override;
    void Draw(Painter& painter) override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    int sortingOrder = 0;
    bool overrideSorting = false;

private:
    friend class Canvases;

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    // Whether it is enabled, like every canvas above it, and sorts itself.
    bool IsShown() const;

    int64_t birth_ = 0;
    int64_t sequence_ = 0;
};

}  // namespace helvon
