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
#include "engine/scene/World.h"
#include "shell/facade/Message.h"

namespace helvon {

class IController {
public:
    // Makes the command that runs one message.
    using CommandMaker = std::function<std::unique_ptr<ICommand>()>;

    virtual ~IController() = default;

    virtual void RegisterCommand(const std::string& messageName, CommandMaker commandType) = 0;
    virtual void RegisterViewCommand(IView& view, const std::vector<std::string>& commandNames) = 0;
    virtual void ExecuteCommand(const IMessage& message) = 0;
    virtual void RemoveCommand(const std::string& messageName) = 0;
    // The view keeps its place among the others, also with no name left.
    virtual void RemoveViewCommand(IView& view, const std::vector<std::string>& commandNames) = 0;
    virtual bool HasCommand(const std::string& messageName) const = 0;
};

class Controller final : public IController, public Service {
public:
    // The world's one controller, made at the first call, on the main thread.
    static Controller& Instance() { return World::Current().Get<Controller>(); }

    void RegisterCommand(const std::string& messageName, CommandMaker commandType) override;
    // A name that the view hears already is not added twice.
    void RegisterViewCommand(IView& view, const std::vector<std::string>& commandNames) override;
    void ExecuteCommand(const IMessage& message) override;
    void RemoveCommand(const std::string& messageName) override;
    void RemoveViewCommand(IView& view, const std::vector<std::string>& commandNames) override;
    bool HasCommand(const std::string& messageName) const override;
    void RemoveView(IView& view);

private:
    CommandMaker FindCommand(const std::string& name) const;
    std::vector<IView*> Views() const;
    bool Listens(IView* view, const std::string& name) const;

    mutable std::mutex m_syncRoot;
    OrderedMap<std::string, CommandMaker> m_commandMap;
    OrderedMap<IView*, std::vector<std::string>> m_viewCmdMap;
};

}  // namespace helvon
