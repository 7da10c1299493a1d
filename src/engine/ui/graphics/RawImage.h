#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace helvon {

// Shows a texture, or the part of it that a rectangle of texture coordinates gives.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { Change(texture_, std::move(texture)); }
    Rect GetUvRect() const { return uvRect_; }
    void SetUvRect(Rect rect) { Change(uvRect_, rect); }

    Vector2 NativeSize() const override { return texture_ ? texture_->Size() * uvRect_.Size() : Vector2{}; }
    Texture* MainTexture() const override { return texture_.get(); }

protected:
    void OnPopulateMesh(Vertices& vertices) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace helvon
