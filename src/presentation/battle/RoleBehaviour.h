/*
 * State decides which group of fields is live: the Move fields, the Skill fields with the hit
 * list, or mWoundPlayTime. The public calls fill their group before they set State, so an update
 * does not meet half-written data. Calls that need an effect finish later, in a callback, and
 * check mIsDestory there. The AddEffect family differs mainly in the Attachment it hands to
 * Attach, which passes it on to Place.
 */
#pragma once

// The component on every battle character. The Lua battle drives it: moves, skills, wounds, effects on bones,
// projectiles and the outline. Its state machine runs on the physics step, and it reports arrivals, hit times and
// the ends of skills to Lua. Clips play on the character's Animation; effects come from the resource manager.

#include <functional>
#include <string>
#include <vector>

#include "script/LuaFunction.h"
#include "script/LuaTable.h"
#include "shell/facade/Base.h"

namespace helvon {

class RoleBehaviour : public View {
public:
    enum class RoleState { Stand, Move, Skill, Wound };

    // In scene units; within it MoveUpdata puts the object straight on the target.
    static constexpr float kArrivalDistance = 3.5F;
    static constexpr int kOnce = 1;
    static constexpr int kLoop = 2;

    void SetLuaObj(LuaTable luaObj) { LuaObj = std::move(luaObj); }
    // Takes effect at once, even during a move, whose heading was worked out from the earlier
    // object.
    void SetMoveObj(Ref<SceneObject> obj) { MoveObj = obj; }
    void PlayAnimation(const std::string& animationName, int wrapMode, float fAnimationSpeed);
    void SetOutLine(float outLine);
    void MoveTo(const std::string& aniName, Vector3 targetPost, float speed, LuaFunction func);
    void MoveToByTime(const std::string& aniName, Vector3 targetPost, float time, LuaFunction func);
    void PlaySkill(const std::string& action, const std::string& effect, float time, std::vector<float> woundTime,
                   LuaFunction woundCallBack, LuaFunction func);
    void PlayWound(int campID, const std::string& woundEffect, float woundTime);
    void AddEffect(int campID, const std::string& effectAssert, float delTime, const std::string& bind, float x,
                   float y, float z);
    void AddEffectWithRole(int campID, const std::string& effectAssert, float delTime, const std::string& bind, float x,
                           float y, float z, std::vector<Ref<SceneObject>> roles, std::vector<int> indexes);
    void AddAniWithRole(int campID, const std::string& effectAssert, float delTime, const std::string& bind, float x,
                        float y, float z, std::vector<Ref<SceneObject>> roles, std::vector<int> indexes);
    void AddEffectWithoutTime(int campID, const std::string& effectAssert, const std::string& bind, float x, float y,
                              float z);
    void AddEffectInGameObject(int campID, const std::string& effectAssert, float delTime, Ref<SceneObject> root);
    Ref<SceneObject> GetRoleGameObject(const std::string& rootPath, const std::string& objName);
    void DestroyGameObject(const std::string& rootPath, const std::string& objName);
    void CreateFlyItem(const std::string& assertName, Vector3 startPos, Ref<SceneObject> targetObj,
                       const std::string& bind, float speed, int index, LuaTable luaObj, LuaFunction func);
    void CreateFlyItem(const std::string& assertName, Vector3 startPos, Vector3 targetPos, float speed, int index,
                       LuaTable luaObj, LuaFunction func);
    void MoveUpdata();
    void SkillUpdata();

    // Changing this alone starts no clip and resets no timer.
    RoleState State = RoleState::Stand;
    // Handed to the move callback as its argument.
    LuaTable LuaObj;
    // Set when the component is destroyed; loads that answer afterwards check it.
    bool mIsDestory = false;
    Vector3 TargetPos;
    // Unit vector from the start of the move to its target.
    Vector3 Directtion;
    float Speed = 0;
    // Game time of the last movement step, not of the move's start.
    float MoveTick = 0;
    // May be null: MoveUpdata then does nothing, while starting a move throws.
    Ref<SceneObject> MoveObj;
    LuaFunction MoveCallBack;
    float SkillRunTime = 0;
    // Game time at which PlaySkill was called.
    float SkillTick = 0;
    LuaFunction SkillCallBack;
    // Seconds after SkillTick, in ascending order.
    std::vector<float> mWoundTime;
    // The next entry of mWoundTime to report; equal to its size when none is left.
    int mWoundIndex = 0;
    LuaFunction mWoundCallBack;
    // Game time at which the wound ends, also written by timed effects.
    float mWoundPlayTime = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override { mIsDestory = true; }

private:
    // How an effect hangs on its mount; the defaults are those of AddEffect.
    struct Attachment {
        std::string bind;
        // Relative to the mount, or to the world if the mount is missing.
        Vector3 position;
        bool turnsForCamp = true;
        bool isTimed = true;
        bool carriesRoles = false;
    };

    void OnFixedUpdate() override;
    // Asks for one effect; `arrived` gets the instance, or none.
    void RequestEffect(const std::string& name, std::function<void(Ref<SceneObject>)> arrived);
    void Attach(int campID, const std::string& effectAssert, float delTime, const Attachment& how,
                std::vector<Ref<SceneObject>> roles, std::vector<int> indexes);
    // A null parent is allowed. The roles and indexes are read only if `how` carries roles.
    void Place(SceneObject& effect, int campID, float delTime, const Attachment& how, Ref<Transform> parent,
               const std::vector<Ref<SceneObject>>& roles, const std::vector<int>& indexes);
    void StartMove(const std::string& aniName, Vector3 target, float speed, LuaFunction func);
};

}  // namespace helvon
