#pragma once

#include <array>
#include <memory>

#include "engine/ui/graphics/MeshEffect.h"

namespace helvon {

class Material;

// Shows the image beside it as a disc of five sectors, clockwise from the top. A sector whose switch is off is covered.
class CustomStencil : public MeshEffect {
public:
    // Hands the fields to the material.
    void Submit();
    // Covering all means switching all off.
    void SetAllStencilOn(bool isOn);
    void SetStencilOnByCount(int count);
    void SetGrayMod(bool isOn);

    // The sprite may lie anywhere in an atlas, so the shader needs coordinates of its own.
    void ModifyMesh(Vertices& vertices) override;

    float _stencilRadius = 0.5F;  // A fraction of the image's size.
    bool _grayOn = false;
    std::array<bool, 5> _stencilOnOff{};

private:
    void OnCreate() override { MakeMaterial(); }
    void OnEnable() override;
    void MakeMaterial();

    std::shared_ptr<Material> _material;
};

}  // namespace helvon
