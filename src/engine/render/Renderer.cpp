/*
 * Puts a component on the current world's stage while it is enabled, and answers the two questions
 * that the stage asks for each view: whether a camera sees it, and where it comes in the order.
 * Materials are shared with others until someone asks for this renderer's own. Copies then take
 * the shared ones' places in the same list, so the getters for shared materials return the copies
 * from then on.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

void Renderer::OnEnable() {
    // Taken once and then kept, so switching a renderer off and on does not move it among those
    // that are otherwise equal. Zero can mean "none yet" because the stage's first number is 1.
    if (sequence_ == 0) sequence_ = Stage::Current().NextSequence();
    Stage::Current().Add(*this);
}

void Renderer::OnDisable() {
    Stage::Current().Remove(*this);
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) sharedMaterials.emplace_back();
    sharedMaterials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::GetMaterial() {
    // Called for its effect: once it returns, the front of the shared list is this renderer's own
    // copy, or null if that slot is empty.
    return GetMaterials().empty() ? nullptr : sharedMaterials.front();
}

// A slot that still holds the copy made for it is left alone, so a second call copies nothing.
// Slots {A, null} become {A', null}; if B is then set as the first material, the next call sees
// that it is not A' and makes B'.
const std::vector<std::shared_ptr<Material>>& Renderer::GetMaterials() {
    ownMaterials_.resize(sharedMaterials.size());
    for (size_t i = 0; i < sharedMaterials.size(); ++i) {
        if (!sharedMaterials[i] || sharedMaterials[i] == ownMaterials_[i]) continue;
        sharedMaterials[i] = ownMaterials_[i] = std::make_shared<Material>(*sharedMaterials[i]);
    }
    return sharedMaterials;
}

int Renderer::GetRenderQueue() const {
    const std::shared_ptr<Material> material = GetSharedMaterial();
    return material ? material->renderQueue : RenderQueue::kTransparent;
}

Bounds Renderer::GetBounds() const {
    return {GetTransform().Position(), {}};
}

bool Renderer::IsSeenBy(const Camera* camera) const {
    // The overlay has no camera and never shows a renderer. OrderFor relies on this: it uses the
    // camera unchecked, and the stage calls it only after a yes from here.
    return camera && Layers::InMask(GetObject().Layer(), camera->cullingMask);
}

DrawOrder Renderer::OrderFor(const Camera* camera) const {
    return {GetRenderQueue(), sortingOrder, camera->DistanceTo(GetBounds().center), sequence_};
}

REFLECT(Bounds) {
    type.field("center", &Bounds::center, Content | Lua)
        .field("size", &Bounds::size, Content | Lua)
        .property("min", &Bounds::Min, Lua)
        .property("max", &Bounds::Max, Lua);
}

REFLECT(Renderer, Component) {
    type.field("sortingOrder", &Renderer::sortingOrder, Content | Lua)
        .field("sharedMaterials", &Renderer::sharedMaterials, Content | Lua)
        .property("sharedMaterial", &Renderer::GetSharedMaterial, &Renderer::SetSharedMaterial, Lua)
        .property("material", &Renderer::GetMaterial, &Renderer::SetSharedMaterial, Lua)
        .property("materials", &Renderer::GetMaterials, Lua)
        .property("bounds", &Renderer::GetBounds, Lua);
}

}  // namespace helvon
