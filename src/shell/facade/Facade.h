#pragma once

// The registry through which the client's pieces find each other: managers by name, each a component of the scene
// object "GameManager", and the commands and views of the controller. The managers are for the main thread only.

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "shell/facade/Controller.h"
#include "shell/facade/Names.h"

namespace helvon {

class Facade {
public:
    Facade() = default;
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;
    virtual ~Facade() = default;

    // Takes the world's controller, once.
    virtual void InitFramework();
    virtual void RegisterCommand(const std::string& commandName, IController::CommandMaker commandType);
    virtual void RemoveCommand(const std::string& commandName);
    virtual bool HasCommand(const std::string& commandName) const;

    template <std::derived_from<ICommand> Command>
    void RegisterCommand(const std::string& commandName) {
        RegisterCommand(commandName, [] { return std::make_unique<Command>(); });
    }
    template <std::derived_from<ICommand> Command>
    void RegisterMultiCommand(const std::vector<std::string>& commandNames) {
        for (const std::string& name : commandNames) RegisterCommand<Command>(name);
    }
    void RemoveMultiCommand(const std::vector<std::string>& commandNames);
    // The handlers run before it returns, on the caller's thread.
    void SendMessageCommand(const std::string& message, Value body = {});
    IController& GetController() { return *m_controller; }

    // From its first use on, the object outlives scene changes. Throws when the scene has none.
    SceneObject& AppGameManager();

    // A name that is taken keeps its manager.
    void AddManager(const std::string& typeName, Ref<Component> obj) { m_Managers.Add(typeName, obj); }
    // Gives the manager of that name, old or new. A new one is registered after its OnCreate.
    template <class T>
    Ref<T> AddManager(const std::string& typeName) {
        if (!m_Managers.Contains(typeName)) AddManager(typeName, AppGameManager().AddComponent<T>());
        return GetManager<T>(typeName);
    }
    // Empty for an unknown name; throws for a manager of another class.
    template <class T>
    Ref<T> GetManager(const std::string& typeName) const {
        const Ref<Component> manager = FindManager(typeName);
        const Ref<T> wanted = manager.As<T>();
        if (manager && !wanted) ThrowOtherClass(typeName, typeid(T));
        return wanted;
    }
    void RemoveManager(const std::string& typeName);

private:
    Ref<Component> FindManager(const std::string& typeName) const;
    [[noreturn]] static void ThrowOtherClass(const std::string& typeName, const std::type_info& wanted);

    IController* m_controller = nullptr;
    Ref<SceneObject> m_GameManager;
    OrderedMap<std::string, Ref<Component>> m_Managers;
};

}  // namespace helvon
