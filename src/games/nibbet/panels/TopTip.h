#pragma once

#include "games/common/Toast.h"

namespace helvon::nibbet {

// The game's one-line toast.
class TopTip : public Toast {
public:
    // Logs instead while the scene has no toast.
    static void Show(const std::string& tip);
    // The translation of that id.
    static void ShowText(int textId);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void PlayClick() const override;

    static inline Ref<TopTip> s_instance;
};

}  // namespace helvon::nibbet
