/*
 * Passes command traffic on to the controller and keeps the managers by name as components of one
 * scene object. That object is looked up when it is first needed, not on construction.
 */
#include "shell/facade/Facade.h"

#include "engine/reflect/Type.h"

namespace helvon {

void Facade::InitFramework() {
    // Has to run before any command method, since those use the pointer unchecked. A repeated call
    // keeps the controller already taken.
    if (!m_controller) m_controller = &Controller::Instance();
}

void Facade::RegisterCommand(const std::string& commandName, IController::CommandMaker commandType) {
    m_controller->RegisterCommand(commandName, std::move(commandType));
}

void Facade::RemoveCommand(const std::string& commandName) {
    m_controller->RemoveCommand(commandName);
}

bool Facade::HasCommand(const std::string& commandName) const {
    return m_controller->HasCommand(commandName);
}

void Facade::RemoveMultiCommand(const std::vector<std::string>& commandNames) {
    for (const std::string& name : commandNames) RemoveCommand(name);
}

void Facade::SendMessageCommand(const std::string& message, Value body) {
    // The message is a temporary that ends when this call returns, so a handler that needs it
    // later must copy what it wants.
    m_controller->ExecuteCommand(Message(message, std::move(body)));
}

SceneObject& Facade::AppGameManager() {
    if (!m_GameManager) {
        m_GameManager = SceneObject::Find("GameManager");
        if (!m_GameManager) throw Error("the scene has no object \"GameManager\" to carry the managers");
        m_GameManager->KeepAlive();
    }
    return *m_GameManager;
}

void Facade::RemoveManager(const std::string& typeName) {
    // The entry is still needed to find the component, so it is erased last. For an unknown name
    // Destroy is given an empty handle.
    Destroy(FindManager(typeName));
    m_Managers.Erase(typeName);
}

Ref<Component> Facade::FindManager(const std::string& typeName) const {
    const Ref<Component>* manager = m_Managers.Find(typeName);
    return manager ? *manager : nullptr;
}

void Facade::ThrowOtherClass(const std::string& typeName, const std::type_info& wanted) {
    throw Error("the manager \"{}\" is not a {}", typeName, ClassName(wanted));
}

}  // namespace helvon
