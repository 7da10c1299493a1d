#pragma once

#include "games/common/screens/Banner.h"
#include "games/jovara/board/GameLogicMgr.h"

namespace helvon::jovara {

// The banner that shows for a moment when the last hit point is gone.
class GameOverPanel : public BannerOf<GameOverPanel, GameLogicMgr> {};

}  // namespace helvon::jovara
