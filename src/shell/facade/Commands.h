#pragma once

#include "shell/facade/Message.h"

namespace helvon {

// Makes the managers.
class InitCommand : public ICommand {
public:
    void Execute(const Message& message) override;
};

// Makes the content updater.
class StartUpCommand : public ICommand {
public:
    void Execute(const Message& message) override;
};

}  // namespace helvon
