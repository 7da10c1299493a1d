#pragma once

#include "engine/ui/graphics/Shadow.h"

namespace helvon {

// Draws the graphic behind itself four more times, moved to the corners of the effect distance. That leaves notches
// in a thick outline, so unless `rounded` is switched off, a thick one has its copies in a ring.
class Outline : public Shadow {
public:
    bool GetRounded() const { return rounded_; }
    void SetRounded(bool rounded) { Change(rounded_, rounded); }

    void ModifyMesh(Vertices& vertices) override;

private:
    bool rounded_ = true;
};

}  // namespace helvon
