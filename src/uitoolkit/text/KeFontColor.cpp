/*
 * Builds a fixed set of effects on the object once and then styles the text by switching them on
 * and off. OnCreate adds them all disabled, SetType looks a style up in the table and calls the
 * setter for each part it has, and the setters go through SwitchOn. The setters do not change the
 * stored type, so colours set directly last only until the next SetType, which OnEnable also
 * calls.
 */
#include "uitoolkit/text/KeFontColor.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/Text.h"
#include "script/StepFunction.h"
#include "uitoolkit/effects/ColorEffects.h"

namespace helvon {
namespace {

// Serves the outlines as well, since an Outline is a Shadow. The reference is empty until OnCreate
// has run.
void SwitchOn(Ref<Shadow> effect, Color color, Vector2 distance) {
    if (!effect) return;
    effect->SetEffectColor(color);
    effect->SetEffectDistance(distance);
    effect->SetEnabled(true);
}

// The member pointers choose the pair of colours to set: top and bottom, or left and right. The
// other pair keeps what it had, which is white after OnCreate.
void SwitchOn(Ref<GradientColor> gradient, Color Gradient::* first, Color from, Color Gradient::* second, Color to) {
    if (!gradient) return;
    (*gradient).*first = from;
    (*gradient).*second = to;
    gradient->SetEnabled(true);
    gradient->Refresh();
}

Color Rgb(float red, float green, float blue) {
    // Scales bytes to the range 0 to 1, so 51 becomes 0.2. The alpha comes out as 1.
    return Color{red, green, blue, 255} / 255;
}

}  // namespace

void KeFontColor::OnCreate() {
    // This loop takes the outlines too. Removal is immediate, so that the old effects are gone
    // before the new ones are added. It also lets OnCreate run a second time, as SetTypeOnEditor
    // makes it do: the set from the first run is removed here.
    for (const Ref<Shadow> effect : GetComponents<Shadow>()) DestroyImmediate(effect);
    for (const Ref<GradientColor> effect : GetComponents<GradientColor>()) DestroyImmediate(effect);

    SceneObject& object = GetObject();
    m_Text = object.GetOrAddComponent<Text>();
    // The effects act in the order in which they are added, so these four lines must keep theirs.
    m_GradientColor = object.AddComponent<GradientColor>();
    m_OutlineInside = object.AddComponent<Outline>();
    m_OutlineOutside = object.AddComponent<Outline>();
    m_Shadow = object.AddComponent<Shadow>();
    m_OutlineInside->SetRounded(false);
    m_OutlineOutside->SetRounded(false);
    m_GradientColor->MakeWhite();
    // The text stays hidden until SetType or SetTextColor turns it on.
    m_Text->SetEnabled(false);
    SwitchEffectsOff();
}

void KeFontColor::SwitchEffectsOff() const {
    for (const Ref<MeshEffect> effect :
         std::initializer_list<Ref<MeshEffect>>{m_GradientColor, m_OutlineInside, m_OutlineOutside, m_Shadow}) {
        if (effect) effect->SetEnabled(false);
    }
}

void KeFontColor::SetType(KeFontColorType style) {
    // Stored even if the table has no such style, so that OnEnable applies the same number again.
    type = style;
    // A style switches on only the parts it has, so those of the last one must go first. From
    // style 33 to style 8, the outer outline and the gradient go off and the inner outline comes
    // back in its new colour.
    SwitchEffectsOff();
    // Comes before the lookup, so that an unknown style still shows its text.
    if (m_Text) m_Text->SetEnabled(true);
    const TextStyle* look = TextStyle::Find(style);
    if (!look) return;

    SetTextColor(look->text);
    if (look->gradient) SetTBGradientColor(look->gradient->top, look->gradient->bottom);
    if (look->inner) SetOutlineInsideColor(look->inner->color, look->inner->width);
    if (look->outer) SetOutlineOutsideColor(look->outer->color, look->outer->width);
    if (look->shadow) SetFaintShadow(*look->shadow);
}

// Rebuilds the effects and applies the style only at the end of the frame. The text is hidden in
// between.
Task KeFontColor::SetTypeOnEditor(KeFontColorType style) {
    OnCreate();
    co_await EndOfFrame();
    SetType(style);
}

void KeFontColor::SetTextColor(Color color) const {
    if (!m_Text) return;
    m_Text->SetColor(color);
    m_Text->SetEnabled(true);
}

void KeFontColor::SetOutlineInsideColor(Color color, float width) const {
    // The width serves as the distance on both axes.
    SwitchOn(m_OutlineInside, color, {width, width});
}

void KeFontColor::SetOutlineOutsideColor(Color color, float width) const {
    SwitchOn(m_OutlineOutside, color, {width, width});
}

void KeFontColor::SetShadowColor(Color color, Vector2 distance) const {
    SwitchOn(m_Shadow, color, distance);
}

void KeFontColor::SetFaintShadow(Color color) const {
    // The alpha is fixed at 40 of 255, about 0.16, whatever the given colour has.
    SetShadowColor(color.WithAlpha(40.0F / 255), {1, -1});
}

void KeFontColor::SetTBGradientColor(Color top, Color bottom) const {
    SwitchOn(m_GradientColor, &Gradient::colorTop, top, &Gradient::colorBottom, bottom);
}

void KeFontColor::SetLRGradientColor(Color left, Color right) const {
    SwitchOn(m_GradientColor, &Gradient::colorLeft, left, &Gradient::colorRight, right);
}

// Lua may give each colour as three numbers from 0 to 255.
REFLECT(KeFontColor, Component) {
    using Self = KeFontColor;
    // Where a setter is listed twice, one takes a Color and the other plain numbers. For the
    // shadow they differ in more than that: three numbers give the faint shadow with its fixed
    // distance, while the Color form takes a distance of its own.
    type.field("type", &Self::type, Content | Lua)
        .method("SetType", &Self::SetType, Lua)
        .method("SetTypeOnLua", &Self::SetTypeOnLua, Lua)
        .extension(
            "SetTypeOnEditor",
            [](Self& self, KeFontColorType style) { return StepFunction::On(self, self.SetTypeOnEditor(style)); }, Lua)
        .method("SetTextColor", &Self::SetTextColor, Lua)
        .extension(
            "SetTextColor", [](Self& self, float r, float g, float b) { self.SetTextColor(Rgb(r, g, b)); }, Lua)
        .method("SetOutlineInsideColor", &Self::SetOutlineInsideColor, Lua)
        .extension(
            "SetOutlineInsideColor",
            [](Self& self, float r, float g, float b, float width) { self.SetOutlineInsideColor(Rgb(r, g, b), width); },
            Lua)
        .method("SetOutlineOutsideColor", &Self::SetOutlineOutsideColor, Lua)
        .extension(
            "SetOutlineOutsideColor",
            [](Self& self, float r, float g, float b, float width) {
                self.SetOutlineOutsideColor(Rgb(r, g, b), width);
            },
            Lua)
        .method("SetShadowColor", &Self::SetShadowColor, Lua)
        .extension(
            "SetShadowColor", [](Self& self, float r, float g, float b) { self.SetFaintShadow(Rgb(r, g, b)); }, Lua)
        .method("SetTBGradientColor", &Self::SetTBGradientColor, Lua)
        .extension(
            "SetTBGradientColor",
            [](Self& self, float r, float g, float b, float r2, float g2, float b2) {
                self.SetTBGradientColor(Rgb(r, g, b), Rgb(r2, g2, b2));
            },
            Lua)
        .method("SetLRGradientColor", &Self::SetLRGradientColor, Lua)
        .extension(
            "SetLRGradientColor",
            [](Self& self, float r, float g, float b, float r2, float g2, float b2) {
                self.SetLRGradientColor(Rgb(r, g, b), Rgb(r2, g2, b2));
            },
            Lua);
}

}  // namespace helvon
