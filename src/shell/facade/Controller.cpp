/*
 * Keeps two maps under one mutex, from message name to command maker and from view to the names it
 * hears, and tries the first before the second. The private lookups return copies, so handlers run
 * with the mutex free. The mutex is not recursive: a method that holds it must not call another
 * that locks.
 */
#include "shell/facade/Controller.h"

#include <algorithm>

namespace helvon {

void Controller::RegisterCommand(const std::string& messageName, CommandMaker commandType) {
    const std::lock_guard lock(m_syncRoot);
    m_commandMap.Set(messageName, std::move(commandType));
}

void Controller::RemoveCommand(const std::string& messageName) {
    const std::lock_guard lock(m_syncRoot);
    m_commandMap.Erase(messageName);
}

bool Controller::HasCommand(const std::string& messageName) const {
    return FindCommand(messageName) != nullptr;
}

void Controller::RegisterViewCommand(IView& view, const std::vector<std::string>& commandNames) {
    const std::lock_guard lock(m_syncRoot);
    // Indexing makes the entry for a new view, even when the list of names is empty.
    std::vector<std::string>& known = m_viewCmdMap[&view];
    for (const std::string& name : commandNames) {
        if (std::find(known.begin(), known.end(), name) == known.end()) known.push_back(name);
    }
}

void Controller::RemoveViewCommand(IView& view, const std::vector<std::string>& commandNames) {
    const std::lock_guard lock(m_syncRoot);
    std::vector<std::string>* known = m_viewCmdMap.Find(&view);
    if (!known) return;
    for (const std::string& name : commandNames) std::erase(*known, name);
}

void Controller::RemoveView(IView& view) {
    const std::lock_guard lock(m_syncRoot);
    m_viewCmdMap.Erase(&view);
}

void Controller::ExecuteCommand(const IMessage& message) {
    // A command hides its name from the views: while one is registered, they do not hear that
    // message. The maker is a copy, so a command may remove its own name while it runs.
    if (const CommandMaker make = FindCommand(message.Name())) {
        make()->Execute(message);
        return;
    }
    // Each is asked in its turn, because the view before may have removed it.
    for (IView* view : Views()) {
        // The views were copied before the loop, so one that registers during it misses this
        // message. Until Listens has found the pointer it is only compared, not followed.
        if (Listens(view, message.Name())) view->OnMessage(message);
    }
}

Controller::CommandMaker Controller::FindCommand(const std::string& name) const {
    const std::lock_guard lock(m_syncRoot);
    const CommandMaker* make = m_commandMap.Find(name);
    // The null turns into an empty std::function, which callers test as "no command".
    return make ? *make : nullptr;
}

std::vector<IView*> Controller::Views() const {
    const std::lock_guard lock(m_syncRoot);
    return m_viewCmdMap.Keys();
}

bool Controller::Listens(IView* view, const std::string& name) const {
    const std::lock_guard lock(m_syncRoot);
    const std::vector<std::string>* names = m_viewCmdMap.Find(view);
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

}  // namespace helvon
