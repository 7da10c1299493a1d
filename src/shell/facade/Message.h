#pragma once

#include <string>

#include "engine/reflect/Value.h"

namespace helvon {

// What the facade carries to a command or to views.
class IMessage {
public:
    virtual ~IMessage() = default;

    virtual const std::string& Name() const = 0;
    virtual const Value& Body() const = 0;
    virtual void SetBody(Value body) = 0;
    virtual const std::string& Type() const = 0;
    virtual void SetType(std::string type) = 0;
    virtual std::string ToString() const = 0;
};

class Message final : public IMessage {
public:
    explicit Message(std::string name, Value body = {}, std::string type = {})
        : m_name(std::move(name)), m_body(std::move(body)), m_type(std::move(type)) {}

    const std::string& Name() const override { return m_name; }
    const Value& Body() const override { return m_body; }
    void SetBody(Value body) override { m_body = std::move(body); }
    const std::string& Type() const override { return m_type; }
    void SetType(std::string type) override { m_type = std::move(type); }
    // "null" stands for a body that is not there.
    std::string ToString() const override;

private:
    std::string m_name;
    Value m_body;
    std::string m_type;
};

// A new instance runs each message that is sent under its name.
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const IMessage& message) = 0;
};

// The base of the shell's commands; by itself it does nothing.
class ControllerCommand : public ICommand {
public:
    void Execute(const IMessage&) override {}
};

// Hears the notices that it is registered for, on the thread that sends them.
class IView {
public:
    virtual ~IView() = default;
    virtual void OnMessage(const IMessage& message) = 0;
};

// What the facade keeps by name; it asks nothing of it.
class IManager {
public:
    virtual ~IManager() = default;
};

}  // namespace helvon
