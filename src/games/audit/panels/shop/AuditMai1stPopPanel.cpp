#include "games/audit/panels/shop/AuditMai1stPopPanel.h"

#include "engine/reflect/Reflect.h"
#include "games/audit/panels/AuditMainPanel.h"
#include "games/audit/panels/HuoDeWuPinTiShiPanel.h"
#include "games/audit/scene/AuditGameManager.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::DrovicGame {
namespace {

constexpr int kNoMail = 10014;

}  // namespace

void AuditMai1stPopPanel::OnCreate() {
    rules_ = std::make_unique<MailRules>(Store());
    Click("Box/Close", [this] {
        Hide();
        if (const Ref<SceneObject> hub = SingleGamePanelManager::Instance()->Find(PanelEnum::AuditMainSecPanel)) {
            hub->GetComponent<AuditMainPanel>()->UpdatePlayerInfo();
        }
    });
    const auto then = [this](void (MailRules::*act)()) {
        return [this, act] {
            ((*rules_).*act)();
            UpdateMails();
        };
    };
    Click("Box/Get", then(&MailRules::Collect));
    Click("Box/GetAll", then(&MailRules::CollectAll));
    Click("Box/Del", then(&MailRules::Delete));
    Click("Box/DelAll", then(&MailRules::DeleteAll));
}

// Also when the scene closes, after the game's manager has gone with the record.
void AuditMai1stPopPanel::OnDisable() {
    if (AuditGameManager::Instance()) Player().onMailAdded = nullptr;
}

void AuditMai1stPopPanel::Show() {
    SingleGamePanelManager::Instance()->ShowPop(PanelEnum::AuditMai1stPopPanel);
    // A mail that comes while the list stands empty after a deletion is chosen, so that its text and its collect
    // button show instead of the words for no mail.
    Player().onMailAdded = [self = Ref(this)] {
        if (!self) return;
        if (self->rules_->Selected() < 0) self->rules_->Select(0);
        self->UpdateMails();
    };
    rules_->Select(0);
    UpdateMails();
}

void AuditMai1stPopPanel::UpdateMails() {
    if (!GetObject().IsActiveInHierarchy()) return;
    const auto& mails = Player().mailList;
    const std::vector<Ref<SceneObject>> bars = Rows("Box/List/Viewport/Content/Bar", static_cast<int>(mails.size()));
    for (int i = 0; i < static_cast<int>(bars.size()); ++i) {
        SetTextOf(bars[i]->FindChild("Title"), mails[i].mailTitle);
        SetShownOf(bars[i], "RedPoint", !mails[i].isGet);
        SetShownOf(bars[i], "SelectImage", i == rules_->Selected());
        SingleGamePanelManager::AddClick(bars[i], [this, i] {
            rules_->Select(i);
            UpdateMails();
        });
    }
    UpdateDetail();
}

void AuditMai1stPopPanel::UpdateDetail() {
    const auto& mails = Player().mailList;
    const int chosen = rules_->Selected();
    const bool hasMail = chosen >= 0 && chosen < static_cast<int>(mails.size());
    const AuditMail* mail = hasMail ? &mails[chosen] : nullptr;
    SetText("Box/Detail/Text", mail ? mail->mailContent : Translate(kNoMail));
    const bool hasReward = mail && !mail->rewards.empty();
    SetShown("Box/Detail/Reward", hasReward);
    if (hasReward) SetText("Box/Detail/Reward/Text", HuoDeWuPinTiShiPanel::Describe(mail->rewards.front()));
    SetShown("Box/Get", mail && !mail->isGet);
    SetShown("Box/HasGet", mail && mail->isGet);
    SetShown("Box/Del", mail != nullptr);
}

REFLECT(AuditMai1stPopPanel, BasePanel) {}

}  // namespace helvon::DrovicGame
