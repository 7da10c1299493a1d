#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace helvon {

// Draws the graphic once more behind itself, moved and in one colour.
class Shadow : public MeshEffect {
public:
    Color GetEffectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { Change(effectColor_, color); }
    Vector2 GetEffectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance) { Change(effectDistance_, distance); }
    bool GetUseGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool use) { Change(useGraphicAlpha_, use); }

    void ModifyMesh(Vertices& vertices) override;

protected:
    // Appends a copy of the last `count` vertices, then moves those and gives them the effect colour. However often
    // it is called, the graphic's own vertices stay the last ones.
    void AddCopyBehind(Vertices& vertices, size_t count, Vector2 offset) const;

private:
    Color effectColor_ = Color::Black().WithAlpha(0.5F);
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace helvon
