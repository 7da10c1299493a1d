#pragma once

// Ties a panel to the Lua module named after its object: "<name>.Awake" when it is created, "<name>.OnDestroy" when
// it is destroyed, and in between the bindings of its buttons, toggles and scroll views to Lua functions. The panel
// holds one reference on its bundle, and perhaps one on a bundle of pictures, which go back when it is destroyed.

#include <map>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "script/LuaFunction.h"
#include "script/LuaTable.h"
#include "shell/facade/Base.h"

namespace helvon {

class LuaBehaviour : public View {
public:
    static constexpr float mClickGap = 0.1F;

    void AddOnEnableHandle(LuaFunction luafunc);
    void AddOnDisableHandle(LuaFunction luafunc);

    void AddClick(Ref<SceneObject> go, LuaFunction luafunc, LuaTable table, bool flag);
    void OnBtnDown(Ref<SceneObject> go, LuaFunction luafunc);
    void OnBtnUp(Ref<SceneObject> go, LuaFunction luafunc);
    // Forgets the function kept under the object's name; what is bound stays bound.
    void RemoveClick(Ref<SceneObject> go);
    void ClearClick();
    void AddToggle(Ref<SceneObject> go, LuaFunction luafunc, LuaTable table);
    void ClearToggleClick(Ref<SceneObject> go);
    void AddDragOnValueChangeEvent(Ref<SceneObject> go, LuaFunction luafunc, LuaTable table);
    void AddPressClick(Ref<SceneObject> go, LuaFunction luafunc1, LuaFunction luafunc2, LuaFunction luafunc3,
                       LuaTable table);

    void SetText(Ref<SceneObject> go, const std::string& s);
    void SetTextColor(Ref<SceneObject> go, int s);
    // Throws, naming the panel, when the other arrays are shorter than `gos`.
    void SetImageArray(const std::vector<Ref<SceneObject>>& gos, const std::vector<std::string>& abNames,
                       const std::vector<std::string>& sTextureName);

    static void Save(const std::string& key, const std::string& value);
    static std::string Load(const std::string& key, const std::string& defaultValue);
    // Only "BoxCollider", as it is spelt.
    static Ref<Component> AddComp(Ref<SceneObject> go, const std::string& compName);
    static void MoveGameObject(Ref<SceneObject> obj, Vector3 start, Vector3 end, float time);
    static void StopMoveGameObject(Ref<SceneObject> obj);

    void OnClick() const;
    void OnClickEvent(Ref<SceneObject> go) const;

    std::string abName;
    std::string textureABName;
    Ref<SceneObject> assetObj;

private:
    REFLECTED(LuaBehaviour);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LogMissing(const SceneObject& go, std::string_view component) const;
    void BindPointer(Ref<SceneObject> go, LuaFunction luafunc, bool isDown);
    void ReleaseBundle(const std::string& bundle) const;

    std::map<std::string, LuaFunction> buttons;
    LuaFunction mOnEnableFuncHandle;
    LuaFunction mOnDisableFuncHandle;
    float mLastNewBieClickTime = -1;
};

}  // namespace helvon
