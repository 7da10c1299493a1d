#pragma once

// The end of a tower fight: won or lost, and the stars.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class FightResultPopPanel : public BasePanel {
public:
    void ShowResult(bool isPlayerWin, const std::string& dungeonName, int stars, std::function<void()> onClose);

private:
    std::function<void()> onClose_;
};

}  // namespace helvon::DrovicGame
