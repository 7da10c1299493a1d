/*
 * Walks a character with its agent, keeps its clip in step, and turns the touches of the player's
 * own character into walks, drags and calls to the Lua manager. The walking methods set isMove and
 * play the run clip; Arrive, called from OnUpdate, sees that the goal is near and ends the walk.
 * Moves worth reporting go into a single command slot, which OnFixedUpdate empties at a limited
 * rate. ReadTouch shares a touch between the drag circle and Tap, which tries buildings, then
 * characters, then the ground. OnStart finds the animation but not the agent, without which
 * OnUpdate does nothing.
 */
#include "presentation/navigation/NavBehaviour.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/scene/Input.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/CapsuleCollider.h"
#include "engine/world/physics/Physics.h"
#include "presentation/camera/CameraFlow.h"
#include "presentation/navigation/NavClick.h"
#include "presentation/navigation/ScrollCircle.h"
#include "resources/script/GameObjectTool.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

// A character put on a place that is not a finite number, or sent towards one, would stay there or walk for good.
void RequireFinite(std::string_view operation, std::initializer_list<float> numbers) {
    // The test fails for NaN as well as for both infinities. Callers run it before they change
    // anything, so a refused call leaves the character as it was.
    if (std::all_of(numbers.begin(), numbers.end(), [](float number) { return std::isfinite(number); })) return;
    throw Error("NavBehaviour.{}({}): a place or an angle is not a finite number", operation, fmt::join(numbers, ", "));
}

constexpr const char* kManager = "MainSceneManager";
// The downward ray of GetSurfaceLayerPos starts at this height, so ground above it is not found.
constexpr float kGroundProbeHeight = 50;
constexpr float kUIRayLength = 500;

int MaskOf(const char* layer) {
    // Turns a layer's index into the one-bit mask that a raycast filters by: index 5 gives 32. The
    // & 31 keeps the shift within the 32 bits, since a wider shift is undefined.
    return static_cast<int>(1U << (static_cast<unsigned>(Layers::NameToLayer(layer)) & 31U));
}

}  // namespace

// Seconds between two sendings, shared by all characters because it is static.
float NavBehaviour::UPLOAD_INTERVAL = 0.1F;

void NavBehaviour::OnStart() {
    // The ray tests below depend on these masks, so they are worked out once here instead of by
    // name at each touch.
    surfaceLayer = MaskOf("Surface");
    buildingLayer = MaskOf("GuildBuilding");
    roleLayer = MaskOf("Role");
    uiLayer = MaskOf("UI");
    // An animation assigned beforehand wins over the one on the object.
    if (!ani) ani = GetObject().GetComponent<Animation>();
}

// There is one slot and no queue: a second command set before the next sending replaces the first,
// so the receiver gets the latest state and not each step.
void NavBehaviour::SetCommand(int typ, Vector3 start, Vector3 end, Vector3 eulur) {
    commandType = typ;
    startPos = start;
    endPos = end;
    eulurAngle = eulur;
    needSendCommand = true;
}

void NavBehaviour::SetHere(int type, Vector3 end) {
    // The start and the angles are those of this moment, so call it before a later step moves or
    // turns the character.
    SetCommand(type, GetTransform().Position(), end, GetTransform().EulerAngles());
}

void NavBehaviour::SendCommand() {
    if (!needSendCommand || !isMainRole) return;
    // Cleared before the call, so that a command which the script sets while it handles this one
    // is kept for the next sending.
    needSendCommand = false;
    Util::CallMethod(kManager, "ReceiveClientCommand", {Box(commandType), Box(startPos), Box(endPos), Box(eulurAngle)});
}

void NavBehaviour::MoveTo(float x, float y, float z) {
    RequireFinite("MoveTo", {x, y, z});
    if (!agent) return;
    // A drag switches braking off, so a plain walk switches it on again to slow down at its goal.
    agent->autoBraking = true;
    agent->SetEnabled(true);
    agent->SetDestination({x, y, z});
    // Without this mark Arrive would ignore the walk, and the run clip would go on at the goal.
    isMove = true;
    PlayAnim("run");
}

void NavBehaviour::MoveFromTo(float fromX, float fromY, float fromZ, float toX, float toY, float toZ) {
    RequireFinite("MoveFromTo", {fromX, fromY, fromZ, toX, toY, toZ});
    if (!agent) return;
    // The agent is off while the transform jumps, so it does not steer against the new place; it
    // has to be on again before it is given a destination.
    agent->SetEnabled(false);
    GetTransform().SetPosition({fromX, fromY, fromZ});
    agent->SetEnabled(true);
    agent->SetDestination({toX, toY, toZ});
    isMove = true;
    PlayAnim("run");
}

void NavBehaviour::MoveOffSetTo(float x, float y, float z) {
    RequireFinite("MoveOffSetTo", {x, y, z});
    if (!agent) return;
    // This is an offset from the present place, not a goal. isMove stays as it is, so Arrive does
    // not take such a step for a walk.
    agent->Move({x, y, z});
    PlayAnim("run");
}

void NavBehaviour::MoveToBuilding(float x, float y, float z, LuaFunction onMoveEndBuildingEndFunc,
                                  LuaTable onMoveEndBuildingEndFuncParam) {
    // MoveTo checks the same numbers again, but checking here first makes the error name the
    // method that was called.
    RequireFinite("MoveToBuilding", {x, y, z});
    MoveTo(x, y, z);
    // The command carries the destination as the agent holds it, which need not equal the point
    // asked for. With no agent the asked point is used.
    SetHere(2, agent ? agent->Destination() : Vector3{x, y, z});
    mOnMoveBuildingEndCallbackFunc = std::move(onMoveEndBuildingEndFunc);
    mOnMoveBuildingEndCallbackParam = std::move(onMoveEndBuildingEndFuncParam);
    // From here on Arrive measures with the stop distance for buildings and runs the stored
    // callback at the end.
    mIsAutoRuningToBuilding = true;
}

// Forgets the building and its callback but lets the character walk on. Arrive then ends the walk
// as a plain one, with the stop distance for points.
void NavBehaviour::CloseMoveingToBuilding() {
    mIsAutoRuningToBuilding = false;
    mOnMoveBuildingEndCallbackFunc = nullptr;
    mOnMoveBuildingEndCallbackParam = {};
}

void NavBehaviour::CloseAndStopMoveingToBuilding() {
    // The callback goes first, so stopping short of the building does not count as reaching it.
    CloseMoveingToBuilding();
    StandNow();
}

// Puts the character down at a place and angle at once, ending a walk without the command or the
// callbacks that Arrive would bring. The agent is off during the jump, as in MoveFromTo.
void NavBehaviour::Stand(float posX, float posY, float posZ, float eulerX, float eulerY, float eulerZ) {
    RequireFinite("Stand", {posX, posY, posZ, eulerX, eulerY, eulerZ});
    if (agent) agent->SetEnabled(false);
    GetTransform().SetPosition({posX, posY, posZ});
    GetTransform().SetEulerAngles({eulerX, eulerY, eulerZ});
    if (agent) {
        agent->SetEnabled(true);
        agent->autoBraking = true;
    }
    isMove = false;
    PlayAnim("stand");
    if (!isMainRole) return;
    // A jump of the player's own character moves what the camera follows, so the camera is told
    // straight away.
    if (const Ref<CameraFlow> flow = CameraFlow::GetInstance()) flow->UpdateTargetPosition();
}

void NavBehaviour::StandNow() {
    const Vector3 at = GetTransform().Position();
    const Vector3 angles = GetTransform().EulerAngles();
    // Passing the present place and angles through Stand stops the walk without moving the
    // character.
    Stand(at.x, at.y, at.z, angles.x, angles.y, angles.z);
}

void NavBehaviour::SetRemoteDraging(bool draging) {
    isRemoteDraging = draging;
    // Both the start and the end of a drag cancel a walk to a building, since the player has taken
    // over the steering.
    CloseMoveingToBuilding();
    if (!agent) return;
    // During a drag SendRemoteCommand turns the character itself, so the agent must not turn it
    // too, nor brake before a goal that keeps moving.
    agent->updateRotation = false;
    agent->autoBraking = false;
    if (draging) return;
    agent->autoBraking = true;
    agent->SetEnabled(true);
    agent->updateRotation = true;
    agent->updatePosition = true;
    // The character's own place becomes the goal, so the agent does not resume an older walk once
    // the finger is lifted.
    agent->SetDestination(GetTransform().Position());
    SetHere(6, GetTransform().Position());
    PlayAnim("stand");
}

// Takes one frame's step of a drag towards desPos: it turns the character, moves it by a share of
// the remaining way and, with forceSend, records a command. desPos comes back unchanged.
Vector3 NavBehaviour::SendRemoteCommand(Vector3 desPos, bool forceSend) {
    // The agent may write the transform just for this step; it is switched off again below, until
    // the next step or the end of the drag.
    if (agent) agent->updatePosition = true;
    const Vector3 at = GetTransform().Position();
    GetTransform().LookAt(desPos);
    // LookAt also tilts the character when the goal lies higher or lower; keeping the y angle
    // alone leaves it upright.
    GetTransform().SetLocalEulerAngles({0, GetTransform().LocalEulerAngles().y, 0});
    // The step grows with the distance: 2 units away, with a frame of 0.02 seconds and a speed of
    // 5, it is 2 * 0.02 * 5 = 0.2 units.
    const Vector3 step = (desPos - at) * Time::DeltaTime() * mCirCleMoveSpeed;
    MoveOffSetTo(step.x, step.y, step.z);
    if (forceSend) SetHere(6, desPos);
    if (agent) agent->updatePosition = false;
    return desPos;
}

Vector3 NavBehaviour::GetSurfaceLayerPos(Vector3 desPos) const {
    RaycastHit hit;
    const Ray down{{desPos.x, kGroundProbeHeight, desPos.z}, {0, -1, 0}};
    // The height of desPos plays no part in the search, but comes back with it when the ray finds
    // no ground.
    return Physics::Raycast(down, hit, m_RayCastDepth, surfaceLayer) ? hit.point : desPos;
}

void NavBehaviour::PlayAnim(const std::string& anim) {
    // Asking for the clip that is already playing is ignored, so repeated calls, such as one per
    // drag step, do not restart it.
    if (!ani || GetAnimPlayingName() == anim) return;
    ani->Play(anim);
}

std::string NavBehaviour::GetAnimPlayingName() {
    if (!ani) return "";
    for (const std::shared_ptr<AnimationState>& state : ani->States()) {
        // With several states enabled at once, as in a blend, the first in the list gives the
        // name. An empty name means that nothing plays.
        if (state->enabled) return state->name;
    }
    return "";
}

void NavBehaviour::CheckAnimRandomPerUpdate() {
    if (!isMainRole || !ani) return;
    // Counts from the start of the last random clip, not from when the character began to stand.
    const float standing = Time::GameTime() - mLastPlayRandomAnimTime;
    if (ani->IsPlaying("stand")) {
        // The draw is made anew in each frame once the least time has passed, so a larger rate
        // makes the clip rarer, and a higher frame rate makes it come sooner.
        if (standing >= mOnPlayRandomAnimTimeAtLeast && Random::Range(1, mOnPlayRandomAnimRate) == 1) PlayRandomAnim();
        return;
    }
    // A walking character keeps its run clip; Arrive or Stand ends it.
    if (ani->IsPlaying("run")) return;
    if (!ani->IsPlaying()) return PlayAnim("stand");
    for (const std::shared_ptr<AnimationState>& state : ani->States()) {
        // Ends a random clip by its length, which also works for one that loops: a clip of 2
        // seconds begun at 10 gives way to standing once the game time is past 12.
        if (state->enabled && state->Length() < standing) return PlayAnim("stand");
    }
}

void NavBehaviour::PlayRandomAnim() {
    if (!ani) return;
    // A copy, because the names gathered below must not end up in the list that AddRandomAnimName
    // fills.
    std::vector<std::string> names = m_RandomAnimNameArray;
    if (names.empty()) {
        for (const std::shared_ptr<AnimationState>& state : ani->States()) {
            // With no names given, all clips but the two for walking and standing may be drawn.
            if (state->name != "run" && state->name != "stand") names.push_back(state->name);
        }
    }
    if (names.empty()) return;
    // CheckAnimRandomPerUpdate measures both the pause and the clip's end from this time. It is
    // left alone when there is no clip to play.
    mLastPlayRandomAnimTime = Time::GameTime();
    // The draw is used directly as an index, so it relies on an upper bound that is itself left
    // out.
    ani->Play(names[Random::Range(0, static_cast<int>(names.size()))]);
}

void NavBehaviour::AddRandomAnimName(const std::vector<std::string>& aniNameArray) {
    // Names are added to those already there, and a name given twice is drawn twice as often.
    m_RandomAnimNameArray.insert(m_RandomAnimNameArray.end(), aniNameArray.begin(), aniNameArray.end());
}

void NavBehaviour::SetRandomAniAtLeastTime(int playRandomAnimRate, float atLeastTime) {
    mOnPlayRandomAnimRate = playRandomAnimRate;
    mOnPlayRandomAnimTimeAtLeast = atLeastTime;
}

void NavBehaviour::SetUploadRateTime(float time) {
    UPLOAD_INTERVAL = time;
    // The circle keeps an interval of its own, so both are set together to stay equal.
    ScrollCircle::UPLOAD_INTERVAL = time;
}

void NavBehaviour::SetMoveSpeend(float speed) {
    if (!agent) return;
    agent->speed = speed;
    // Setting the speed also overwrites the acceleration, so a call to SetAcceleration has to
    // follow this one to last.
    agent->acceleration = 200;
    agent->obstacleAvoidanceType = ObstacleAvoidanceType::LowQualityObstacleAvoidance;
}

void NavBehaviour::SetAcceleration(float value) {
    if (agent) agent->acceleration = value;
}

void NavBehaviour::SetCircleSensitive(float value) {
    // Like the three setters below, this reaches the shared circle if there is one. Without it the
    // value is dropped, not kept for later, so call it once the circle exists.
    if (const Ref<ScrollCircle> circle = ScrollCircle::GetInstance()) circle->mSensitive = value;
}

void NavBehaviour::SetCircleMoveSensitive(float value) {
    if (const Ref<ScrollCircle> circle = ScrollCircle::GetInstance()) circle->mMoveSensitive = value;
}

void NavBehaviour::SetCirCleMoveDisTimes(float times) {
    if (const Ref<ScrollCircle> circle = ScrollCircle::GetInstance()) circle->SetMoveDis(times);
}

void NavBehaviour::SetRemoteFixAddDis(float distance) {
    if (const Ref<ScrollCircle> circle = ScrollCircle::GetInstance()) circle->SetRemoteFixAddDis(distance);
}

Ref<SceneObject> NavBehaviour::GetCircleObj() {
    const Ref<ScrollCircle> circle = ScrollCircle::GetInstance();
    // The caller gets null when there is no circle, and has to test for it.
    return circle ? Ref<SceneObject>(&circle->GetObject()) : nullptr;
}

Ref<SceneObject> NavBehaviour::GetFlowCamera() {
    const Ref<CameraFlow> flow = CameraFlow::GetInstance();
    return flow ? Ref<SceneObject>(&flow->GetObject()) : nullptr;
}

void NavBehaviour::AddNavClickComponent(Ref<SceneObject> go) {
    if (go) go->AddComponent<NavClick>();
}

void NavBehaviour::AddNavBehaviourComponent(Ref<SceneObject> go) {
    if (go) go->AddComponent<NavBehaviour>();
}

void NavBehaviour::AddBoxColliderComponent(Ref<SceneObject> go) {
    if (go) go->AddComponent<BoxCollider>();
}

void NavBehaviour::AddCapsuleColliderComponent(Ref<SceneObject> go) {
    if (go) go->AddComponent<CapsuleCollider>();
}

void NavBehaviour::AddObjectComponent(Ref<SceneObject> go, const std::string& componentName) {
    const Type* type = Registry::Find(componentName);
    // An unknown name, or the name of a type that is not a component, adds nothing and raises no
    // error.
    if (go && type && type->IsA(TypeOf<Component>())) go->AddComponent(*type);
}

void NavBehaviour::OnFixedUpdate() {
    if (!isMainRole) return;
    fixedCounting += Time::FixedDeltaTime();
    if (fixedCounting < UPLOAD_INTERVAL) return;
    // Starts again from zero and drops the excess: with steps of 0.04 and an interval of 0.1, the
    // third step reaches 0.12 and sends, and the next count does not begin at 0.02.
    fixedCounting = 0;
    SendCommand();
}

void NavBehaviour::OnUpdate() {
    if (!agent) return;
    // Runs for other characters too, since they also have to stop running at their goal.
    Arrive();
    // Only the player's own character reads the screen, and it draws an idle clip only in a frame that the touch
    // has not ended early.
    if (!isMainRole || !sceneCamera || !ReadTouch()) return;
    if (mIsAutoPlayRandomAni) CheckAnimRandomPerUpdate();
}

// Ends a walk once the character is within the stop distance of the agent's destination. The
// distance is measured in all three axes. It then stands the character, records the stop and tells
// the script.
void NavBehaviour::Arrive() {
    const float stop = mIsAutoRuningToBuilding ? mDistanceToDestionationMoveBuildingStopFlag
                                               : mDistanceToDestionationMovePointStopFlag;
    // During a drag the finger decides when to stop, so nearness to an old destination must not
    // end the movement.
    if (!isMove || isRemoteDraging || Distance(GetTransform().Position(), agent->Destination()) > stop) return;
    // Cleared before the script is called, so a plain walk that a callback starts stays marked as
    // a walk.
    isMove = false;
    agent->autoBraking = true;
    PlayAnim("stand");
    SetHere(1, {});
    // The walk may end short of its goal; making the present place the destination keeps the agent
    // from creeping on.
    agent->SetDestination(GetTransform().Position());
    if (mClickNav) {
        const int id = mClickNav->clickID;
        // Forgotten before the call, so the arrival is reported once even if the script raises.
        // The id is read first for that reason.
        mClickNav = nullptr;
        Util::CallMethod(kManager, "OnEndBuildingNavi", {Box(id), Box(mClickBuilding)});
    }
    // The walk is over whatever the callback does: one that raises must not leave it to a later plain MoveTo.
    struct EndWalk {
        NavBehaviour& nav;
        ~EndWalk() {
            nav.mIsAutoRuningToBuilding = false;
            nav.mOnMoveBuildingEndCallbackFunc = nullptr;
        }
    } endWalk{*this};
    if (mIsAutoRuningToBuilding && mOnMoveBuildingEndCallbackFunc) {
        // The copy keeps the function alive if the script cancels the walk from inside the
        // callback, which clears the field.
        const LuaFunction callback = mOnMoveBuildingEndCallbackFunc;
        callback.Call(mOnMoveBuildingEndCallbackParam);
        // Sends what is waiting at once instead of at the next interval.
        SendCommand();
    }
}

// Handles this frame's first touch and returns whether an idle clip may be drawn. It opens, moves
// or closes the drag circle, or passes a short touch on to Tap. With no touch at all it can still
// return true.
bool NavBehaviour::ReadTouch() {
    const std::optional<Touch> touch = Input::FirstTouch();
    const Vector2 p = touch ? touch->position : Vector2{};
    const Ref<SceneObject> canvas = SceneObject::Find("Canvas");
    if (!canvas) return false;
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (width <= 0 || height <= 0) return false;
    const Vector2 size = canvas->GetTransform().GetRect().Size();
    // The screen is halved in whole pixels: on an odd size the centre lies half a pixel before the middle.
    const auto halfWidth = static_cast<float>(width / 2);    // NOLINT(bugprone-integer-division)
    const auto halfHeight = static_cast<float>(height / 2);  // NOLINT(bugprone-integer-division)
    // Pixels become canvas units counted from the centre. On a screen of 1920 by 1080 with a
    // canvas of 1280 by 720, the pixel (1440, 540) gives ((1440 - 960) * 1280 / 1920, 0) = (320,
    // 0).
    const Vector2 c{(p.x - halfWidth) * (size.x / static_cast<float>(width)),
                    (p.y - halfHeight) * (size.y / static_cast<float>(height))};
    const bool began = touch && touch->phase == TouchPhase::Began;
    const bool moved = touch && touch->phase == TouchPhase::Moved;
    const bool ended = touch && touch->phase == TouchPhase::Ended;
    if (began) {
        // The press is kept in both units: canvas units for the distance below, pixels for the UI
        // test, which works on screen points.
        mTouchDownPos = {c.x, c.y, 0};
        mTouchDownMousePos = Vector3::From(p, 0);
    }
    const float d = Distance(c, mTouchDownPos.XY());

    const Ref<ScrollCircle> circle = ScrollCircle::GetInstance();
    // Without a circle the reading stops here, so taps and idle clips are off as well.
    if (!circle) return false;
    const bool shown = circle->GetObject().IsActiveSelf();
    const Ref<Transform> knob = circle->Knob();
    if (mCirCleMoveFlag && moved) {
        if (shown) {
            // The knob's place is relative to the circle: with the circle at (100, 50) and the
            // finger at (130, 90), it sits at (30, 40).
            if (knob) knob->SetLocalPosition(Vector3{c.x, c.y, 0} - circle->GetTransform().LocalPosition());
        } else {
            // A finger that trembles in place must not open the circle, so it has to travel
            // further than this first.
            if (d <= mShowCircleDistance) return false;
            // A drag that began on the UI, or is over it now, belongs to the UI unless
            // mTouchUIIsCanDrag allows both.
            if (!mTouchUIIsCanDrag && (IsOverUI(mTouchDownMousePos.XY()) || IsOverUI(p))) return false;
            circle->GetObject().SetActive(true);
            // The circle opens under the finger's present place, not where the press began, so the
            // knob starts at its centre.
            circle->GetTransform().SetLocalPosition({c.x, c.y, 0});
            if (knob) knob->SetLocalPosition({});
            circle->content = nullptr;
            circle->OnBeginDrag();
        }
        // Runs after the knob is placed, because it takes the knob as its input.
        if (knob) circle->ReSetContentPos(*knob);
        return false;
    }
    if (shown) {
        // A finger that rests leaves the circle open; lifting it during a drag closes it. Either
        // way the touch goes no further, so the end of a drag is not taken for a tap.
        if (ended && isRemoteDraging) {
            circle->content = knob;
            circle->OnEndDrag();
            // Hidden last, after OnEndDrag has run on the still active circle.
            circle->GetObject().SetActive(false);
        }
        return false;
    }
    if (IsOverUI(p) || isRemoteDraging) return false;
    // Read from left to right: a touch not yet ended, or none, allows an idle clip; one that ended
    // too far from its press is no tap but allows it too; for the others Tap decides.
    return !ended || d > mTouchPointMoveDistanceValid || Tap(p, c);
}

// Looks for what lies under a tap and reports the first kind found, so a building hides a
// character behind or before it, and both hide the ground. Returns false when the tap was used on
// a building or a character.
bool NavBehaviour::Tap(Vector2 point, Vector2 canvasPoint) {
    const Ray ray = sceneCamera->ScreenPointToRay(point);
    const Value cx = Box(canvasPoint.x);
    const Value cy = Box(canvasPoint.y);
    const Value zero = Box(0.0F);
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, m_RayCastDepth, buildingLayer)) {
        mClickBuilding = hit.collider ? Ref<SceneObject>(&hit.collider->GetObject()) : nullptr;
        if (!mClickBuilding) return false;
        // Kept in the field because Arrive reports this building when a walk ends. Tap itself
        // starts no walk here; that is left to the script.
        mClickNav = mClickBuilding->GetComponent<NavClick>();
        // A building without a NavClick still uses up the tap, and the ground behind it is not
        // tried.
        if (!mClickNav) return false;
        Util::CallMethod(kManager, "OnClickBuilding",
                         {Box(mClickNav->clickID), Box(hit.point.x), Box(hit.point.y), Box(hit.point.z), cx, cy, zero,
                          Box(mClickBuilding)});
        return false;
    }
    if (Physics::Raycast(ray, hit, m_RayCastDepth, roleLayer)) {
        const Ref<SceneObject> object = &hit.collider->GetObject();
        // The tapped character may be another one or the player's own, so the call passes its id
        // and whether it is the main role.
        const Ref<NavBehaviour> role = object->GetComponent<NavBehaviour>();
        if (!role) return false;
        Util::CallMethod(kManager, "OnClickRole",
                         {Box(role->mObjID), Box(hit.point.x), Box(hit.point.y), Box(hit.point.z), cx, cy, zero,
                          Box(object), Box(role->isMainRole)});
        return false;
    }
    // With walking by touch switched off, or no ground hit, the tap changes nothing and idle clips
    // stay allowed.
    if (!mTouchMoveFlag || !Physics::Raycast(ray, hit, m_RayCastDepth, surfaceLayer)) return true;
    agent->SetDestination(hit.point);
    const Ref<SceneObject> ground = &hit.collider->GetObject();
    Util::CallMethod(kManager, "OnClickSurface",
                     {Box(hit.point.x), Box(hit.point.y), Box(hit.point.z), cx, cy, zero, Box(ground)});
    if (!agent) return false;  // The Lua game may have taken the character away.
    // Read after the script call, so the command carries a destination that the script may have
    // changed.
    SetHere(2, agent->Destination());
    // The walk to the tapped ground replaces one to a building, whose callback must not run on
    // arrival.
    CloseMoveingToBuilding();
    needSendCommand = true;
    isMove = true;
    PlayAnim("run");
    return true;
}

// Tells whether the UI covers a point. With colliders it casts a ray from the UI camera through
// that point; otherwise the event system answers for the current touch and the point is not used.
bool NavBehaviour::IsOverUI(Vector2 point) const {
    if (!mTouchUIUseCollider) return Input::FirstTouch() && EventSystem::IsPointerOverObject();
    const Ref<SceneObject> gui = SceneObject::Find("GuiCamera");
    const Ref<Camera> camera = gui ? gui->GetComponent<Camera>() : nullptr;
    // Without the UI camera nothing counts as covered, so touches go on to the scene.
    if (!camera) return false;
    RaycastHit hit;
    return Physics::Raycast(camera->ScreenPointToRay(point), hit, kUIRayLength, uiLayer);
}

// Scripts reach these members by the strings below, so a changed spelling breaks them even though
// the C++ still builds. Static functions are wrapped in extensions that take an unused Self&,
// which lets a script call them on a character like ordinary methods, although their effect is
// shared.
REFLECT(NavBehaviour, Component) {
    using Self = NavBehaviour;
    type.field("UPLOAD_INTERVAL", &Self::UPLOAD_INTERVAL, Lua)
        .field("agent", &Self::agent, Lua)
        .field("sceneCamera", &Self::sceneCamera, Lua)
        .field("ani", &Self::ani, Lua)
        .field("clickCounting", &Self::clickCounting, Lua)
        .field("isMainRole", &Self::isMainRole, Content | Lua)
        .field("isRemoteDraging", &Self::isRemoteDraging, Lua)
        .field("fixedCounting", &Self::fixedCounting, Lua)
        .field("commandType", &Self::commandType, Lua)
        .field("startPos", &Self::startPos, Lua)
        .field("endPos", &Self::endPos, Lua)
        .field("eulurAngle", &Self::eulurAngle, Lua)
        .field("needSendCommand", &Self::needSendCommand, Lua)
        .field("mClickBuilding", &Self::mClickBuilding, Lua)
        .field("mClickNav", &Self::mClickNav, Lua)
        .field("mIsAutoRuningToBuilding", &Self::mIsAutoRuningToBuilding, Lua)
        .field("mOnMoveBuildingEndCallbackFunc", &Self::mOnMoveBuildingEndCallbackFunc, Lua)
        .field("mOnMoveBuildingEndCallbackParam", &Self::mOnMoveBuildingEndCallbackParam, Lua)
        .field("mLastPlayRandomAnimTime", &Self::mLastPlayRandomAnimTime, Lua)
        .field("mOnPlayRandomAnimTimeAtLeast", &Self::mOnPlayRandomAnimTimeAtLeast, Lua)
        .field("mOnPlayRandomAnimRate", &Self::mOnPlayRandomAnimRate, Lua)
        .field("m_RandomAnimNameArray", &Self::m_RandomAnimNameArray, Lua)
        .field("mIsAutoPlayRandomAni", &Self::mIsAutoPlayRandomAni, Lua)
        .field("mDistanceToDestionationMovePointStopFlag", &Self::mDistanceToDestionationMovePointStopFlag, Lua)
        .field("mDistanceToDestionationMoveBuildingStopFlag", &Self::mDistanceToDestionationMoveBuildingStopFlag, Lua)
        .field("mShowCircleDistance", &Self::mShowCircleDistance, Lua)
        .field("mObjID", &Self::mObjID, Content | Lua)
        .field("mTouchMoveFlag", &Self::mTouchMoveFlag, Lua)
        .field("mCirCleMoveFlag", &Self::mCirCleMoveFlag, Lua)
        .field("mTouchUIUseCollider", &Self::mTouchUIUseCollider, Content | Lua)
        .field("m_RayCastDepth", &Self::m_RayCastDepth, Lua)
        .field("mTouchUIIsCanDrag", &Self::mTouchUIIsCanDrag, Lua)
        .field("mTouchPointMoveDistanceValid", &Self::mTouchPointMoveDistanceValid, Lua)
        .field("mCirCleMoveSpeed", &Self::mCirCleMoveSpeed, Lua)
        .method("SetCommand", &Self::SetCommand, Lua)
        .method("SendCommand", &Self::SendCommand, Lua)
        .method("MoveTo", &Self::MoveTo, Lua)
        .method("MoveFromTo", &Self::MoveFromTo, Lua)
        .method("MoveOffSetTo", &Self::MoveOffSetTo, Lua)
        .method("MoveToBuilding", &Self::MoveToBuilding, Lua)
        .method("CloseMoveingToBuilding", &Self::CloseMoveingToBuilding, Lua)
        .method("CloseAndStopMoveingToBuilding", &Self::CloseAndStopMoveingToBuilding, Lua)
        .method("Stand", &Self::Stand, Lua)
        .method("StandNow", &Self::StandNow, Lua)
        .method("SetRemoteDraging", &Self::SetRemoteDraging, Lua)
        .method("SendRemoteCommand", &Self::SendRemoteCommand, Lua)
        .method("GetSurfaceLayerPos", &Self::GetSurfaceLayerPos, Lua)
        .method("PlayAnim", &Self::PlayAnim, Lua)
        .method("GetAnimPlayingName", &Self::GetAnimPlayingName, Lua)
        .method("CheckAnimRandomPerUpdate", &Self::CheckAnimRandomPerUpdate, Lua)
        .method("PlayRandomAnim", &Self::PlayRandomAnim, Lua)
        .method("ClearRandomAnimName", &Self::ClearRandomAnimName, Lua)
        .method("AddRandomAnimName", &Self::AddRandomAnimName, Lua)
        .method("SetRandomAniAtLeastTime", &Self::SetRandomAniAtLeastTime, Lua)
        .method("SetAutoPlayRandomAnim", &Self::SetAutoPlayRandomAnim, Lua)
        .method("SetMovePointStopDistanceToDestionation", &Self::SetMovePointStopDistanceToDestionation, Lua)
        .method("SetMoveBuildingStopDistanceToDestionation", &Self::SetMoveBuildingStopDistanceToDestionation, Lua)
        .method("SetMainRole", &Self::SetMainRole, Lua)
        .method("SetObjID", &Self::SetObjID, Lua)
        .method("SetShowCirCleMoveDisTimes", &Self::SetShowCirCleMoveDisTimes, Lua)
        .method("SetTouchMoveFlag", &Self::SetTouchMoveFlag, Lua)
        .method("SetCircleMoveFlag", &Self::SetCircleMoveFlag, Lua)
        .method("SetTouchUIUseCollider", &Self::SetTouchUIUseCollider, Lua)
        .method("SetRayCastDepth", &Self::SetRayCastDepth, Lua)
        .method("SetTouchUIIsCanDrag", &Self::SetTouchUIIsCanDrag, Lua)
        .method("SetTouchPointValidDistance", &Self::SetTouchPointValidDistance, Lua)
        .method("SetCircleMoveSpeed", &Self::SetCircleMoveSpeed, Lua)
        .extension(
            "SetUploadRateTime", [](Self&, float time) { Self::SetUploadRateTime(time); }, Lua)
        .method("SetCircleRateTime", &Self::SetCircleRateTime, Lua)
        .method("SetMoveSpeend", &Self::SetMoveSpeend, Lua)
        .method("SetAcceleration", &Self::SetAcceleration, Lua)
        .extension(
            "SetCircleSensitive", [](Self&, float value) { Self::SetCircleSensitive(value); }, Lua)
        .extension(
            "SetCircleMoveSensitive", [](Self&, float value) { Self::SetCircleMoveSensitive(value); }, Lua)
        .extension(
            "SetCirCleMoveDisTimes", [](Self&, float times) { Self::SetCirCleMoveDisTimes(times); }, Lua)
        .extension(
            "SetRemoteFixAddDis", [](Self&, float distance) { Self::SetRemoteFixAddDis(distance); }, Lua)
        .extension(
            "GetCircleObj", [](Self&) { return Self::GetCircleObj(); }, Lua)
        .extension(
            "GetFlowCamera", [](Self&) { return Self::GetFlowCamera(); }, Lua)
        .method("IsCompleteAgent", &Self::IsCompleteAgent, Lua)
        .extension(
            "IsDestroy", [](Self&, const Value& handle) { return GameObjectTool::IsDestroyedHandle(handle); }, Lua)
        .extension(
            "AddNavClickComponent", [](Self&, Ref<SceneObject> go) { Self::AddNavClickComponent(go); }, Lua)
        .extension(
            "AddNavBehaviourComponent", [](Self&, Ref<SceneObject> go) { Self::AddNavBehaviourComponent(go); }, Lua)
        .extension(
            "AddBoxColliderComponent", [](Self&, Ref<SceneObject> go) { Self::AddBoxColliderComponent(go); }, Lua)
        .extension(
            "AddCapsuleColliderComponent", [](Self&, Ref<SceneObject> go) { Self::AddCapsuleColliderComponent(go); },
            Lua)
        .extension(
            "AddObjectComponent",
            [](Self&, Ref<SceneObject> go, const std::string& name) { Self::AddObjectComponent(go, name); }, Lua);
}

}  // namespace helvon
