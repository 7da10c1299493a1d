#pragma once

// The screens of a game whose scene holds them all. The children of "MainCanvas/Panel" are full screens, of which one
// shows at a time; those of "MainCanvas/PopPanel" are pop-ups, which stack above. Showing one activates its object.

#include <string>

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Boxing.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

class PanelRegistry : public Component {
public:
    // A panel's object is named after its member of the game's REFLECTed enumeration.
    template <class PanelEnum>
    void ShowPanel(PanelEnum panel) {
        ShowScreen(NameOf(TypeOf<PanelEnum>(), static_cast<int>(panel)));
    }
    template <class PanelEnum>
    void ShowPopPanel(PanelEnum panel) {
        ShowPopUp(NameOf(TypeOf<PanelEnum>(), static_cast<int>(panel)));
    }

protected:
    // An override calls this one first.
    void OnCreate() override;

    // Throws when the scene has no "MainCanvas".
    static SceneObject& MainCanvas();
    // Shows the object at that path below the canvas and hides it again, so that its components are created before
    // anything needs them.
    static void Prime(std::string_view path);

private:
    using Panels = OrderedMap<std::string, Ref<SceneObject>>;

    static std::string NameOf(const Type& enumeration, int value);
    static Panels ChildrenOf(std::string_view path);
    static Ref<SceneObject> Look(const Panels& panels, const std::string& name);
    void ShowScreen(const std::string& name);
    void ShowPopUp(const std::string& name);

    Panels screens_;
    Panels popUps_;
};

// Each game has a registry class of its own: the one of its running scene, which shows the game's panels.
template <class Self, class PanelEnum>
class PanelRegistryOf : public PanelRegistry {
public:
    static Ref<Self> Instance() { return s_instance; }

    void ShowPanel(PanelEnum panel) { PanelRegistry::ShowPanel(panel); }
    void ShowPopPanel(PanelEnum panel) { PanelRegistry::ShowPopPanel(panel); }

protected:
    // An override calls this one first.
    void OnCreate() override {
        s_instance = static_cast<Self*>(this);
        PanelRegistry::OnCreate();
    }

private:
    friend Self;
    PanelRegistryOf() = default;

    static inline Ref<Self> s_instance;
};

}  // namespace helvon
