/*
 * Raise runs the calls wired by content and then hands the same arguments to the listeners added
 * at run time. A wired call is looked up by method name and argument count each time it runs,
 * while a listener is a held Callable. Both lists are copied before the walk, because what they
 * call may change them.
 */
#include "engine/scene/WiredEvent.h"

#include <algorithm>

#include "engine/core/Guard.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"

namespace helvon {
namespace {

struct Callee {
    Object* instance = nullptr;
    const Method* method = nullptr;
};

Callee FindCallee(const WiredCall& call, size_t argumentCount) {
    // The target comes before its components, so its own method wins. A candidate whose method
    // does not fit the argument count is passed over. The target must exist; Raise looks before it
    // calls Run.
    std::vector<SceneNode*> candidates{&*call.target};
    if (const auto object = call.target.As<SceneObject>()) {
        for (const auto& component : object->Components()) candidates.push_back(component.get());
    }
    for (SceneNode* candidate : candidates) {
        if (const Method* method = candidate->GetType().FindMethod(call.method, Content, argumentCount)) {
            return {candidate, method};
        }
    }
    return {};
}

[[noreturn]] void ThrowNoMethod(const WiredCall& call) {
    throw Error("{} has no method {} that content can call{}", call.target->Path(), call.method,
                call.argument.IsNil() ? "" : " with an argument");
}

}  // namespace

void WiredCall::Check() const {
    // The event's arguments are not known here, so a call without its own argument may name a
    // method that takes one or none. With its own argument, the method must take one.
    if (!FindCallee(*this, 1).method && !(argument.IsNil() && FindCallee(*this, 0).method)) ThrowNoMethod(*this);
}

void WiredCall::Run(std::span<const Value> eventArguments) const {
    const std::span<const Value> arguments = argument.IsNil() ? eventArguments : std::span(&argument, 1);
    // Tries all the arguments first, then none: an event that passes one value can also call a
    // method that takes nothing. An event with two never tries a method that takes one.
    for (const size_t count : {arguments.size(), size_t{0}}) {
        if (const Callee callee = FindCallee(*this, count); callee.method) {
            callee.method->Call(callee.instance, arguments.first(count));
            return;
        }
    }
    ThrowNoMethod(*this);
}

void EventListeners::Add(std::shared_ptr<Callable> listener, Ref<SceneNode> owner) {
    if (!listener) throw Error("a listener must be a function");
    // Invoke only skips listeners whose owner is gone, so they are dropped here and do not pile
    // up.
    std::erase_if(entries_, [](const Entry& entry) { return entry.IsOrphan(); });
    entries_.push_back({std::move(listener), owner});
}

void EventListeners::Remove(const std::shared_ptr<Callable>& listener) {
    // Compares by identity and removes every entry of that listener, even if it was added twice.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.listener == listener; });
}

void EventListeners::RemoveAll() {
    entries_.clear();
}

void EventListeners::Invoke(std::span<const Value> arguments) const {
    for (const Entry& entry : std::vector(entries_)) {
        const auto isSame = [&](const Entry& other) { return other.listener == entry.listener; };
        // Asks the live list again, so a listener removed by an earlier one is no longer called.
        // One added meanwhile is not in the copy and waits for the next event.
        if (entry.IsOrphan() || std::none_of(entries_.begin(), entries_.end(), isSame)) continue;
        const SceneNode* owner = entry.owner.Get();
        Guard([&] { entry.listener->Call(arguments); }, [&] { return owner ? owner->Path() : ""; });
    }
}

const std::shared_ptr<EventListeners>& WiredEventBase::Listeners() {
    // Made on first use, so an event without added listeners carries only a null pointer.
    if (!listeners_) listeners_ = std::make_shared<EventListeners>();
    return listeners_;
}

void WiredEventBase::RemoveAllListeners() {
    if (listeners_) listeners_->RemoveAll();
}

void WiredEventBase::Raise(std::span<const Value> arguments) const {
    for (const WiredCall& call : std::vector(wired)) {
        // A call whose target is gone is skipped without an error.
        if (const SceneNode* target = call.target.Get())
            Guard([&] { call.Run(arguments); }, [&] { return target->Path(); });
    }
    if (listeners_) listeners_->Invoke(arguments);
}

REFLECT(WiredCall) {
    type.field("target", &WiredCall::target, Content)
        .field("method", &WiredCall::method, Content)
        .field("argument", &WiredCall::argument, Content);
}

REFLECT(EventListeners, Object) {
    // Lua gives no owner, so its listeners stay until they are removed.
    type.extension(
            "AddListener",
            [](EventListeners& self, std::shared_ptr<Callable> listener) { self.Add(std::move(listener)); }, Lua)
        .method("RemoveListener", &EventListeners::Remove, Lua)
        .method("RemoveAllListeners", &EventListeners::RemoveAll, Lua);
}

}  // namespace helvon
