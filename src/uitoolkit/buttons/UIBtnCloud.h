#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/events/PointerEvent.h"
#include "script/LuaFunction.h"

namespace helvon {

// A floating button that the player may drag anywhere within its bounds. A short press is a click; a longer one
// raises onPress, once or in every frame.
class UIBtnCloud : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerExitHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    void AddClick(Ref<SceneObject> go, LuaFunction luafunc);
    void SetTouchMinAndMaxValue(float minX, float minY, float maxX, float maxY);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void OnEndDrag(const PointerEvent& event) override { Follow(event); }

    float interval = 0.1F;
    bool invokeOnce = false;
    float m_scale = 1;
    WiredEvent<> onClick;
    WiredEvent<> onPress;

private:
    REFLECTED(UIBtnCloud);

    void OnStart() override;
    void OnUpdate() override;
    void Follow(const PointerEvent& event) const;

    bool isPointerDown = false;
    bool hadInvoke = false;
    float recordTime = 0;
    Ref<Transform> m_rectTransform;
    float m_minX = -305;
    float m_minY = -582;
    float m_maxX = 305;
    float m_maxY = 582;
};

}  // namespace helvon
