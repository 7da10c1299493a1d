/*
 * Runs a button that follows the pointer and tells short presses from long ones. OnPointerDown
 * records the time, OnUpdate raises onPress once the press outlasts interval, and OnPointerUp
 * raises onClick if it came sooner. Dragging goes through Follow, which moves the button under the
 * pointer and then pulls it back within the bounds. Lua may replace the listeners of either event.
 */
#include "uitoolkit/buttons/UIBtnCloud.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/ui/graphics/ScreenPoints.h"

namespace helvon {

void UIBtnCloud::OnStart() {
    m_rectTransform = &GetTransform();
    if (const Ref<SceneObject> canvas = SceneObject::Find("Canvas")) {
        if (const Ref<CanvasScaler> scaler = canvas->GetComponent<CanvasScaler>()) {
            // Compares the screen with the reference along the axis the scaler matches: a height
            // of 2000 against a reference of 1000 gives 2. Any match value other than exactly 1
            // uses the width, and without a canvas or scaler the scale stays as it was.
            m_scale = scaler->matchWidthOrHeight == 1
                          ? static_cast<float>(Screen::Height()) / scaler->referenceResolution.y
                          : static_cast<float>(Screen::Width()) / scaler->referenceResolution.x;
        }
    }
    // Replaces bounds set before the start, so a caller with its own bounds must set them after
    // it.
    SetTouchMinAndMaxValue(-305, -582, 305, 582);
}

void UIBtnCloud::SetTouchMinAndMaxValue(float minX, float minY, float maxX, float maxY) {
    m_minX = minX;
    m_minY = minY;
    m_maxX = maxX;
    m_maxY = maxY;
}

void UIBtnCloud::AddClick(Ref<SceneObject> go, LuaFunction luafunc) {
    if (!go || !luafunc) return;
    // The Button is only required to be there; the click itself comes from this component's own
    // onClick.
    if (!go->GetComponent<Button>()) {
        return Log::Error("{}的预设的{}对象并没有Button组件", GetObject().Name(), go->Name());
    }
    // Clearing first keeps a repeated AddClick from calling Lua twice for one click.
    onClick.RemoveAllListeners();
    onClick.AddListener(this, [go, luafunc] { luafunc.Call(go); });
}

void UIBtnCloud::OnPointerDown(const PointerEvent&) {
    isPointerDown = true;
    recordTime = Time::GameTime();
}

void UIBtnCloud::OnUpdate() {
    // With interval 0.1 and a press at 2.0, an update at 2.05 does nothing and one at 2.12 raises
    // onPress. Later updates raise it again unless invokeOnce is set, in which case hadInvoke
    // blocks them until the pointer lifts or leaves.
    if (!isPointerDown || (invokeOnce && hadInvoke) || Time::GameTime() - recordTime <= interval) return;
    hadInvoke = true;
    onPress.Invoke();
}

void UIBtnCloud::OnPointerUp(const PointerEvent&) {
    isPointerDown = false;
    hadInvoke = false;
    if (Time::GameTime() - recordTime < interval) onClick.Invoke();
}

// Leaving the button ends a hold without raising onClick, and lets the next press raise onPress
// anew.
void UIBtnCloud::OnPointerExit(const PointerEvent&) {
    isPointerDown = false;
    hadInvoke = false;
}

void UIBtnCloud::Follow(const PointerEvent& event) const {
    // The transform is set in OnStart, so a drag before that moves nothing.
    const Ref<Transform> parent = m_rectTransform ? m_rectTransform->Parent() : nullptr;
    if (!parent) return;
    const std::optional<Vector2> local = ScreenToLocal(*parent, event.position);
    if (!local) return;
    m_rectTransform->SetLocalPosition(Vector3::From(*local, m_rectTransform->LocalPosition().z));
    // The bounds are in anchored coordinates while the pointer gives a local position, so the
    // position is set first and read back in the other form.
    const Vector2 at = m_rectTransform->AnchoredPosition();
    // Each lower bound is tried before the upper one, so bounds given the wrong way round still keep the button
    // on one side of them.
    const auto keep = [](float value, float low, float high) {
        // With low -305 and high 305, an x of 400 becomes 305. With the two swapped, an x of 0
        // becomes 305, where std::clamp would be undefined.
        if (value < low) return low;
        return value > high ? high : value;
    };
    const Vector2 kept{keep(at.x, m_minX, m_maxX), keep(at.y, m_minY, m_maxY)};
    if (kept != at) m_rectTransform->SetAnchoredPosition(kept);
}

namespace {

// A game may write either event of the button: the event then holds the listeners of the list given, and nil leaves
// it with none. The calls that content wired stay.
void ReplaceListeners(WiredEventBase& event, const std::shared_ptr<EventListeners>& given) {
    // The event keeps its own list object and only the contents change.
    EventListeners& held = *event.Listeners();
    if (!given) {
        // Lua may read the list, add to it and write the same one back; it is then already in
        // place and needs no copy.
        held.RemoveAll();
    } else if (given.get() != &held) {
        held = *given;
    }
}

}  // namespace

REFLECT(UIBtnCloud, Component) {
    using Self = UIBtnCloud;
    using Listeners = std::shared_ptr<EventListeners>;
    // Each event is registered twice under one name: for content as the event itself, for Lua as a
    // property that reads and writes its listeners.
    type.exported("Helvon")
        .field("interval", &Self::interval, Content | Lua)
        .field("invokeOnce", &Self::invokeOnce, Content | Lua)
        .field("m_scale", &Self::m_scale, Lua)
        .event<&Self::onClick>("onClick", Content)
        .property(
            "onClick", [](Self& self) { return self.onClick.Listeners(); },
            [](Self& self, const Listeners& given) { ReplaceListeners(self.onClick, given); }, Lua)
        .event<&Self::onPress>("onPress", Content)
        .property(
            "onPress", [](Self& self) { return self.onPress.Listeners(); },
            [](Self& self, const Listeners& given) { ReplaceListeners(self.onPress, given); }, Lua)
        .method("AddClick", &Self::AddClick, Lua)
        .method("SetTouchMinAndMaxValue", &Self::SetTouchMinAndMaxValue, Lua);
}

}  // namespace helvon
