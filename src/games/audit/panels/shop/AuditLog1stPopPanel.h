#pragma once

// The seven-day sign-in.

#include "games/audit/panels/BasePanel.h"

namespace helvon::DrovicGame {

class AuditLog1stPopPanel : public BasePanel {
public:
    void Show() override;

private:
    void OnCreate() override;
    void Refresh();
    void ShowDay(const std::string& cell, int day) const;
};

}  // namespace helvon::DrovicGame
