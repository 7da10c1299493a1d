#pragma once

#include "shell/facade/Message.h"

namespace helvon {

// Makes the managers.
class InitCommand : public ControllerCommand {
public:
    void Execute(const IMessage& message) override;
};

// Makes the content updater.
class StartUpCommand : public ControllerCommand {
public:
    void Execute(const IMessage& message) override;
};

}  // namespace helvon
