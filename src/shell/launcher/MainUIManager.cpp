/*
 * Forwards static calls, from C++ and from Lua, to the parts of the one launcher in the scene.
 * OnCreate registers that launcher in LauncherState, and Part looks it up again at each call, so
 * no caller holds a panel itself. The answers to the update and language questions travel through
 * two flags in LauncherState, which are reset when a question opens. The Destroy methods empty the
 * handle of a part, after which calls for that part find nothing to work on.
 */
#include "shell/launcher/MainUIManager.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Desktop.h"
#include "platform/Preferences.h"
#include "shell/config/AppConst.h"
#include "shell/launcher/LauncherText.h"
#include "shell/launcher/MainBtnPanel.h"
#include "shell/launcher/MainLanguagePanel.h"
#include "shell/launcher/MainPopupPanel.h"
#include "shell/launcher/MainProgressPanel.h"
#include "shell/util/ServiceField.h"
#include "shell/util/Showing.h"

namespace helvon {

void MainUIManager::OnCreate() {
    // Part and GetInstance find nothing before this line, so it comes ahead of the panels' own
    // set-up.
    State().instance = this;
    // The music plays through a source on another object. If that object or its source is missing,
    // the handle stays empty, and PlayBGM and CloseBGM return early.
    if (const Ref<SceneObject> managers = SceneObject::Find("GameManager"))
        mAudioSource = managers->GetComponent<AudioSource>();
    if (mAudioSource) mAudioSource->SetVolume(1);

    // Each panel sets itself up at its first activation. One that the scene left active has done so already.
    for (const Ref<SceneNode> panel :
         std::array<Ref<SceneNode>, 4>{mProgressPanel, mPopupPanel, mLanguagePanel, mBtnPanel}) {
        SetShown(panel, true);
        SetShown(panel, false);
    }
}

void MainUIManager::SetActive(bool active) {
    SetShown(GetInstance(), active);
}

void MainUIManager::SetTitle(const std::string& title) {
    const Ref<Text> label = Part(&MainUIManager::mTitle);
    if (!label) return;
    // A fixed text must first lose the translation that SetTitleByTranslateID may have attached,
    // or a change of language could replace it.
    ZuTranslator::RemoveTranslateBehavior(label);
    label->SetText(title);
    SetShown(label, true);
}

void MainUIManager::SetTitleByTranslateID(int translateID) {
    ZuTranslator::SetTranslateBehavior(Part(&MainUIManager::mTitle), translateID);
    SetShown(Part(&MainUIManager::mTitle), true);
}

void MainUIManager::CloseTitle() {
    SetShown(Part(&MainUIManager::mTitle), false);
}

// Each report also shows the bar, so one that arrives after CloseProgress brings it back. Hide the
// bar after the last report.
void MainUIManager::SetProgress(float max, float progress) {
    SetProgressActive(true);
    if (const auto panel = Part(&MainUIManager::mProgressPanel)) panel->SetProgress(max, progress);
}

void MainUIManager::SetProgressActive(bool active) {
    SetShown(Part(&MainUIManager::mProgressPanel), active);
}

// The two flags end up as `staysOpen` of their choices: true leaves the pop-up on screen after
// that button is pressed.
void MainUIManager::ShowPopup(const std::string& title, const std::string& content, Action left, Action right,
                              const std::string& leftText, const std::string& rightText, bool leftNotClose,
                              bool rightNotClose) {
    if (const auto popup = Part(&MainUIManager::mPopupPanel)) {
        popup->ShowPopup(title, content, {leftText, std::move(left), leftNotClose},
                         {rightText, std::move(right), rightNotClose});
    }
}

void MainUIManager::ShowPopupOneBtn(const std::string& title, const std::string& content, Action center,
                                    const std::string& centerText, bool centerNotClose) {
    if (const auto popup = Part(&MainUIManager::mPopupPanel)) {
        popup->ShowPopupOneBtn(title, content, {centerText, std::move(center), centerNotClose});
    }
}

void MainUIManager::ClosePopup() {
    SetShown(Part(&MainUIManager::mPopupPanel), false);
}

// The last argument keeps the pop-up up after the click, so the launcher is not left usable behind
// it while the quit is under way.
void MainUIManager::ShowInitTimeout() {
    ShowPopupOneBtn("", Translate(LauncherText::kInitTimeout), &ForceQuit, Translate(LauncherText::kInitTimeoutQuit),
                    true);
}

// A forced update offers the store or quitting, and both buttons leave the pop-up open, so there
// is no way past it. An offered one has a store button that also lets the launcher go on, and a
// later button that goes on and closes the pop-up. Without a package configuration nothing is
// asked, and the continue flag keeps its old value.
bool MainUIManager::ShowForceUpdate() {
    const std::shared_ptr<PackageConfig> config = AppConst::Current().mPackageConfig;
    if (!config) return false;
    const bool isForced = config->ForceUpdateFlag == PackageConfig::kUpdateForced;
    const bool asks = isForced || config->ForceUpdateFlag == PackageConfig::kUpdateOffered;
    if (asks) {
        ShowPopup("", Translate(LauncherText::kUpdateNeeded), isForced ? &ForceShop : &ForceShopContinue,
                  isForced ? &ForceQuit : &ForceContinue, Translate(LauncherText::kUpdateStore),
                  Translate(isForced ? LauncherText::kUpdateQuit : LauncherText::kUpdateLater), true, isForced);
    }
    // The flag is the opposite of the result: true at once when there is nothing to ask, false
    // while the question is open. For an offered update either button then sets it through
    // ForceContinue; for a forced one neither does.
    State().isForceUpdateContinue = !asks;
    return asks;
}

void MainUIManager::ForceShop() {
    if (const auto config = AppConst::Current().mPackageConfig) Desktop::Current().OpenUrl(config->ForceUpdateURL);
}

void MainUIManager::ForceShopContinue() {
    ForceContinue();
    ForceShop();
}

// The choice is final. After ShowBG(true) has destroyed mDefaultBG, a later ShowBG(false) destroys
// mAuditBG too and has no default background left to show.
void MainUIManager::ShowBG(bool isAudit) {
    DestroyPart(isAudit ? &MainUIManager::mDefaultBG : &MainUIManager::mAuditBG);
    SetShown(Part(isAudit ? &MainUIManager::mAuditBG : &MainUIManager::mDefaultBG), true);
}

void MainUIManager::PlayBGM() {
    const Ref<AudioSource> source = Part(&MainUIManager::mAudioSource);
    // The preference counts as on when it was never saved, and a saved value other than exactly
    // "true" keeps the music off. The check for music already playing stops a second call from
    // starting the track afresh.
    if (!source || IsPlayingBGM() || Preferences::GetString("PlayBack", "true") != "true") return;
    const auto clip = Assets::Resource<AudioClip>("login");
    if (!clip) return;
    source->SetClip(clip);
    source->SetLoop(true);
    source->Play();
    // Set only after the clip was found, so that a call which failed to load it can be repeated.
    // The instance needs no check here, because a source from Part proves that there is one.
    GetInstance()->isPlayBGM = true;
}

// Clearing the flag is what lets a later PlayBGM start the music again.
void MainUIManager::CloseBGM() {
    const Ref<AudioSource> source = Part(&MainUIManager::mAudioSource);
    if (!source) return;
    source->Stop();
    GetInstance()->isPlayBGM = false;
}

// Reports the flag that PlayBGM and CloseBGM keep, not the state of the audio source. Code that
// stops the source directly leaves this true.
bool MainUIManager::IsPlayingBGM() {
    return GetInstance() && GetInstance()->isPlayBGM;
}

void MainUIManager::SetLanuageData(const LanguageList& languages) {
    if (const auto chooser = Part(&MainUIManager::mLanguagePanel)) chooser->SetLanguage(languages);
}

void MainUIManager::ShowLanguagePanel(bool isFirst) {
    // Clears the answer to an earlier choice before the panel opens. A leftover true would pass
    // for a language confirmed just now.
    State().isChoosingLanguage = false;
    if (const auto chooser = Part(&MainUIManager::mLanguagePanel)) chooser->Show(isFirst);
}

bool MainUIManager::IsLanguagePanelShow() {
    const auto chooser = Part(&MainUIManager::mLanguagePanel);
    // Once the panel is destroyed the handle is empty, and the answer is false.
    return chooser && chooser->GetObject().IsActiveSelf();
}

void MainUIManager::ShowBtnPanel() {
    if (const auto buttons = Part(&MainUIManager::mBtnPanel)) buttons->Show();
}

void MainUIManager::UpdateBtnPanelName() {
    if (const auto buttons = Part(&MainUIManager::mBtnPanel)) buttons->UpdateBtnName();
}

void MainUIManager::SetBtnPanelAcctBtnActive(bool active) {
    if (const auto buttons = Part(&MainUIManager::mBtnPanel)) buttons->SetAcctBtnActive(active);
}

void MainUIManager::SetBtnPanelLangBtnActive(bool active) {
    if (const auto buttons = Part(&MainUIManager::mBtnPanel)) buttons->SetLanguageBtnActive(active);
}

template <class T>
void MainUIManager::DestroyPart(Ref<T> MainUIManager::* part) {
    // The handle is emptied before the object is destroyed, so a second call finds no part and
    // does nothing. The whole scene object goes, not just the panel component on it.
    if (Part(part)) Destroy(std::exchange((*GetInstance()).*part, nullptr)->GetObject());
}

void MainUIManager::DestroyProgressPanel() {
    DestroyPart(&MainUIManager::mProgressPanel);
}

void MainUIManager::DestroyPopupPanel() {
    DestroyPart(&MainUIManager::mPopupPanel);
}

void MainUIManager::DestroyLanguagePanel() {
    DestroyPart(&MainUIManager::mLanguagePanel);
}

void MainUIManager::DestroyBtnPanel() {
    DestroyPart(&MainUIManager::mBtnPanel);
}

void MainUIManager::DestroyAuditBG() {
    DestroyPart(&MainUIManager::mAuditBG);
}

void MainUIManager::DestroyDefaultBG() {
    DestroyPart(&MainUIManager::mDefaultBG);
}

// The title, the music and the registered instance are left alone. A caller that wants silence as
// well must also call CloseBGM.
void MainUIManager::Release() {
    DestroyProgressPanel();
    DestroyPopupPanel();
    DestroyLanguagePanel();
    DestroyBtnPanel();
    DestroyAuditBG();
    DestroyDefaultBG();
}

REFLECT(MainUIManager, Component) {
    // These two flags live in the LauncherState service, not in the component, so they need a
    // helper instead of a plain field.
    ServiceField<&LauncherState::isChoosingLanguage>(type, "isChoosingLanguage");
    ServiceField<&LauncherState::isForceUpdateContinue>(type, "isForceUpdateContinue");
    // A pointer to a function carries no default arguments. The `defaults` entries therefore
    // repeat those of the method named just before them, and must change together with the header.
    type.field("mTitle", &MainUIManager::mTitle, Content | Lua)
        .field("mProgressPanel", &MainUIManager::mProgressPanel, Content | Lua)
        .field("mDefaultBG", &MainUIManager::mDefaultBG, Content | Lua)
        .field("mAuditBG", &MainUIManager::mAuditBG, Content | Lua)
        .field("mPopupPanel", &MainUIManager::mPopupPanel, Content | Lua)
        .field("mLanguagePanel", &MainUIManager::mLanguagePanel, Content | Lua)
        .field("mBtnPanel", &MainUIManager::mBtnPanel, Content | Lua)
        .method("GetInstance", &MainUIManager::GetInstance, Lua)
        .method("SetActive", &MainUIManager::SetActive, Lua)
        .method("SetTitle", &MainUIManager::SetTitle, Lua)
        .method("SetTitleByTranslateID", &MainUIManager::SetTitleByTranslateID, Lua)
        .method("CloseTitle", &MainUIManager::CloseTitle, Lua)
        .method("SetProgress", &MainUIManager::SetProgress, Lua)
        .method("CloseProgress", &MainUIManager::CloseProgress, Lua)
        .method("SetProgressActive", &MainUIManager::SetProgressActive, Lua)
        .method("ShowPopup", &MainUIManager::ShowPopup, Lua)
        .defaults(false, false)
        .method("ShowPopupOneBtn", &MainUIManager::ShowPopupOneBtn, Lua)
        .defaults(false)
        .method("ClosePopup", &MainUIManager::ClosePopup, Lua)
        .method("ShowInitTimeout", &MainUIManager::ShowInitTimeout, Lua)
        .method("ShowForceUpdate", &MainUIManager::ShowForceUpdate, Lua)
        .method("ForceShop", &MainUIManager::ForceShop, Lua)
        .method("ForceShopContinue", &MainUIManager::ForceShopContinue, Lua)
        .method("ForceContinue", &MainUIManager::ForceContinue, Lua)
        .method("ForceQuit", &MainUIManager::ForceQuit, Lua)
        .method("ShowBG", &MainUIManager::ShowBG, Lua)
        .method("PlayBGM", &MainUIManager::PlayBGM, Lua)
        .method("CloseBGM", &MainUIManager::CloseBGM, Lua)
        .method("IsPlayingBGM", &MainUIManager::IsPlayingBGM, Lua)
        .method("SetLanuageData", &MainUIManager::SetLanuageData, Lua)
        .method("ShowLanguagePanel", &MainUIManager::ShowLanguagePanel, Lua)
        .method("IsLanguagePanelShow", &MainUIManager::IsLanguagePanelShow, Lua)
        .method("ShowBtnPanel", &MainUIManager::ShowBtnPanel, Lua)
        .method("UpdateBtnPanelName", &MainUIManager::UpdateBtnPanelName, Lua)
        .method("SetBtnPanelAcctBtnActive", &MainUIManager::SetBtnPanelAcctBtnActive, Lua)
        .method("SetBtnPanelLangBtnActive", &MainUIManager::SetBtnPanelLangBtnActive, Lua)
        .method("Release", &MainUIManager::Release, Lua)
        .method("DestroyProgressPanel", &MainUIManager::DestroyProgressPanel, Lua)
        .method("DestroyPopupPanel", &MainUIManager::DestroyPopupPanel, Lua)
        .method("DestroyLanguagePanel", &MainUIManager::DestroyLanguagePanel, Lua)
        .method("DestroyBtnPanel", &MainUIManager::DestroyBtnPanel, Lua)
        .method("DestroyAuditBG", &MainUIManager::DestroyAuditBG, Lua)
        .method("DestroyDefaultBG", &MainUIManager::DestroyDefaultBG, Lua);
}

}  // namespace helvon
