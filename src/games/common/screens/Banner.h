#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "games/common/screens/ShowFor.h"

namespace helvon {

// Each game has a banner class of its own, which shows the banner of its running scene for a moment, with the click
// of its board keeper `Logic`.
template <class Self, class Logic>
class BannerOf : public Component {
public:
    static constexpr double kShown = 0.5;

    // Clicks, shows the banner and hides it again; the wait runs on the caller, which must stay active. Without a
    // banner in the scene only the click and the wait are left.
    static Task Show() {
        Logic::Click();
        co_await ShowFor(s_instance ? &s_instance->GetObject() : nullptr, kShown);
    }

protected:
    void OnCreate() override { s_instance = static_cast<Self*>(this); }

private:
    friend Self;
    BannerOf() = default;

    static inline Ref<Self> s_instance;
};

}  // namespace helvon
