#pragma once

// The base of all that a canvas draws; an object has at most one. A graphic keeps its mesh, in its own space, and
// builds it again only when it is next needed after a change of its settings or its rectangle. Moving it, tinting it
// and fading its group cost no rebuild. An override of OnEnable or OnDisable calls this one.

#include <memory>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Component.h"

namespace helvon {

class Graphic : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { Change(color_, color); }
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }
    // A second colour that is multiplied in, for a control's feedback. A copy does not keep it.
    Color GetTint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    bool GetRaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool isTarget) { raycastTarget_ = isTarget; }
    // Null for the usual one.
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The size that shows it best; zero when it has no wish. The height may depend on its present width.
    virtual Vector2 PreferredSize() const { return {}; }
    virtual Vector2 NativeSize() const { return PreferredSize(); }
    // Gives the rectangle the native size, if there is one.
    void SetNativeSize();

    // With the effects applied. `density` is the pixels for each of its units, which only text cares about.
    const Vertices& GetMesh(float density = 1);
    void SetVerticesDirty() { isDirty_ = true; }
    // How many meshes have been built since the program began.
    static int64_t RebuildCount();

    // Null for plain colour. It goes with the mesh as last built.
    virtual Texture* MainTexture() const { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Adds triangles to an empty list. This one fills the rectangle with the colour.
    virtual void OnPopulateMesh(Vertices& vertices);
    // Whether the mesh is made for one density, with its corners on whole pixels.
    virtual bool IsPixelExact() const { return false; }
    float Density() const { return density_; }

    template <class T>
    bool Change(T& setting, T value) {
        if (setting == value) return false;
        setting = std::move(value);
        SetVerticesDirty();
        return true;
    }

private:
    friend class CanvasPainter;

    void Rebuild();

    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;

    Vertices mesh_;
    Rect meshRect_;
    Rect meshBounds_;
    float texelsPerUnit_ = 0;
    float density_ = 1;
    bool isDirty_ = true;
    bool isVisible_ = false;  // Whether any vertex is more than wholly clear.
};

}  // namespace helvon
