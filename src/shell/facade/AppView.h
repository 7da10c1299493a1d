#pragma once

#include <string>

#include "shell/facade/Base.h"

namespace helvon {

// A developer's view of the latest update notice. It shows nothing until there is one.
class AppView : public View {
public:
    void OnMessage(const IMessage& notice) override;

    std::string message;

protected:
    void OnCreate() override;

private:
    void OnGUI() override;
};

}  // namespace helvon
