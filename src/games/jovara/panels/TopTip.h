#pragma once

#include "games/common/Toast.h"
#include "games/jovara/board/GameLogicMgr.h"

namespace helvon::jovara {

// The game's one-line toast; a line without a toast in the scene goes unshown.
class TopTip : public ToastOf<TopTip, GameLogicMgr> {};

}  // namespace helvon::jovara
