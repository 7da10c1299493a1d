#pragma once

#include "games/common/Toast.h"
#include "games/nibbet/board/GameLogicMgr.h"

namespace helvon::nibbet {

// The game's one-line toast.
class TopTip : public ToastOf<TopTip, GameLogicMgr> {
public:
    // Logs the line while the scene has no toast.
    static void Unshown(const std::string& tip);
};

}  // namespace helvon::nibbet
