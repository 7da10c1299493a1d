#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"
#include "script/LuaFunction.h"

namespace helvon {

// Pages a strip by steps of 720 units: a drag of more than 180 units turns the page, within the bounds, and every
// decision tells Lua the page, counted from 1. The buttons turn it without looking at the bounds.
class ScrollDragPosition : public Component, public BeginDragHandler, public EndDragHandler {
public:
    static constexpr float kPageWidth = 720;
    static constexpr float kSwipe = 180;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void SetStartPos(float x, int mindex);
    void SetMaxCount(int max) { mMax = max; }
    // Kept for the Lua game, which sets it; the steps do not depend on it.
    void AddPagePos(std::vector<float> pos) { mPageArray = std::move(pos); }
    void AddCallBack(LuaFunction luafunc) { mLuaFunction = std::move(luafunc); }
    void ClickLeft();
    void ClickRight();

    Ref<Transform> contanier;
    std::string mCallBackName;
    float startPos = 0;
    float ItemWidth = 0;

private:
    REFLECTED(ScrollDragPosition);

    void OnUpdate() override;
    Transform& Strip() const;

    float mTargetStartPox = 0;
    float mHSpeed = 7;
    bool mIsDrag = false;
    int index = 1;
    int mMax = 0;
    LuaFunction mLuaFunction;
    std::vector<float> mPageArray;
};

}  // namespace helvon
