#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace helvon {

// Keeps a listener on its event for as long as it lives.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Cancel() { listener_.reset(); }

private:
    std::shared_ptr<void> listener_;
};

// Native listeners, called in the order in which they subscribed. A listener may subscribe, cancel or destroy the
// event; one that is added during a call hears the next. What a listener throws is logged and the others still run.
// (For events that content or Lua listens to, see scene/WiredEvent.h.)
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Subscription Subscribe(Listener listener) {
        auto held = std::make_shared<Listener>(std::move(listener));
        auto listeners = listeners_ ? std::make_shared<List>(*listeners_) : std::make_shared<List>();
        std::erase_if(*listeners, [](const auto& entry) { return entry.expired(); });
        listeners->push_back(held);
        listeners_ = std::move(listeners);
        return Subscription(std::move(held));
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> listeners = listeners_;
        if (!listeners) return;
        for (const auto& entry : *listeners) {
            if (const auto listener = entry.lock()) Guard([&] { (*listener)(args...); });
        }
    }

private:
    using List = std::vector<std::weak_ptr<Listener>>;
    std::shared_ptr<const List> listeners_;  // Replaced, never changed, so that a call can go on walking it.
};

}  // namespace helvon
