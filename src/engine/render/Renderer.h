#pragma once

#include <memory>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace helvon {

// The base of all that draws in the world: meshes, particles, sprites, lines. Every camera whose mask has the
// object's layer calls Draw, in one order with the canvases. An override of OnEnable or OnDisable calls this one.
class Renderer : public Component, public Drawable {
public:
    // The first material; null when there is none.
    std::shared_ptr<Material> GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // These first replace the materials with copies, once, so that a change shows on this renderer alone.
    std::shared_ptr<Material> GetMaterial();
    const std::vector<std::shared_ptr<Material>>& GetMaterials();

    // That of the first material.
    int GetRenderQueue() const;
    // In the world. Its centre gives the distance for sorting.
    virtual Bounds GetBounds() const;

    bool IsSeenBy(const Camera* camera) const override;
    DrawOrder OrderFor(const Camera* camera) const override;

    int sortingOrder = 0;
    std::vector<std::shared_ptr<Material>> sharedMaterials;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Material>> ownMaterials_;
    int64_t sequence_ = 0;
};

}  // namespace helvon
