#pragma once

#include "engine/scene/Component.h"

namespace helvon::jovara {

// The banner that shows for a moment when the last hit point is gone.
class GameOverPanel : public Component {
public:
    // Runs on the caller; does nothing while the scene has no banner.
    static Task Show();

protected:
    void OnCreate() override { s_instance = this; }

private:
    static inline Ref<GameOverPanel> s_instance;
};

}  // namespace helvon::jovara
