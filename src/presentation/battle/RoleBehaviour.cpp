/*
 * Runs one battle character: a call from Lua fills in the data of a move, skill or wound and sets
 * State, and the physics step then advances that state until it falls back to Stand. Effects take
 * a second path, through RequestEffect, whose answer may find the character gone, so the callbacks
 * hold a Ref to it and test that before they touch it. The timed effects and the wound state share
 * one deadline, mWoundPlayTime. Callbacks into Lua come after the state has been updated, because
 * Lua may start the next action from inside them.
 */
#include "presentation/battle/RoleBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/world/animation/Animation.h"
#include "presentation/effects/FlyItem.h"
#include "presentation/effects/WoundEffect.h"
#include "presentation/effects/WoundRoleEffect.h"
#include "resources/ResourceManager.h"
#include "updater/GameManager.h"

namespace helvon {
namespace {

// Lookups by name leave out the mark that copying adds.
constexpr const char* kCloneMark = "(Clone)";

constexpr const char* kOutlineShader = "Toon/Lit Outline";
constexpr const char* kPlainShader = "Toon/Lit";
constexpr const char* kRoot = "root";
constexpr const char* kWoundBone = "root/Bip01/qua";
constexpr float kMoveClipSpeed = 2;

// Camp 1 gets half a turn about the vertical axis, on top of the rotation the object already has;
// other camps keep theirs.
void TurnForCamp(Transform& place, int campID) {
    if (campID == 1) place.Rotate({0, 180, 0});
}

}  // namespace

void RoleBehaviour::OnCreate() {
    mIsDestory = false;
    // The character moves itself until SetMoveObj names another object.
    MoveObj = &GetObject();
    // The rest of the method runs just where outlines are off: it swaps the outline shader for the
    // plain one. Inactive children are included, so a part that is shown later has no outline
    // either.
    if (GameManager::UsesOutlines()) return;
    const std::shared_ptr<Shader> plain = Shader::Require(kPlainShader);
    for (const Ref<Renderer> renderer : GetObject().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            if (material && material->GetShader()->name == kOutlineShader) material->SetShader(plain);
        }
    }
}

void RoleBehaviour::OnFixedUpdate() {
    switch (State) {
        case RoleState::Move: MoveUpdata(); break;
        case RoleState::Skill: SkillUpdata(); break;
        case RoleState::Wound:
            // The deadline is a point in game time, not a duration. Place and AddEffect write the
            // same field, so a timed effect put on during a wound also moves the moment at which
            // the character stands up again.
            if (Time::GameTime() >= mWoundPlayTime) {
                State = RoleState::Stand;
                mWoundPlayTime = 0;
                PlayAnimation("stand", kLoop, 1);
            }
            break;
        case RoleState::Stand: break;
    }
}

void RoleBehaviour::PlayAnimation(const std::string& animationName, int wrapMode, float fAnimationSpeed) {
    const Ref<Animation> animation = GetObject().GetComponent<Animation>();
    // The clip is looked up before anything is stopped, so an unknown name is logged and leaves
    // the current animation running. Callers still change State in that case: a move without its
    // clip goes on moving.
    const std::shared_ptr<AnimationState> state = animation ? animation->GetState(animationName) : nullptr;
    if (!state) {
        Log::Error("{}不存在动画：{}", GetObject().Name(), animationName);
        return;
    }
    animation->Stop();
    // The number from Lua is cast unchecked; kOnce and kLoop are the values used here. Mode and
    // speed are set on the clip's state before it plays.
    state->wrapMode = static_cast<WrapMode>(wrapMode);
    state->speed = fAnimationSpeed;
    animation->Play(animationName);
}

void RoleBehaviour::SetOutLine(float outLine) {
    for (const Ref<Renderer> renderer : GetObject().GetComponentsInChildren<Renderer>(Include::Inactive)) {
        for (const std::shared_ptr<Material>& material : renderer->GetMaterials()) {
            if (material) material->SetFloat("_Outline", outLine);
        }
    }
}

// Shared start of both kinds of move. The target is in the local space of MoveObj's parent, as
// MoveUpdata compares it with the local position. A move begun during another replaces its target
// and callback, and the earlier callback is not called.
void RoleBehaviour::StartMove(const std::string& aniName, Vector3 target, float speed, LuaFunction func) {
    if (!MoveObj) throw Error("the character \"{}\" has no object to move", GetObject().Name());
    TargetPos = target;
    // The heading is fixed here once. MoveUpdata steps along it and compares later headings with
    // it to notice that the target has been passed.
    Directtion = (target - MoveObj->GetTransform().LocalPosition()).Normalized();
    Speed = speed;
    // The clock starts now, so the first step covers just the time since this call.
    MoveTick = Time::GameTime();
    MoveCallBack = std::move(func);
    State = RoleState::Move;
    PlayAnimation(aniName, kLoop, kMoveClipSpeed);
}

void RoleBehaviour::MoveTo(const std::string& aniName, Vector3 targetPost, float speed, LuaFunction func) {
    if (mIsDestory) return;
    StartMove(aniName, targetPost, speed, std::move(func));
}

void RoleBehaviour::MoveToByTime(const std::string& aniName, Vector3 targetPost, float time, LuaFunction func) {
    if (mIsDestory) return;
    // StartMove makes the same check, but the distance below already needs the object.
    if (!MoveObj) throw Error("the character \"{}\" has no object to move", GetObject().Name());
    // The time becomes a speed: 10 units in 2 seconds give 5 units a second.
    const float distance = Distance(MoveObj->GetTransform().LocalPosition(), targetPost);
    // No time at all arrives on the next step; dividing by it would put the character nowhere.
    const float speed = time > 0 ? distance / time : std::numeric_limits<float>::max() / 4;
    // The speed used for no time is huge but finite, because infinity times an elapsed time of
    // zero would be NaN. MoveUpdata caps the step it leads to.
    StartMove(aniName, targetPost, speed, std::move(func));
}

// Advances by elapsed time times speed, then decides whether the target is reached. With 10 units
// to go at speed 5, a step of 0.02 seconds covers 0.1 units; after about 1.3 seconds 3.5 units are
// left, which counts as arrival, and the object is put on the target.
void RoleBehaviour::MoveUpdata() {
    if (!MoveObj) return;
    Transform& place = MoveObj->GetTransform();
    const float now = Time::GameTime();
    // The cap lets a step pass the target by 1 unit at most, however long the frame or high the
    // speed. That is within kArrivalDistance, so such a step ends the move.
    const float travelled = std::min((now - MoveTick) * Speed, Distance(place.LocalPosition(), TargetPos) + 1);
    place.SetLocalPosition(place.LocalPosition() + Directtion * travelled);
    MoveTick = now;
    const Vector3 direction = (TargetPos - place.LocalPosition()).Normalized();
    // Two tests end the move: being near enough, or a heading that differs from the first by about
    // 0.00001 or more. The second catches an object that has passed the target, where the heading
    // flips, or that something else has pushed off its line.
    const bool hasArrived = Distance(place.LocalPosition(), TargetPos) <= kArrivalDistance ||
                            (direction - Directtion).SqrMagnitude() >= 1e-10F;
    if (!hasArrived) return;
    // The state changes and the stand clip starts before Lua is called, so a move or skill begun
    // in the callback is not overwritten afterwards. This callback receives LuaObj; those of the
    // skill get no argument.
    State = RoleState::Stand;
    place.SetLocalPosition(TargetPos);
    PlayAnimation("stand", kLoop, 1);
    MoveCallBack.Call(LuaObj);
}

// Stores the timing first and enters the Skill state last. The hit times and the skill's length
// count from this call, not from the arrival of the effect, so a slow load uses up part of the
// skill's time.
void RoleBehaviour::PlaySkill(const std::string& action, const std::string& effect, float time,
                              std::vector<float> woundTime, LuaFunction woundCallBack, LuaFunction func) {
    SkillRunTime = time;
    SkillTick = Time::GameTime();
    SkillCallBack = std::move(func);
    mWoundTime = std::move(woundTime);
    mWoundCallBack = std::move(woundCallBack);
    // The hits are counted from the start again, whatever was left of an earlier skill.
    mWoundIndex = 0;
    if (effect.empty()) {
        PlayAnimation(action, kOnce, 1);
        State = RoleState::Skill;
        return;
    }
    const Ref<RoleBehaviour> self = this;
    RequestEffect(effect, [self, action](Ref<SceneObject> instance) {
        // A missing effect does not cancel the skill: with no instance the block below is skipped,
        // and the clip and state still start. Until this callback runs, the previous state goes on
        // being updated.
        if (!self || (instance && self->mIsDestory)) return;
        if (instance) {
            Transform& place = instance->GetTransform();
            // Parenting comes first, since the position and angles set next are relative to the
            // root bone.
            place.SetParent(self->GetTransform().Find(kRoot), Keep::World);
            place.SetLocalPosition({});
            place.SetLocalEulerAngles({0, 180, 0});
        }
        self->PlayAnimation(action, kOnce, 1);
        self->State = RoleState::Skill;
    });
}

// Reports hits and then the end of the skill. With hit times 0.3 and 0.6 and a length of 1, Lua
// hears of a hit in the first step at or after each of the two times, and of the end at 1.
void RoleBehaviour::SkillUpdata() {
    const float elapsed = Time::GameTime() - SkillTick;
    // Each step reports one hit at most and looks just at the next in line, so the times must
    // ascend. Several that are overdue come out on successive steps, and those still waiting when
    // the skill ends are dropped.
    if (mWoundIndex < static_cast<int>(mWoundTime.size()) && elapsed >= mWoundTime[mWoundIndex]) {
        // The index moves on before the call, so the same hit is not reported again if Lua calls
        // SkillUpdata from the callback.
        ++mWoundIndex;
        const Ref<RoleBehaviour> self = this;
        mWoundCallBack.Call();
        // The Lua callback can destroy this character; after that no member may be touched.
        if (!self) return;
    }
    if (elapsed < SkillRunTime) return;
    // As with arrival, the character already stands when Lua hears of the end, so Lua can start
    // the next skill at once.
    State = RoleState::Stand;
    PlayAnimation("stand", kLoop, 1);
    SkillCallBack.Call();
}

// Without an effect the wound starts at once. With one it starts when the effect arrives, and its
// time counts from there; if the effect cannot be had, neither the clip nor the state changes.
void RoleBehaviour::PlayWound(int campID, const std::string& woundEffect, float woundTime) {
    if (woundEffect.empty()) {
        mWoundPlayTime = Time::GameTime() + woundTime;
        PlayAnimation("wound", kOnce, 1);
        State = RoleState::Wound;
        return;
    }
    const Ref<RoleBehaviour> self = this;
    RequestEffect(woundEffect, [self, campID, woundTime](Ref<SceneObject> instance) {
        if (!self || !instance || self->mIsDestory) return;
        Transform& place = instance->GetTransform();
        place.SetParent(self->GetTransform().Find(kWoundBone), Keep::World);
        place.SetLocalPosition({});
        TurnForCamp(place, campID);
        // One deadline serves both the effect and the wound state, so they end together: 0.5
        // seconds from game time 20 gives 20.5 for each.
        const float deadline = Time::GameTime() + woundTime;
        instance->GetOrAddComponent<WoundEffect>()->mDelTime = deadline;
        self->mWoundPlayTime = deadline;
        self->PlayAnimation("wound", kOnce, 1);
        self->State = RoleState::Wound;
    });
}

// The single way to the loader. It asks for a list of one name and turns the answer into one
// instance or none, so callers need to test just for null. Without a resource manager it throws,
// and `arrived` is not called.
void RoleBehaviour::RequestEffect(const std::string& name, std::function<void(Ref<SceneObject>)> arrived) {
    const Ref<ResourceManager> resources = GetResManager();
    if (!resources)
        throw Error("the character \"{}\" has no resource manager to load \"{}\"", GetObject().Name(), name);
    resources->LoadEffect(std::vector{name}, [arrived =
                                                  std::move(arrived)](const std::vector<Ref<SceneObject>>& copies) {
        // The loader puts an object named "null" where an effect could not be had.
        const Ref<SceneObject> instance = copies.empty() || copies.front()->Name() == "null" ? nullptr : copies.front();
        // The object named "null" must not stay in the scene; from here on it counts as no effect.
        if (!instance && !copies.empty()) DestroyImmediate(copies.front());
        arrived(instance);
    });
}

// Sets up an effect that has arrived: parent, offset, turn, then lifetime. A missing mount is
// logged and the effect goes to the top of the scene, where the offset becomes a world position.
void RoleBehaviour::Place(SceneObject& effect, int campID, float delTime, const Attachment& how, Ref<Transform> parent,
                          const std::vector<Ref<SceneObject>>& roles, const std::vector<int>& indexes) {
    Transform& place = effect.GetTransform();
    if (!parent) {
        Log::Error("{},挂点不存在:{}", GetObject().Name(), how.bind);
        place.SetParent(nullptr, Keep::World);
    } else {
        place.SetParent(parent, Keep::World);
    }
    place.SetLocalPosition(how.position);
    if (how.turnsForCamp) TurnForCamp(place, campID);
    // An untimed effect gets no deadline and leaves mWoundPlayTime as it was.
    if (!how.isTimed) return;
    const float deadline = Time::GameTime() + delTime;
    // The two components differ in what they carry, but both take the end as a point in game time.
    if (how.carriesRoles) {
        const Ref<WoundRoleEffect> carrier = effect.GetOrAddComponent<WoundRoleEffect>();
        carrier->mDelTime = deadline;
        carrier->SetRole(roles, indexes);
    } else {
        effect.GetOrAddComponent<WoundEffect>()->mDelTime = deadline;
    }
    // This happens in whatever state the character is. For an effect of 3 seconds placed at game
    // time 10 the field becomes 13, and a wound in progress then lasts until 13.
    mWoundPlayTime = deadline;
}

// Loads an effect and places it once it arrives. The roles and indexes are moved into the
// callback, because the caller's lists are gone by the time it may run.
void RoleBehaviour::Attach(int campID, const std::string& effectAssert, float delTime, const Attachment& how,
                           std::vector<Ref<SceneObject>> roles, std::vector<int> indexes) {
    const Ref<RoleBehaviour> self = this;
    RequestEffect(effectAssert, [self, campID, delTime, how, roles = std::move(roles),
                                 indexes = std::move(indexes)](Ref<SceneObject> instance) {
        if (!instance) return;
        // Nobody else would remove an effect that arrives for a character already gone, so it is
        // destroyed here.
        if (!self || self->mIsDestory) return DestroyImmediate(instance);
        // The mount is searched for on arrival, not at the request, so it is the one the character
        // has at that moment.
        self->Place(*instance, campID, delTime, how, self->GetTransform().Find(how.bind), roles, indexes);
    });
}

// Reuses an effect of the same name under the same mount instead of stacking a second one. In that
// case campID and the offset are not applied again, and the lifetime restarts from now rather than
// being added to what was left.
void RoleBehaviour::AddEffect(int campID, const std::string& effectAssert, float delTime, const std::string& bind,
                              float x, float y, float z) {
    if (effectAssert.empty()) return;
    // One that hangs there already starts again.
    if (const Ref<SceneObject> attached = GetRoleGameObject(bind, effectAssert)) {
        // Switching the object off and on is what restarts it.
        attached->SetActive(false);
        attached->SetActive(true);
        const float deadline = Time::GameTime() + delTime;
        attached->GetOrAddComponent<WoundEffect>()->mDelTime = deadline;
        mWoundPlayTime = deadline;
        return;
    }
    Attach(campID, effectAssert, delTime, {bind, {x, y, z}}, {}, {});
}

// Unlike AddEffect it does not look for an effect already there, so repeated calls add further
// instances. The roles go to a WoundRoleEffect in place of the plain WoundEffect.
void RoleBehaviour::AddEffectWithRole(int campID, const std::string& effectAssert, float delTime,
                                      const std::string& bind, float x, float y, float z,
                                      std::vector<Ref<SceneObject>> roles, std::vector<int> indexes) {
    if (effectAssert.empty()) return;
    Attach(campID, effectAssert, delTime, {.bind = bind, .position = {x, y, z}, .carriesRoles = true}, std::move(roles),
           std::move(indexes));
}

// Differs from AddEffectWithRole in that the instance keeps its own rotation for either camp.
void RoleBehaviour::AddAniWithRole(int campID, const std::string& effectAssert, float delTime, const std::string& bind,
                                   float x, float y, float z, std::vector<Ref<SceneObject>> roles,
                                   std::vector<int> indexes) {
    Attach(campID, effectAssert, delTime,
           {.bind = bind, .position = {x, y, z}, .turnsForCamp = false, .carriesRoles = true}, std::move(roles),
           std::move(indexes));
}

// The effect stays until something else removes it, for example DestroyGameObject. The 0 passed as
// its time is not read, since isTimed is false.
void RoleBehaviour::AddEffectWithoutTime(int campID, const std::string& effectAssert, const std::string& bind, float x,
                                         float y, float z) {
    if (effectAssert.empty()) return;
    Attach(campID, effectAssert, 0, {.bind = bind, .position = {x, y, z}, .isTimed = false}, {}, {});
}

// Hangs the effect on another object, but its deadline still goes into this character's
// mWoundPlayTime. The default Attachment applies: no offset, turned for the camp, timed, no roles.
void RoleBehaviour::AddEffectInGameObject(int campID, const std::string& effectAssert, float delTime,
                                          Ref<SceneObject> root) {
    if (effectAssert.empty() || !root) return;
    const Ref<RoleBehaviour> self = this;
    RequestEffect(effectAssert, [self, campID, delTime, root](Ref<SceneObject> instance) {
        if (!instance) return;
        // The root was there at the request but may have gone during the load, so it is tested
        // again.
        if (!self || self->mIsDestory || !root) return DestroyImmediate(instance);
        self->Place(*instance, campID, delTime, {}, &root->GetTransform(), {}, {});
    });
}

// Searches the direct children of the mount and returns the first whose name matches exactly once
// the copy mark is removed: "fire(Clone)" is found as "fire". A missing mount gives null, like a
// missing child.
Ref<SceneObject> RoleBehaviour::GetRoleGameObject(const std::string& rootPath, const std::string& objName) {
    const Ref<Transform> root = GetTransform().Find(rootPath);
    if (!root) return nullptr;
    for (const Ref<Transform> child : root->Children()) {
        if (ReplaceAll(child->GetObject().Name(), kCloneMark, "") == objName) return &child->GetObject();
    }
    return nullptr;
}

// Matches by the start of the name, more loosely than GetRoleGameObject: "fire" fits "fire(Clone)"
// and also "fire2".
void RoleBehaviour::DestroyGameObject(const std::string& rootPath, const std::string& objName) {
    const Ref<Transform> root = GetTransform().Find(rootPath);
    if (!root) return;
    for (const Ref<Transform> child : root->Children()) {
        // Only the first match goes. Returning at once also avoids walking on through children
        // that have just changed.
        if (child->GetObject().Name().starts_with(objName)) return DestroyImmediate(&child->GetObject());
    }
}

// Reads the mount's world position once, at the call, so the projectile aims at where the target
// was then. Without a target or mount nothing is launched and func is not called.
void RoleBehaviour::CreateFlyItem(const std::string& assertName, Vector3 startPos, Ref<SceneObject> targetObj,
                                  const std::string& bind, float speed, int index, LuaTable luaObj, LuaFunction func) {
    if (assertName.empty() || !targetObj) return;
    const Ref<Transform> point = targetObj->GetTransform().Find(bind);
    if (!point) return;
    CreateFlyItem(assertName, startPos, point->Position(), speed, index, std::move(luaObj), std::move(func));
}

// The start is a world position and the instance is given no parent here, so the projectile does
// not move along with the character.
void RoleBehaviour::CreateFlyItem(const std::string& assertName, Vector3 startPos, Vector3 targetPos, float speed,
                                  int index, LuaTable luaObj, LuaFunction func) {
    if (assertName.empty()) return;
    const Ref<RoleBehaviour> self = this;
    RequestEffect(assertName, [self, startPos, targetPos, speed, index, luaObj, func](Ref<SceneObject> instance) {
        if (!instance || !self || self->mIsDestory) return;
        instance->GetTransform().SetPosition(startPos);
        instance->GetOrAddComponent<FlyItem>()->CreateAndAutoDestroy(targetPos, speed, index, luaObj, func);
    });
}

namespace {

// Lua passes the six characters and their six mount numbers one by one.
template <auto method>
void WithSixRoles(RoleBehaviour& self, int camp, const std::string& effect, float delTime, const std::string& bind,
                  float x, float y, float z, Ref<SceneObject> r1, Ref<SceneObject> r2, Ref<SceneObject> r3,
                  Ref<SceneObject> r4, Ref<SceneObject> r5, Ref<SceneObject> r6, int i1, int i2, int i3, int i4, int i5,
                  int i6) {
    (self.*method)(camp, effect, delTime, bind, x, y, z, {r1, r2, r3, r4, r5, r6}, {i1, i2, i3, i4, i5, i6});
}

}  // namespace

// The names follow the order of the enum.
REFLECT(RoleBehaviour::RoleState) {
    type.values({"Stand", "Move", "Skill", "Wound"});
}

// These strings are the names Lua uses, so their spelling must stay as it is. The two role methods
// go through WithSixRoles, which gathers Lua's single arguments into lists. CreateFlyItem is
// registered twice under one name, and the casts select the overload.
REFLECT(RoleBehaviour, View) {
    using Self = RoleBehaviour;
    type.field("State", &Self::State, Lua)
        .field("mIsDestory", &Self::mIsDestory, Lua)
        .field("MoveObj", &Self::MoveObj, Lua)
        .field("mWoundPlayTime", &Self::mWoundPlayTime, Lua)
        .method("SetLuaObj", &Self::SetLuaObj, Lua)
        .method("SetMoveObj", &Self::SetMoveObj, Lua)
        .method("PlayAnimation", &Self::PlayAnimation, Lua)
        .method("SetOutLine", &Self::SetOutLine, Lua)
        .method("MoveTo", &Self::MoveTo, Lua)
        .method("MoveToByTime", &Self::MoveToByTime, Lua)
        .method("PlaySkill", &Self::PlaySkill, Lua)
        .method("PlayWound", &Self::PlayWound, Lua)
        .method("AddEffect", &Self::AddEffect, Lua)
        .extension("AddEffectWithRole", &WithSixRoles<&Self::AddEffectWithRole>, Lua)
        .extension("AddAniWithRole", &WithSixRoles<&Self::AddAniWithRole>, Lua)
        .method("AddEffectWithoutTime", &Self::AddEffectWithoutTime, Lua)
        .method("AddEffectInGameObject", &Self::AddEffectInGameObject, Lua)
        .method("GetRoleGameObject", &Self::GetRoleGameObject, Lua)
        .method("DestroyGameObject", &Self::DestroyGameObject, Lua)
        .method("CreateFlyItem",
                static_cast<void (Self::*)(const std::string&, Vector3, Ref<SceneObject>, const std::string&, float,
                                           int, LuaTable, LuaFunction)>(&Self::CreateFlyItem),
                Lua)
        .method("CreateFlyItem",
                static_cast<void (Self::*)(const std::string&, Vector3, Vector3, float, int, LuaTable, LuaFunction)>(
                    &Self::CreateFlyItem),
                Lua)
        .method("MoveUpdata", &Self::MoveUpdata, Lua)
        .method("SkillUpdata", &Self::SkillUpdata, Lua);
}

}  // namespace helvon
