#pragma once

// The one entry to the launcher's screens: title, progress bar, pop-up, language chooser, buttons, backgrounds and
// login music. Every operation does nothing when the launcher, or the part that it works on, does not exist.

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "shell/text/ZuTranslator.h"

namespace helvon {

class AudioSource;
class MainBtnPanel;
class MainLanguagePanel;
class MainPopupPanel;
class MainProgressPanel;
class MainUIManager;
class Text;

struct LauncherState : Service {
    Ref<MainUIManager> instance;
    // Despite its name: false while a choice is open, true once a language is confirmed.
    bool isChoosingLanguage = false;
    bool isForceUpdateContinue = false;
};

class MainUIManager : public Component {
public:
    using Action = std::function<void()>;

    static constexpr const char* kHasChosenLanguageKey = "HAS_CHOOSE_LANGUAGE";

    static LauncherState& State() { return World::Current().Get<LauncherState>(); }
    static Ref<MainUIManager> GetInstance() { return State().instance; }
    static void SetActive(bool active);

    static void SetTitle(const std::string& title);
    // This title follows changes of the language.
    static void SetTitleByTranslateID(int translateID);
    static void CloseTitle();

    static void SetProgress(float max, float progress);
    static void CloseProgress() { SetProgressActive(false); }
    static void SetProgressActive(bool active);

    // There is one pop-up, and each of these replaces what it showed.
    static void ShowPopup(const std::string& title, const std::string& content, Action left, Action right,
                          const std::string& leftText, const std::string& rightText, bool leftNotClose = false,
                          bool rightNotClose = false);
    static void ShowPopupOneBtn(const std::string& title, const std::string& content, Action center,
                                const std::string& centerText, bool centerNotClose = false);
    static void ClosePopup();
    static void ShowInitTimeout();

    // Says whether the package configuration called for the pop-up.
    static bool ShowForceUpdate();
    static void ForceShop();
    static void ForceShopContinue();
    static void ForceContinue() { State().isForceUpdateContinue = true; }
    static void ForceQuit() { World::RequestQuit(); }

    // Destroys the other background.
    static void ShowBG(bool isAudit);

    static void PlayBGM();
    static void CloseBGM();
    static bool IsPlayingBGM();

    static void SetLanuageData(const LanguageList& languages);
    static void ShowLanguagePanel(bool isFirst);
    static bool IsLanguagePanelShow();

    static void ShowBtnPanel();
    static void UpdateBtnPanelName();
    static void SetBtnPanelAcctBtnActive(bool active);
    static void SetBtnPanelLangBtnActive(bool active);

    static void DestroyDefaultBG();
    static void DestroyAuditBG();
    static void DestroyProgressPanel();
    static void DestroyPopupPanel();
    static void DestroyLanguagePanel();
    static void DestroyBtnPanel();
    // Ends the launcher's screens for good.
    static void Release();

protected:
    void OnCreate() override;

private:
    REFLECTED(MainUIManager);

    // Empty without a launcher.
    template <class T>
    static Ref<T> Part(Ref<T> MainUIManager::* part) {
        return GetInstance() ? (*GetInstance()).*part : nullptr;
    }
    template <class T>
    static void DestroyPart(Ref<T> MainUIManager::* part);

    Ref<Text> mTitle;
    Ref<MainProgressPanel> mProgressPanel;
    Ref<SceneObject> mDefaultBG;
    Ref<SceneObject> mAuditBG;
    Ref<MainPopupPanel> mPopupPanel;
    Ref<MainLanguagePanel> mLanguagePanel;
    Ref<MainBtnPanel> mBtnPanel;
    Ref<AudioSource> mAudioSource;
    bool isPlayBGM = false;
};

}  // namespace helvon
