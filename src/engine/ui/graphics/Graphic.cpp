/*
 * Builds a graphic's mesh on demand and keeps it until a setting or its rectangle changes, or the
 * density for pixel-exact graphics. GetMesh decides whether to rebuild; Rebuild lets the subclass
 * fill the list, passes it through the enabled mesh effects and then derives bounds, texel scale
 * and visibility from the result. Enabling and disabling enter and withdraw the graphic in the
 * table of Canvases.
 */
#include "engine/ui/graphics/Graphic.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Canvases.h"
#include "engine/ui/graphics/MeshEffect.h"

namespace helvon {
namespace {

int64_t rebuildCount = 0;

float DoubleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// Judged by the first triangle, which of a sliced image is a corner.
float TexelsPerUnit(const Vertices& mesh, const Texture* texture) {
    if (mesh.size() < 3 || !texture) return 0;
    const float units = DoubleArea(mesh[0].position.XY(), mesh[1].position.XY(), mesh[2].position.XY());
    // Both are doubled areas, so the doubling cancels, and the root turns a ratio of areas into
    // one of lengths. A quad of 100 by 100 units that shows 200 by 200 texels gives 2.
    const float texels = DoubleArea(mesh[0].uv, mesh[1].uv, mesh[2].uv) * texture->Size().x * texture->Size().y;
    return units > 0 ? std::sqrt(texels / units) : 0;
}

}  // namespace

void Graphic::OnEnable() {
    Canvases::Enter(&CanvasParts::graphic, *this);
}

void Graphic::OnDisable() {
    Canvases::Leave(&CanvasParts::graphic, *this);
}

void Graphic::SetNativeSize() {
    const Vector2 size = NativeSize();
    if (size != Vector2{}) GetTransform().SetSize(size);
}

int64_t Graphic::RebuildCount() {
    return rebuildCount;
}

const Vertices& Graphic::GetMesh(float density) {
    const Rect& rect = GetTransform().GetRect();
    if (isDirty_ || rect != meshRect_ || (density != density_ && IsPixelExact())) {
        // These are set before the build: OnPopulateMesh can then read the new density, and a
        // change made during the build leaves the graphic dirty for the next call.
        isDirty_ = false;
        meshRect_ = rect;
        density_ = density;
        Rebuild();
    }
    return mesh_;
}

void Graphic::Rebuild() {
    ++rebuildCount;
    mesh_.clear();
    const auto build = [this] {
        OnPopulateMesh(mesh_);
        // Effects run in component order, each on what the ones before it left.
        for (const std::unique_ptr<Component>& component : GetObject().Components()) {
            auto* effect = dynamic_cast<MeshEffect*>(component.get());
            if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(mesh_);
        }
    };
    // A failed build leaves an empty mesh, not half of one. The dirty flag is already down, so it
    // is not tried again until something changes.
    if (!Guard(build, [this] { return Path(); })) mesh_.clear();
    meshBounds_ = BoundsOf(mesh_);
    texelsPerUnit_ = TexelsPerUnit(mesh_, MainTexture());
    isVisible_ = std::any_of(mesh_.begin(), mesh_.end(), [](const Vertex& vertex) { return vertex.color.a > 0; });
}

void Graphic::OnPopulateMesh(Vertices& vertices) {
    AddQuad(vertices, GetTransform().GetRect(), {0, 0, 1, 1}, Color32::From(color_));
}

REFLECT(Graphic, Component) {
    type.property("color", &Graphic::GetColor, &Graphic::SetColor, Content | Lua)
        .property("raycastTarget", &Graphic::GetRaycastTarget, &Graphic::SetRaycastTarget, Content | Lua)
        .property("material", &Graphic::GetMaterial, &Graphic::SetMaterial, Content | Lua)
        .property(
            "preferredWidth", [](Graphic& self) { return self.PreferredSize().x; }, Lua)
        .property(
            "preferredHeight", [](Graphic& self) { return self.PreferredSize().y; }, Lua)
        .method("SetNativeSize", &Graphic::SetNativeSize, Content | Lua)
        .method("SetVerticesDirty", &Graphic::SetVerticesDirty, Lua);
}

}  // namespace helvon
