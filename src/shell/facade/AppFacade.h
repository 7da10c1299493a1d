#pragma once

// The registry through which the client's pieces find each other: managers by name, each a component of the scene
// object "GameManager", and the commands and views of the controller. It lives as long as the world. The managers are
// for the main thread only.

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "shell/facade/Controller.h"
#include "shell/facade/Names.h"

namespace helvon {

class AppFacade : public Service {
public:
    static AppFacade& Instance() { return World::Current().Get<AppFacade>(); }

    AppFacade();

    // Each of these does its work once: Init makes the managers, StartUp the content updater.
    void Init() { SendOnce(NotiConst::INIT); }
    void StartUp() { SendOnce(NotiConst::START_UP); }

    Controller& GetController() { return controller_; }
    template <std::derived_from<ICommand> Command>
    void RegisterCommand(const std::string& name) {
        controller_.RegisterCommand(name, [] { return std::make_unique<Command>(); });
    }
    void RemoveCommand(const std::string& name) { controller_.RemoveCommand(name); }
    bool HasCommand(const std::string& name) const { return controller_.HasCommand(name); }
    void SendMessageCommand(const std::string& name, Value body = {});

    // From its first use on, the object outlives scene changes. Throws when the scene has none.
    SceneObject& AppGameManager();

    // A name that is taken keeps its manager.
    void AddManager(const std::string& name, Ref<Component> manager) { managers_.Add(name, manager); }
    // Gives the manager of that name, old or new. A new one is registered after its OnCreate.
    template <class T>
    Ref<T> AddManager(const std::string& name) {
        if (!managers_.Contains(name)) AddManager(name, AppGameManager().AddComponent<T>());
        return GetManager<T>(name);
    }
    // Empty for an unknown name; throws for a manager of another class.
    template <class T>
    Ref<T> GetManager(const std::string& name) const {
        const Ref<Component> manager = FindManager(name);
        const Ref<T> wanted = manager.As<T>();
        if (manager && !wanted) ThrowOtherClass(name, typeid(T));
        return wanted;
    }
    void RemoveManager(const std::string& name);

private:
    void SendOnce(const std::string& name);
    Ref<Component> FindManager(const std::string& name) const;
    [[noreturn]] static void ThrowOtherClass(const std::string& name, const std::type_info& wanted);

    Controller controller_;
    Ref<SceneObject> managerObject_;
    OrderedMap<std::string, Ref<Component>> managers_;
};

}  // namespace helvon
