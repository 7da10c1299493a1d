#pragma once

#include <string>

#include "games/common/Toast.h"

namespace helvon::jovara {

// The game's one-line toast.
class TopTip : public Toast {
public:
    // Does nothing while the scene has no toast.
    static void Show(const std::string& tip);

protected:
    void OnCreate() override { s_instance = this; }

private:
    void PlayClick() const override;

    static inline Ref<TopTip> s_instance;
};

}  // namespace helvon::jovara
