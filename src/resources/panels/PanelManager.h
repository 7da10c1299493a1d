#pragma once

// Opens the Lua game's panels. A panel is a template of a bundle of its own; the manager copies it under the
// interface root (the object tagged "GuiCamera"), gives it a LuaBehaviour, hands it to Lua and gives the load's
// bundle reference back. It keeps no list of panels: Lua closes one by destroying it.

#include <string>

#include "script/LuaFunction.h"
#include "shell/facade/Base.h"

namespace helvon {

class DragLuaBehaviour;

class PanelManager : public Manager {
public:
    // Empty while no object carries the tag.
    Ref<Transform> Parent();

    // `typ` 1 puts it under "Panel", 2 under "PopPanel", 3 under "BG", and anything else at the top of the scene.
    void CreatePanel(const std::string& name, int nFalg, int typ, LuaFunction func);
    // The panel wakes when Lua first shows it.
    void CreatePanelNotAcitve(const std::string& name, int nFalg, int typ, LuaFunction func);
    // From the bundle "ui/<name>", at the top of the scene, and kept through scene changes.
    void CreateOtherPanel(const std::string& name, int nFalg, LuaFunction func);
    // Adds another one each time.
    Ref<DragLuaBehaviour> AddDragLuaBehaviour(Ref<SceneObject> obj);

private:
    REFLECTED(PanelManager);

    enum class Kind { Active, Inactive, Other };
    void Open(Kind kind, const std::string& name, int nFalg, int typ, LuaFunction func);
    void Place(Kind kind, const std::string& name, const std::string& assetName, const std::string& bundle, int nFalg,
               int typ, const LuaFunction& func, const Value::List& assets);

    Ref<Transform> parent;
};

}  // namespace helvon
