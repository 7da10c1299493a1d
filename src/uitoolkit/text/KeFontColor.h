#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "uitoolkit/text/TextStyles.h"

namespace helvon {

class GradientColor;
class Outline;
class Shadow;
class Text;

// Gives the text beside it one of the built-in styles. It replaces whatever shadows, outlines and gradient the object
// had with its own, which act in this order: gradient, inner outline, outer outline, shadow.
class KeFontColor : public Component {
public:
    // A number that is no style leaves the plain text in its present colour.
    void SetType(KeFontColorType style);
    // Lua gives the style as a number; one that is no style leaves the plain text in its present colour, as above.
    void SetTypeOnLua(int i) { SetType(static_cast<KeFontColorType>(i)); }
    Task SetTypeOnEditor(KeFontColorType style);

    // Each switches its look on. Before the component is created, they do nothing.
    void SetTextColor(Color color) const;
    void SetOutlineInsideColor(Color color, float width) const;
    void SetOutlineOutsideColor(Color color, float width) const;
    void SetShadowColor(Color color, Vector2 distance) const;
    void SetFaintShadow(Color color) const;
    void SetTBGradientColor(Color top, Color bottom) const;
    void SetLRGradientColor(Color left, Color right) const;

    KeFontColorType type = KeFontColorType::None;

private:
    void OnCreate() override;
    void OnEnable() override { SetType(type); }

    void SwitchEffectsOff() const;

    Ref<Text> m_Text;
    Ref<GradientColor> m_GradientColor;
    Ref<Outline> m_OutlineInside;
    Ref<Outline> m_OutlineOutside;
    Ref<Shadow> m_Shadow;
};

}  // namespace helvon
