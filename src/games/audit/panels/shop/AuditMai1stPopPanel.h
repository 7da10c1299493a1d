#pragma once

// The mails: read one, collect it or all, delete it or all.

#include <memory>

#include "games/audit/panels/BasePanel.h"
#include "games/audit/rules/MailRules.h"

namespace helvon::DrovicGame {

class AuditMai1stPopPanel : public BasePanel {
public:
    void Show() override;
    void UpdateMails();

private:
    void OnCreate() override;
    void OnDisable() override;
    void UpdateDetail();

    std::unique_ptr<MailRules> rules_;
};

}  // namespace helvon::DrovicGame
