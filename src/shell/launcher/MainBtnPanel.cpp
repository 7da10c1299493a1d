/*
 * Wires the account and language buttons once on creation and then keeps the panel hidden until
 * Show. The two setters switch single buttons, while Show acts on the panel as a whole.
 */
#include "shell/launcher/MainBtnPanel.h"

#include "engine/reflect/Reflect.h"
#include "shell/launcher/Controls.h"
#include "shell/launcher/LauncherText.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/sdk/SDKManager.h"

namespace helvon {

void MainBtnPanel::OnCreate() {
    // Both objects are used without a check below, so the scene has to contain them under these
    // paths.
    mAccountBtn = Child("BtnGroup/AccountBtn");
    mLanguageBtn = Child("BtnGroup/LanguageBtn");
    SetClick(mAccountBtn->GetComponent<Button>(), this, &SDKManager::SwitchAccount);
    SetClick(mLanguageBtn->GetComponent<Button>(), this, [] { MainUIManager::ShowLanguagePanel(false); });
    // Decided once, at creation; a later change has to come through SetAcctBtnActive.
    SetAcctBtnActive(SDKManager::IsPelko());
    SetLanguageBtnActive(true);
    SetShown(this, false);
}

void MainBtnPanel::Show() {
    // The labels are set at each Show and before the panel appears, so they are renewed after a
    // language change made while it was hidden.
    UpdateBtnName();
    SetShown(this, true);
}

void MainBtnPanel::UpdateBtnName() {
    ZuTranslator::SetTranslateBehavior(FindChild("BtnGroup/AccountBtn/Text"), LauncherText::kAccountButton);
    ZuTranslator::SetTranslateBehavior(FindChild("BtnGroup/LanguageBtn/Text"), LauncherText::kLanguageButton);
}

void MainBtnPanel::SetAcctBtnActive(bool active) {
    SetShown(mAccountBtn, active);
}

void MainBtnPanel::SetLanguageBtnActive(bool active) {
    SetShown(mLanguageBtn, active);
}

REFLECT(MainBtnPanel, Component) {}

}  // namespace helvon
