#pragma once

#include <string>

#include "engine/reflect/Value.h"

namespace helvon {

// What the facade carries to a command or to views.
struct Message {
    std::string Name;
    Value Body;
    std::string Type;

    std::string ToString() const;
};

// A new instance runs each message that is sent under its name.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const Message& message) = 0;
};

// Hears the notices that it is registered for, on the thread that sends them.
class IView {
public:
    virtual ~IView() = default;
    virtual void OnMessage(const Message& message) = 0;
};

}  // namespace helvon
