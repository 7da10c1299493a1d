/*
 * Declares the walking component: plain setters store settings in public fields, while the
 * walking, touch and upload work lies in the methods defined outside the class body. The joystick
 * in ScrollCircle drives it through a fixed sequence: SetRemoteDraging(true), then
 * SendRemoteCommand for each steered frame with an occasional SetCommand, and at the end a forced
 * SendRemoteCommand followed by SetRemoteDraging(false). A change to the meaning of one of these
 * calls therefore has to keep that order working.
 */
#pragma once

// A character of the main scene, walking on the navigation mesh. On the player's own character (the main role) it
// also reads the touch screen: a tap on a building, a character or the ground goes to the Lua module
// "MainSceneManager", a tap on the ground walks there and a longer drag brings up the joystick. Each change of
// movement becomes the one pending command, which the main role uploads at most once every `UPLOAD_INTERVAL`.

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/world/animation/Animation.h"
#include "engine/world/navigation/NavMeshAgent.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"

namespace helvon {

// A forward declaration is enough here, since NavClick appears only as the type that a Ref holds.
class NavClick;

class NavBehaviour : public Component {
public:
    // Static, so one interval serves every character; ScrollCircle has a separate interval of the
    // same name for the commands it hands over.
    static float UPLOAD_INTERVAL;

    // The joystick passes type 6 with the role's position, the steering target and the role's
    // Euler angles, in that order.
    void SetCommand(int typ, Vector3 start, Vector3 end, Vector3 eulur);
    void SendCommand();
    void MoveTo(float x, float y, float z);
    void MoveFromTo(float fromX, float fromY, float fromZ, float toX, float toY, float toZ);
    void MoveOffSetTo(float x, float y, float z);
    void MoveToBuilding(float x, float y, float z, LuaFunction onMoveEndBuildingEndFunc,
                        LuaTable onMoveEndBuildingEndFuncParam);
    void CloseMoveingToBuilding();
    void CloseAndStopMoveingToBuilding();
    void Stand(float posX, float posY, float posZ, float eulerX, float eulerY, float eulerZ);
    void StandNow();
    void SetRemoteDraging(bool draging);
    // The joystick passes false while it steers and true for the closing call, whose destination
    // is the role's own position. It ignores the returned position.
    Vector3 SendRemoteCommand(Vector3 desPos, bool forceSend);
    Vector3 GetSurfaceLayerPos(Vector3 desPos) const;

    void PlayAnim(const std::string& anim);
    std::string GetAnimPlayingName();
    void CheckAnimRandomPerUpdate();
    void PlayRandomAnim();
    void ClearRandomAnimName() { m_RandomAnimNameArray.clear(); }
    void AddRandomAnimName(const std::vector<std::string>& aniNameArray);
    void SetRandomAniAtLeastTime(int playRandomAnimRate, float atLeastTime);
    void SetAutoPlayRandomAnim(bool autoPlay) { mIsAutoPlayRandomAni = autoPlay; }

    // Point walks and building walks keep separate stop distances, 2 and 10 by default, so
    // changing one leaves the other as it was. Like the other inline setters, this stores the
    // value without a range check.
    void SetMovePointStopDistanceToDestionation(float distance) { mDistanceToDestionationMovePointStopFlag = distance; }
    void SetMoveBuildingStopDistanceToDestionation(float distance) {
        mDistanceToDestionationMoveBuildingStopFlag = distance;
    }
    // Changes this character alone. When the role passes to another character, clear the flag on
    // the old one too, because ScrollCircle::getMainRole takes the first active match it finds.
    void SetMainRole(bool mainRole) { isMainRole = mainRole; }
    void SetObjID(const std::string& id) { mObjID = id; }
    void SetShowCirCleMoveDisTimes(float distance) { mShowCircleDistance = distance; }
    void SetTouchMoveFlag(bool flag) { mTouchMoveFlag = flag; }
    void SetCircleMoveFlag(bool flag) { mCirCleMoveFlag = flag; }
    void SetTouchUIUseCollider(bool flag) { mTouchUIUseCollider = flag; }
    void SetRayCastDepth(float depth) { m_RayCastDepth = depth; }
    void SetTouchUIIsCanDrag(bool flag) { mTouchUIIsCanDrag = flag; }
    void SetTouchPointValidDistance(float distance) { mTouchPointMoveDistanceValid = distance; }
    void SetCircleMoveSpeed(float speed) { mCirCleMoveSpeed = speed; }
    static void SetUploadRateTime(float time);
    void SetCircleRateTime(float /*time*/) {}
    void SetMoveSpeend(float speed);
    void SetAcceleration(float value);

    // The static functions from here on need no character, so what they set is not tied to a
    // single instance.
    static void SetCircleSensitive(float value);
    static void SetCircleMoveSensitive(float value);
    static void SetCirCleMoveDisTimes(float times);
    static void SetRemoteFixAddDis(float distance);
    static Ref<SceneObject> GetCircleObj();
    static Ref<SceneObject> GetFlowCamera();

    bool IsCompleteAgent() const { return isMove; }
    // A Ref reads as empty both when it was never set and when its object has been destroyed, so
    // both cases give true.
    static bool IsDestroy(Ref<Entity> object) { return !object; }

    static void AddNavClickComponent(Ref<SceneObject> go);
    static void AddNavBehaviourComponent(Ref<SceneObject> go);
    static void AddBoxColliderComponent(Ref<SceneObject> go);
    static void AddCapsuleColliderComponent(Ref<SceneObject> go);
    static void AddObjectComponent(Ref<SceneObject> go, const std::string& componentName);

    Ref<NavMeshAgent> agent;
    Ref<Camera> sceneCamera;
    Ref<Animation> ani;
    bool isMove = false;
    float clickCounting = 0;
    int surfaceLayer = 0;
    int buildingLayer = 0;
    int roleLayer = 0;
    int uiLayer = 0;
    Vector3 mTouchDownPos;
    Vector3 mTouchDownMousePos;
    // ScrollCircle::getMainRole looks for this flag on active, enabled components; without such a
    // match the joystick steers nobody.
    bool isMainRole = false;
    bool isRemoteDraging = false;
    float fixedCounting = 0;
    int commandType = 0;
    Vector3 startPos;
    Vector3 endPos;
    Vector3 eulurAngle;
    bool needSendCommand = false;
    Ref<SceneObject> mClickBuilding;
    Ref<NavClick> mClickNav;
    bool mIsAutoRuningToBuilding = false;
    LuaFunction mOnMoveBuildingEndCallbackFunc;
    LuaTable mOnMoveBuildingEndCallbackParam;
    float mLastPlayRandomAnimTime = 0;
    // Starting values for the random animations; SetRandomAniAtLeastTime takes a new rate and a
    // new least time together.
    float mOnPlayRandomAnimTimeAtLeast = 3;
    int mOnPlayRandomAnimRate = 200;
    std::vector<std::string> m_RandomAnimNameArray;
    bool mIsAutoPlayRandomAni = true;
    float mDistanceToDestionationMovePointStopFlag = 2;
    float mDistanceToDestionationMoveBuildingStopFlag = 10;
    float mShowCircleDistance = 6.5F;
    std::string mObjID;
    bool mTouchMoveFlag = true;
    bool mCirCleMoveFlag = true;
    bool mTouchUIUseCollider = true;
    float m_RayCastDepth = 500;
    bool mTouchUIIsCanDrag = false;
    float mTouchPointMoveDistanceValid = 5;
    float mCirCleMoveSpeed = 1.3F;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void Arrive();
    // Both say whether the frame goes on to the idle check.
    bool ReadTouch();
    bool Tap(Vector2 point, Vector2 canvasPoint);
    bool IsOverUI(Vector2 point) const;
    void SetHere(int type, Vector3 end);
};

}  // namespace helvon
