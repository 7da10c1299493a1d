#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Fill.h"
#include "engine/ui/graphics/Graphic.h"

namespace helvon {

// Shows a sprite; without one, a plain rectangle of its colour.
class Image : public Graphic {
public:
    enum class ImageType { Simple, Sliced, Filled = 3 };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Change(sprite_, std::move(sprite)); }
    // Shown in place of the sprite while it is set, as for a pressed button.
    const std::shared_ptr<Sprite>& GetOverrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite) { Change(overrideSprite_, std::move(sprite)); }
    // Content and Lua call it `type`.
    ImageType GetImageType() const { return type_; }
    void SetImageType(ImageType type) { Change(type_, type); }
    // Not for a sliced image.
    bool GetPreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve) { Change(preserveAspect_, preserve); }

    bool GetFillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { Change(fillCenter_, fill); }
    // Larger values make the borders of a sliced image thinner.
    float GetPixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float multiplier) { Change(pixelsPerUnitMultiplier_, std::max(0.01F, multiplier)); }

    // A filled image whose sprite has a border is sliced first, so that a bar keeps its round ends.
    float GetFillAmount() const { return fill_.amount; }
    void SetFillAmount(float amount) { Change(fill_.amount, amount > 0 ? Clamp01(amount) : 0); }
    FillMethod GetFillMethod() const { return fill_.method; }
    void SetFillMethod(FillMethod method) { Change(fill_.method, method); }
    int GetFillOrigin() const { return fill_.origin; }
    void SetFillOrigin(int origin) { Change(fill_.origin, origin); }
    bool GetFillClockwise() const { return fill_.clockwise; }
    void SetFillClockwise(bool clockwise) { Change(fill_.clockwise, clockwise); }

    // The sprite's size; for a sliced image, that of its borders.
    Vector2 PreferredSize() const override;
    Vector2 NativeSize() const override;
    Texture* MainTexture() const override;

protected:
    void OnPopulateMesh(Vertices& vertices) override;

private:
    Rect Place() const;
    float UnitsPerTexel() const;
    void AddSlices(Vertices& vertices, const Sprite& sprite, const Rect& place) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    float pixelsPerUnitMultiplier_ = 1;
    Fill fill_;
};

}  // namespace helvon
