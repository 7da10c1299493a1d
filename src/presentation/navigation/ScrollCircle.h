#pragma once

// The main scene's on-screen joystick. Its content is the knob. It reads no touches itself: the main role's
// navigation brings it up where a finger drags, moves the knob and starts and ends the drag; while dragged it
// steers the main role every frame and hands it a movement command 6 at most every `UPLOAD_INTERVAL`.

#include "engine/ui/controls/ScrollRect.h"

namespace helvon {

class NavBehaviour;

class ScrollCircle : public ScrollRect {
public:
    static float UPLOAD_INTERVAL;

    // Empty when there is none or it has been destroyed.
    static Ref<ScrollCircle> GetInstance();

    void SetMoveDis(float times);
    void OnBeginDrag();
    void OnEndDrag();
    void ReSetContentPos(Transform& Content);
    void SetRemoteFixAddDis(float additionDis) { fixAdditonDis = additionDis; }
    static Ref<NavBehaviour> getMainRole();

    // The knob, kept apart from the scroll view's own content while a finger steers it.
    Ref<Transform> Knob() const { return knob_; }

    float _mRadius = 0;
    float Dis = 0.5F;
    float mSensitive = 8;
    float mMoveSensitive = 6;
    bool isDraging = false;
    Vector2 mCirCleValue;
    float uploadFixedCounting = 0;
    float fixAdditonDis = 1.3F;
    Ref<NavBehaviour> mainRole;

protected:
    void OnCreate() override;

private:
    using ScrollRect::OnBeginDrag;
    using ScrollRect::OnEndDrag;
    void OnUpdate() override;

    Ref<Transform> knob_;
};

}  // namespace helvon
