/*
 * Maps a pointer position along a track to a value between two limits, and shows the value through
 * the anchors of a handle and a fill. Input and scripts change only value_; the graphics follow in
 * ShowValue, on enabling and in each late update.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/ScreenPoints.h"

namespace helvon {
namespace {

void SetAnchorsAcross(Transform& place, float from, float to) {
    place.SetAnchorMin({from, place.AnchorMin().y});
    place.SetAnchorMax({to, place.AnchorMax().y});
}

}  // namespace

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compares the values after rounding and clamping, so a drag from 3.2 to 3.4 with whole
    // numbers stays at 3 and raises nothing.
    if (value_ != before && IsActiveAndEnabled()) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    // A NaN fails every comparison and could pass through the clamp, so it is replaced first.
    if (std::isnan(value)) value = minValue;
    value_ = Clamp(wholeNumbers ? std::round(value) : value, minValue, maxValue);
}

// A press counts as the first drag, so the value jumps to the pointer at once.
void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<Transform> moving = handleRect ? handleRect : fillRect;
    if (!TakesInput() || !moving || !moving->Parent()) return;
    // The position is measured in the parent, which stays put while the handle or the fill moves
    // with the value.
    const Transform& track = *moving->Parent();
    if (const std::optional<Vector2> point = ScreenToLocal(track, event.position)) {
        // On a track from 0 to 200, a point at 50 gives 0.25, which is 2.5 between limits of 0 and
        // 10.
        SetValue(Lerp(minValue, maxValue, InverseLerp(track.GetRect().Min().x, track.GetRect().Max().x, point->x)));
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

// Every frame, because the limits are plain fields.
void Slider::OnLateUpdate() {
    ShowValue();
}

void Slider::ShowValue() {
    const float amount = NormalizedValue();
    // Equal anchors make the handle a point on the track rather than stretching it.
    if (handleRect) SetAnchorsAcross(*handleRect, amount, amount);
    if (!fillRect) return;
    const Ref<Image> image = fillRect->GetComponent<Image>();
    // A filled image shows the amount by its own fill and keeps its rectangle; others are
    // stretched from the track's start to the amount.
    if (image && image->GetImageType() == Image::ImageType::Filled) {
        image->SetFillAmount(amount);
    } else {
        SetAnchorsAcross(*fillRect, 0, amount);
    }
}

REFLECT(Slider, Selectable) {
    type.field("fillRect", &Slider::fillRect, Content | Lua)
        .field("handleRect", &Slider::handleRect, Content | Lua)
        .field("minValue", &Slider::minValue, Content | Lua)
        .field("maxValue", &Slider::maxValue, Content | Lua)
        .field("wholeNumbers", &Slider::wholeNumbers, Content | Lua)
        .property("value", &Slider::GetValue, &Slider::SetValue, Content | Lua)
        .property("normalizedValue", &Slider::NormalizedValue, Lua)
        .event<&Slider::onValueChanged>("onValueChanged")
        .method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify, Lua);
}

}  // namespace helvon
