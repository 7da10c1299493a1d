#include "shell/facade/Controller.h"

#include <algorithm>

namespace helvon {

void Controller::RegisterCommand(const std::string& name, CommandMaker make) {
    const std::lock_guard lock(mutex_);
    commands_.Set(name, std::move(make));
}

void Controller::RemoveCommand(const std::string& name) {
    const std::lock_guard lock(mutex_);
    commands_.Erase(name);
}

bool Controller::HasCommand(const std::string& name) const {
    return FindCommand(name) != nullptr;
}

void Controller::RegisterViewCommand(IView& view, const std::vector<std::string>& names) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string>& known = views_[&view];
    known.insert(known.end(), names.begin(), names.end());
}

void Controller::RemoveViewCommand(IView& view, const std::vector<std::string>& names) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string>* known = views_.Find(&view);
    if (!known) return;
    for (const std::string& name : names) std::erase(*known, name);
}

void Controller::RemoveView(IView& view) {
    const std::lock_guard lock(mutex_);
    views_.Erase(&view);
}

void Controller::ExecuteCommand(const Message& message) {
    if (const CommandMaker make = FindCommand(message.Name)) {
        make()->Execute(message);
        return;
    }
    // Each is asked in its turn, because the view before may have removed it.
    for (IView* view : Views()) {
        if (Listens(view, message.Name)) view->OnMessage(message);
    }
}

Controller::CommandMaker Controller::FindCommand(const std::string& name) const {
    const std::lock_guard lock(mutex_);
    const CommandMaker* make = commands_.Find(name);
    return make ? *make : nullptr;
}

std::vector<IView*> Controller::Views() const {
    const std::lock_guard lock(mutex_);
    return views_.Keys();
}

bool Controller::Listens(IView* view, const std::string& name) const {
    const std::lock_guard lock(mutex_);
    const std::vector<std::string>* names = views_.Find(view);
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

}  // namespace helvon
