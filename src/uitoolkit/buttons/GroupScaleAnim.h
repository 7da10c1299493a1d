#pragma once

#include <map>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerEvent.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"

namespace helvon {

class Camera;

// Squashes its object, and a group of others with it, while it is pressed, springs it past its size on release, and
// calls Lua on a click inside its hit area. The hit area is a child "Raycast" that keeps its size while the object
// scales.
class GroupScaleAnim : public Component,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler {
public:
    struct BackupData {
        Vector3 LocalScale;
        Vector3 Position;
    };

    // False only without an object.
    bool AddClick(Ref<SceneObject> go, bool isScaleEnable, LuaFunction luafunc, LuaTable table);
    void AddListener(LuaFunction luafunc, LuaTable table);
    void Add(Ref<SceneObject> go);
    void Remove(Ref<SceneObject> go);
    void SetTime(float toMin, float toMax, float toRevert);
    void SetScale(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Ref<SceneObject> mainGo;
    std::vector<Ref<SceneObject>> groupGo;
    Ref<Camera> _uiCamera;
    Ref<Transform> _uiRaycast;

private:
    REFLECTED(GroupScaleAnim);

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override { Revert(); }
    void OnDisable() override { Revert(); }

    Task OnScaleTo(float target, float maxTime);
    Task Shrink();
    Task Spring();
    void SetMainScale(Vector3 scale) const;
    void Revert() const;
    void StopSequences();

    Ref<Transform> _mainGo;
    BackupData _mainData;
    std::map<uint64_t, Ref<Transform>> _goGroup;
    std::map<uint64_t, BackupData> _goGroupScale;
    float _minScale = 0.9F;
    float _minScaleTime = 0.1F;
    float _maxScale = 1.1F;
    float _maxScaleTime = 0.1F;
    float _revertTime = 0.1F;
    TaskHandle _minCoroutine;
    TaskHandle _maxCoroutine;
    LuaFunction _luaFunction;
    LuaTable _luaTable;
    bool _isScaleEnable = true;
};

}  // namespace helvon
