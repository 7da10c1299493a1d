#pragma once

#include "engine/scene/Component.h"

namespace helvon {

// A developer's buttons for watching memory: they start a release pass, and have the Lua game load or drop all its
// characters and effects.
class Release : public Component {
private:
    void OnGUI() override;
};

}  // namespace helvon
