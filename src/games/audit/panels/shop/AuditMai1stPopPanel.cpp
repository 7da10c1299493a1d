/*
 * Shows the player's mails as a list of bars, and the chosen mail's text, reward and buttons.
 * Clicks go to MailRules, which holds the chosen index and acts on the mails; the list is then
 * drawn again from the player's mailList, so the rule must run before the redraw. Show also hangs
 * a handler on the player's record for mail that arrives while the panel is open, and OnDisable
 * takes it off.
 */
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
    SingleGamePanelManager::AddClick(closeBtn, [this] {
        Hide();
        // The hub may not be there, so it is looked up at each close, and its player info is
        // redrawn only if it is found.
        if (const Ref<SceneObject> hub = SingleGamePanelManager::Instance()->Find(PanelEnum::AuditMainSecPanel)) {
            hub->GetComponent<AuditMainPanel>()->UpdatePlayerInfo();
        }
    });
    // Pairs a rule with the redraw that follows it. The inner handler copies both member pointers,
    // because act and redraw are gone once this lambda returns.
    const auto then = [this](void (MailRules::*act)(), void (AuditMai1stPopPanel::*redraw)()) {
        return [this, act, redraw] {
            ((*rules_).*act)();
            (this->*redraw)();
        };
    };
    SingleGamePanelManager::AddClick(GetBtn, then(&MailRules::Collect, &AuditMai1stPopPanel::UpdateMails));
    SingleGamePanelManager::AddClick(OneKeyGetBtn, then(&MailRules::CollectAll, &AuditMai1stPopPanel::UpdateMails));
    SingleGamePanelManager::AddClick(DelBtn, then(&MailRules::Delete, &AuditMai1stPopPanel::UpdateAllPanel));
    SingleGamePanelManager::AddClick(OneKeyDelBtn, then(&MailRules::DeleteAll, &AuditMai1stPopPanel::UpdateAllPanel));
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
        // The player's record keeps this handler and calls it later, so it holds a Ref and tests
        // it before use.
        if (!self) return;
        if (self->rules_->Selected() < 0) self->rules_->Select(0);
        self->UpdateMails();
    };
    // Asked for even when there are no mails: UpdateDetail checks the index against the list
    // before it reads a mail.
    rules_->Select(0);
    UpdateMails();
}

void AuditMai1stPopPanel::UpdateMails() {
    // An inactive panel is not redrawn, which is why Show calls this only after ShowPop.
    if (!GetObject().IsActiveInHierarchy()) return;
    const auto& mails = Player().mailList;
    // Bar i stands for mail i, so a click hands its bar's index straight to the rules.
    mailobj = RowsOf(MailBarPrefab, static_cast<int>(mails.size()));
    for (int i = 0; i < static_cast<int>(mailobj.size()); ++i) {
        SetTextOf(mailobj[i]->FindChild("Title"), mails[i].mailTitle);
        SetShownOf(mailobj[i], "RedPoint", !mails[i].isGet);
        SetShownOf(mailobj[i], "SelectImage", i == rules_->Selected());
        SingleGamePanelManager::AddClick(mailobj[i], [this, i] {
            rules_->Select(i);
            UpdateMails();
        });
    }
    UpdateDetail();
}

void AuditMai1stPopPanel::UpdateDetail() {
    const auto& mails = Player().mailList;
    const int chosen = rules_->Selected();
    // With two mails, 0 and 1 pass, while -1 and 2 count as no mail.
    const bool hasMail = chosen >= 0 && chosen < static_cast<int>(mails.size());
    const AuditMail* mail = hasMail ? &mails[chosen] : nullptr;
    SetTextOf(MailDetailText, mail ? mail->mailContent : Translate(kNoMail));
    const bool hasReward = mail && !mail->rewards.empty();
    if (DaoJuPrefab) DaoJuPrefab->SetActive(hasReward);
    // Just the first reward is described, however many the mail carries.
    if (hasReward) SetTextOf(DaoJuPrefab, HuoDeWuPinTiShiPanel::Describe(mail->rewards.front()));
    // No mail hides all three; an uncollected mail shows collect and delete; a collected one shows
    // the grey text and delete.
    if (GetBtn) GetBtn->SetActive(mail && !mail->isGet);
    if (GetGrayText) GetGrayText->SetActive(mail && mail->isGet);
    if (DelBtn) DelBtn->SetActive(mail != nullptr);
}

REFLECT(AuditMai1stPopPanel, BasePanel) {
    type.field("closeBtn", &AuditMai1stPopPanel::closeBtn, Content)
        .field("OneKeyDelBtn", &AuditMai1stPopPanel::OneKeyDelBtn, Content)
        .field("OneKeyGetBtn", &AuditMai1stPopPanel::OneKeyGetBtn, Content)
        .field("DelBtn", &AuditMai1stPopPanel::DelBtn, Content)
        .field("GetBtn", &AuditMai1stPopPanel::GetBtn, Content)
        .field("GetGrayText", &AuditMai1stPopPanel::GetGrayText, Content)
        .field("MailContainer", &AuditMai1stPopPanel::MailContainer, Content)
        .field("MailBarPrefab", &AuditMai1stPopPanel::MailBarPrefab, Content)
        .field("MailDetailText", &AuditMai1stPopPanel::MailDetailText, Content)
        .field("DaoJuPrefab", &AuditMai1stPopPanel::DaoJuPrefab, Content);
}

}  // namespace helvon::DrovicGame
