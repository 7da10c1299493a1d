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
    // Every bar hidden, and the list drawn again.
    void UpdateAllPanel() { UpdateMails(); }

    Ref<SceneObject> closeBtn;
    Ref<SceneObject> OneKeyDelBtn, OneKeyGetBtn, DelBtn, GetBtn;
    Ref<SceneObject> GetGrayText;  // Stands where the collect button stood once the mail is collected.
    Ref<SceneObject> MailContainer, MailBarPrefab;
    Ref<SceneObject> MailDetailText;
    Ref<SceneObject> DaoJuPrefab;  // The selected mail's first reward.

private:
    void OnCreate() override;
    void OnDisable() override;
    void UpdateDetail();

    std::unique_ptr<MailRules> rules_;
    std::vector<Ref<SceneObject>> mailobj;
};

}  // namespace helvon::DrovicGame
