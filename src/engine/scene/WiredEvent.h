#pragma once

// An event of a component that content, Lua and native code can all listen to, such as a button's click. The calls
// that content has wired run first, then the added listeners in their order. What one throws is logged and the rest
// still run. Declare it with `type.event<&Button::onClick>("onClick")`.

#include <functional>
#include <memory>
#include <vector>

#include "engine/reflect/Boxing.h"
#include "engine/scene/SceneNode.h"

namespace helvon {

// A call of a Content method. With an object as the target, it is the object's own method or that of the first of its
// components that has one of the name. Without an argument of its own, a method that takes one gets the event's.
struct WiredCall {
    Ref<SceneNode> target;
    std::string method;
    Value argument;

    // Throws when the target has no such method.
    void Check() const;
    void Run(std::span<const Value> eventArguments) const;
};

// The listeners that were added at run time. A copy of the object does not get them.
class EventListeners : public Object {
public:
    // A listener with an owner ends with it.
    void Add(std::shared_ptr<Callable> listener, Ref<SceneNode> owner = nullptr);
    void Remove(const std::shared_ptr<Callable>& listener);
    void RemoveAll();
    void Invoke(std::span<const Value> arguments) const;

private:
    struct Entry {
        std::shared_ptr<Callable> listener;
        Ref<SceneNode> owner;

        bool IsOrphan() const { return owner.Id() != EntityId{} && !owner; }
    };

    std::vector<Entry> entries_;
};

class WiredEventBase {
public:
    std::vector<WiredCall> wired;

    const std::shared_ptr<EventListeners>& Listeners();
    // Leaves the wired calls.
    void RemoveAllListeners();

protected:
    void Raise(std::span<const Value> arguments) const;

private:
    std::shared_ptr<EventListeners> listeners_;
};

template <class... Args>
class WiredEvent : public WiredEventBase {
public:
    // The listener ends with its owner, so it may capture the owner's `this`. The result serves to remove it.
    std::shared_ptr<Callable> AddListener(Ref<SceneNode> owner, std::function<void(Args...)> listener) {
        auto callable = detail::CallableOf(Box(listener));
        Listeners()->Add(callable, owner);
        return callable;
    }

    template <class Owner, class Class>
    std::shared_ptr<Callable> AddListener(Owner* owner, void (Class::*method)(Args...)) {
        return AddListener(owner, [owner, method](Args... arguments) { (owner->*method)(arguments...); });
    }

    void RemoveListener(const std::shared_ptr<Callable>& listener) { Listeners()->Remove(listener); }
    void Invoke(const Args&... arguments) const { Raise(BoxAll(arguments...)); }
};

}  // namespace helvon
