#pragma once

#include <string>
#include <vector>

#include "engine/reflect/Reflected.h"
#include "engine/render/Camera.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"

namespace helvon {

// Sits on a camera rig and pans it along one axis, between two bounds, while a finger drags; a short tap on an
// object of the clickable layer calls the Lua listener registered under the object's click key. This one pans the
// rig's world position; `ChangJingMove` shares the body and pans the local position.
class SceneMove : public Component {
public:
    struct RaycastTarget {
        std::string targetName;
        LuaFunction luafunc;
        LuaTable table;
    };

    static constexpr float kClickGap = 0.5F;
    static constexpr float kRayLength = 2000;
    static constexpr int kClickableMask = 1 << 9;

    void AddListener(const std::string& name, LuaFunction func, LuaTable table);
    void AddListenerWithAttr(Ref<SceneObject> go, const std::string& param, LuaFunction func, LuaTable table);
    void RemoveListener(const std::string& name);
    void SetSpeed(float speed) { moveSpeed = speed; }
    void SetPosArr(std::vector<float> positions) { mPosArr = std::move(positions); }
    virtual void SetMax(float newMax);
    virtual void SetMin(float newMin);
    void MoveToIndex(int index);
    void ChangeToXMove(bool on) { isChangeXMove = on; }
    void ChangeToYMove(bool on) { isChangeYMove = on; }
    void ChangeToZMove(bool on) { isChangeZMove = on; }
    void SetMoveAngle(float angle) { mangle = angle; }

    static bool IsButtonDown();
    static bool IsButtonUp();
    static float GetDeltaX();
    static float GetDeltaY();
    static bool IsButtonDrag();
    static bool IsClickUI();

    float moveSpeed = 80;
    float max = 55;
    float min = -20;
    std::vector<float> mPosArr;
    std::vector<RaycastTarget> ls;
    float mLastClickTime = -kClickGap;
    Ref<Camera> mCamera;
    bool isDrag = false;
    bool isTouch = false;
    float dragXDistance = 0;
    float dragYDistance = 0;
    Vector3 mMinVec;
    Vector3 mMaxVec;
    bool isChangeXMove = false;
    bool isChangeYMove = true;
    bool isChangeZMove = false;
    float mangle = 0;

protected:
    void OnCreate() override;
    // Where the rig stands, in the space that this variant pans.
    virtual Vector3 Place() const;
    virtual void SetPlace(Vector3 place);
    // The position that a drag by (dx, dy) would give, and the coordinate that the bounds hold; false when none.
    virtual bool Candidate(float dx, float dy, float f, Vector3& candidate, float& panned) const;
    // Whether a tap is refused before its gap is counted.
    virtual bool RefusesTap() const { return false; }
    // Runs before the listener of the object tapped.
    virtual void OnTapped(SceneObject& /*object*/) {}

private:
    void OnUpdate() override;
    void Pan();
    void Tap();
};

// What both rigs give content and Lua: all but the axis flags and the angle, which are SceneMove's alone.
template <class Rig>
void DescribeRig(TypeBuilder<Rig>& type);

}  // namespace helvon
