#pragma once

// Routes a message to the command of its name or, when there is none, to the views that listen to the name. Any
// thread may call it. Handlers run on the sender's thread and outside the lock, so they may send in turn; what they
// throw reaches the sender. A view is removed before it is destroyed.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "shell/facade/Message.h"

namespace helvon {

class Controller {
public:
    using CommandMaker = std::function<std::unique_ptr<ICommand>()>;

    void RegisterCommand(const std::string& name, CommandMaker make);
    void RemoveCommand(const std::string& name);
    bool HasCommand(const std::string& name) const;

    void RegisterViewCommand(IView& view, const std::vector<std::string>& names);
    // The view keeps its place among the others, also with no name left.
    void RemoveViewCommand(IView& view, const std::vector<std::string>& names);
    void RemoveView(IView& view);

    void ExecuteCommand(const Message& message);

private:
    CommandMaker FindCommand(const std::string& name) const;
    std::vector<IView*> Views() const;
    bool Listens(IView* view, const std::string& name) const;

    mutable std::mutex mutex_;
    OrderedMap<std::string, CommandMaker> commands_;
    OrderedMap<IView*, std::vector<std::string>> views_;
};

}  // namespace helvon
