#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

class ScrollRect;

// Snaps the horizontal scroll view beside it to the nearest of its pages when a drag ends, and tells Lua the page,
// counted from 0, through "<mCallBackName>.OnEndDrag". ADragLuaBehaviour tells native listeners instead.
class DragLuaBehaviour : public Component, public BeginDragHandler, public EndDragHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void AddPagePos(std::vector<float> pos) { mPageArray = std::move(pos); }
    void AddTargetPos(float pos) { mTargetStartPox = pos; }
    void SetIsDrag(bool isdrag) { mIsDrag = isdrag; }
    void SetRectPos(float pos) const;
    void SetSpeed(float speed) { mHSpeed = speed; }

    std::string mCallBackName;

protected:
    virtual void ReportPage(int page) const;

private:
    REFLECTED(DragLuaBehaviour);

    void OnCreate() override;
    void OnUpdate() override;

    std::vector<float> mPageArray;
    float mTargetStartPox = 0;
    float mHSpeed = 7;
    bool mIsDrag = false;
    Ref<ScrollRect> mScrollRect;
};

class ADragLuaBehaviour : public DragLuaBehaviour {
public:
    std::function<void(int)> OnEndDragHandle;

private:
    void ReportPage(int page) const override {
        if (OnEndDragHandle) OnEndDragHandle(page);
    }
};

}  // namespace helvon
