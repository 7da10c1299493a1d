#pragma once

#include <vector>

#include "engine/ui/graphics/Graphic.h"

namespace helvon {

// A trail through a list of points, drawn by a canvas: a band from point to point whose width runs from `startWidth`
// at the first point to `endWidth` at the last, with round joints. Points and widths are in the world, or with
// `useWorldSpace` off in the object's own space. The trail takes no pointer.
class LineRenderer : public Graphic {
public:
    LineRenderer() { SetRaycastTarget(false); }

    int PositionCount() const { return static_cast<int>(points_.size()); }
    // New points stand where the last one does, or at the origin.
    void SetPositionCount(int count);
    // Throws for an index outside the list.
    Vector3 GetPosition(int index) const;
    void SetPosition(int index, Vector3 position);

    float StartWidth() const { return startWidth_; }
    void SetStartWidth(float width) { Change(startWidth_, width); }
    float EndWidth() const { return endWidth_; }
    void SetEndWidth(float width) { Change(endWidth_, width); }
    bool UsesWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { Change(useWorldSpace_, world); }

protected:
    void OnPopulateMesh(Vertices& vertices) override;

private:
    std::vector<Vector3> points_;
    float startWidth_ = 0.1F;
    float endWidth_ = 0.1F;
    bool useWorldSpace_ = true;
};

}  // namespace helvon
