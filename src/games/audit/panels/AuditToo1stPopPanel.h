#pragma once

// The short tip, which closes itself after a second.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditToo1stPopPanel : public BasePanel {
public:
    void ShowTip(const std::string& tip);
};

}  // namespace helvon::DrovicGame
