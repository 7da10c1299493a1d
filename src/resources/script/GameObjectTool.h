#pragma once

// Small scene-object operations for the Lua game, in the forms that it finds convenient. Several numbers come back
// as output parameters, which Lua receives as extra results. An object that a step does not check must be present.

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

enum class TransformOperateType {
    Position,
    Rotation,
    EulerAngles,
    LocalPosition,
    LocalRotation,
    LocalEulerAngles,
    LocalScale,
    RTPosition,
    RTSizeDelta,
    RTPivot,
};

struct GameObjectTool {
    static void SetVector(Ref<SceneObject> obj, int type, float x, float y, float z, float w);
    static void GetVector(Ref<SceneObject> obj, int type, float& x, float& y, float& z, float& w);
    // A chain of child names below obj; inactive ones count. Nothing for a path that leads nowhere.
    static Ref<SceneObject> FindChild(Ref<SceneObject> obj, const std::string& path);

    // The picture arrives on a later frame, if it arrives.
    static void SetImage(Ref<SceneObject> go, const std::string& abName, const std::string& sTextureName);
    static void SetImageNativeSize(Ref<SceneObject> go, const std::string& abName, const std::string& sTextureName);
    static void SetWWWImage(Ref<SceneObject> go, const std::string& imageURL);

    static Ref<SceneObject> InstantiateFightModel(Ref<SceneObject> model);
    static bool CheckExistEffectInFightRole(Ref<SceneObject> obj, const std::string& effectName);
    // True masks by the shape of an image, false clips to the rectangle.
    static void SetMaskOrRectMask2D(Ref<SceneObject> obj, bool mask);

    static void CalMovePos(float speed, float elapse, float mX, float mZ, float tX, float tZ, float& rX, float& rZ);
    static void SplitStringToVector(const std::string& a, float& resultX, float& resultY, float& resultZ);
    static void SplitTime(const std::string& a, std::vector<float>& value, int& length);

    static void SetFightRoleUI(Ref<SceneObject> obj);
    static bool IsDestroy(Ref<SceneObject> go) { return !go; }
    static bool IsDestroy(Ref<Component> comp) { return !comp; }
    // What Lua asks of a handle that may have outlived its object: true for nil and for a scene object or component
    // that has been destroyed. It is the one use of a destroyed object that is not an error.
    static bool IsDestroyedHandle(const Value& handle);
    static void SetParent(Ref<SceneObject> obj, Ref<SceneObject> parent);
    static void Rotate(Ref<SceneObject> obj, float x, float y, float z);
    // Along its own axes, never below the ground.
    static void Translate(Ref<SceneObject> obj, float x, float y, float z);
    static void ChangeLayer(Ref<SceneObject> obj, const std::string& layerName);
    static void ChangeTotalLayer(Ref<SceneObject> obj, const std::string& layerName);
    // A turn about the vertical only.
    static void LookAt(Ref<SceneObject> obj, Ref<SceneObject> target);
    static void FromToRotation(float fromX, float fromY, float fromZ, float toX, float toY, float toZ, float& resultX,
                               float& resultY, float& resultZ);
    static void TransformPoint(Ref<SceneObject> obj, float x, float y, float z, float& resultX, float& resultY,
                               float& resultZ);
    // Nothing past the last child; a negative index throws.
    static Ref<SceneObject> GetChild(Ref<SceneObject> obj, int index);
    // The first direct child whose name holds `name`.
    static Ref<SceneObject> ExistChild(Ref<SceneObject> obj, const std::string& name);
    static float Distance(float aX, float aY, float aZ, float bX, float bY, float bZ);
    static void GetTextPreferre(Ref<SceneObject> obj, float& resultX, float& resultY);
    static void SetRectTransformLength(Ref<SceneObject> obj, float length);
    static float GetRectTransformLength(Ref<SceneObject> obj);
    // Full screen on black, with the controls hidden and the picture fitted.
    static void PlayMovie(const std::string& movieName);
    static void Quit();
    // Against the adapter's name; without a window there is none.
    static bool IsGPU(const std::string& name);
    // The clips of obj's Animation. A mode is a WrapMode's number; a missing object, component or clip does nothing.
    static void PlayAni(Ref<SceneObject> obj, const std::string& name, float speed, int mode);
    static void PlayerAniByTime(Ref<SceneObject> obj, const std::string& name, float time, float speed, int mode);
    static void StopAni(Ref<SceneObject> obj);
    static bool IsPlayingAni(Ref<SceneObject> obj, const std::string& aniName);
    // The clip's length in seconds; 0, with an error, when there is none.
    static float GetAniTime(Ref<SceneObject> obj, const std::string& aniName);
    static void ParticleScaler(Ref<SceneObject>, float) {}
    static std::string ReplaceString(const std::string& str, const std::string& old, const std::string& need);
    // Only the seconds part of the difference, as the game has always had it.
    static int GetIntervel(const DateTime& oldTime, const DateTime& newTime);
};

// The same test of a destroyed object, and movies on a background of a choice.
struct GameObjcectTool {
    static bool IsDestroy(Ref<SceneObject> go) { return !go; }
    static bool IsDestroy(Ref<Component> comp) { return !comp; }
    // `typ` and `scaleMode` are the phone player's control and scaling modes, which a desktop player has no use for.
    static void PlayMovie(const std::string& movieName, int typ, int color = 1, int scaleMode = 1);
};

}  // namespace helvon
