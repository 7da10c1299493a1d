#pragma once

#include <span>

#include "engine/ui/graphics/Shadow.h"

namespace helvon {

// An outline of copies in fixed directions, which the shader "Text Effects/Fancy Text" leaves plain.
class DirectedOutline : public Shadow {
protected:
    void AddCopies(Vertices& vertices, std::span<const Vector2> directions) const;
};

// Eight copies.
class BetterOutline : public DirectedOutline {
public:
    void ModifyMesh(Vertices& vertices) override;
};

// Four copies, along the axes.
class BetterOutline2 : public DirectedOutline {
public:
    void ModifyMesh(Vertices& vertices) override;
};

// A base with a shadow's settings that adds nothing itself.
class ModifiedShadow : public Shadow {
public:
    void ModifyMesh(Vertices& vertices) final { ModifyVertices(vertices); }
    virtual void ModifyVertices(Vertices& /*vertices*/) {}
};

// Rings of copies; each ring has more than the one inside it.
class CircleOutline : public ModifiedShadow {
public:
    int GetCircleCount() const { return circleCount_; }
    void SetCircleCount(int count) { Change(circleCount_, std::max(count, 1)); }
    int GetFirstSample() const { return firstSample_; }
    void SetFirstSample(int count) { Change(firstSample_, std::max(count, 2)); }
    int GetSampleIncrement() const { return sampleIncrement_; }
    void SetSampleIncrement(int count) { Change(sampleIncrement_, std::max(count, 1)); }

    void ModifyVertices(Vertices& vertices) override;

private:
    int circleCount_ = 2;
    int firstSample_ = 4;
    int sampleIncrement_ = 2;
};

}  // namespace helvon
