#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace helvon {

// Shows the frame rate in a corner, and a button that asks the Lua game to switch the kind of its main scene.
class FPSDebug : public Component {
public:
    const std::string& Rate() const { return fpsStr; }

private:
    void OnUpdate() override;
    void OnGUI() override;

    float frames_ = 0;
    float time_ = 0;
    std::string fpsStr;
};

}  // namespace helvon
