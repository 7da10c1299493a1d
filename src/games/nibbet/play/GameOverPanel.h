#pragma once

#include "games/common/screens/Banner.h"
#include "games/nibbet/board/GameLogicMgr.h"

namespace helvon::nibbet {

// The banner that shows for a moment when a game ends.
class GameOverPanel : public BannerOf<GameOverPanel, GameLogicMgr> {};

}  // namespace helvon::nibbet
