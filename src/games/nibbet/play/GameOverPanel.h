#pragma once

#include "engine/scene/Component.h"

namespace helvon::nibbet {

// The banner that shows for a moment when a game ends.
class GameOverPanel : public Component {
public:
    // Clicks, shows the banner for half a second and hides it. Run it on a host that stays active.
    static Task Show();

private:
    void OnCreate() override { s_instance = this; }
    void OnDestroy() override;

    static inline Ref<GameOverPanel> s_instance;
};

}  // namespace helvon::nibbet
