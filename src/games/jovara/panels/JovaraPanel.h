#pragma once

#include "games/common/screens/GamePanel.h"
#include "games/jovara/board/GameLogicMgr.h"

namespace helvon::jovara {

// A screen of the game (see GamePanel), with the game's sounds.
class JovaraPanel : public PanelOf<GameLogicMgr> {};

}  // namespace helvon::jovara
