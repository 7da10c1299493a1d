#pragma once

#include "games/common/screens/GamePanel.h"
#include "games/nibbet/board/GameLogicMgr.h"

namespace helvon::nibbet {

// A screen of the game (see GamePanel), with the game's sounds.
class NibbetPanel : public PanelOf<GameLogicMgr> {};

}  // namespace helvon::nibbet
