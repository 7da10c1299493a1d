#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "shell/text/ZuTranslator.h"

namespace helvon {

class Button;
class Text;

// The language chooser and its question, which it asks in the picked language. The first choice cannot be closed. A
// later one takes effect at once, or is saved while the app quits; the second is not offered during a download.
class MainLanguagePanel : public Component {
public:
    void SetLanguage(const LanguageList& languages);
    void Show(bool isFirst);

protected:
    void OnCreate() override;

private:
    REFLECTED(MainLanguagePanel);

    void OnUpdate() override;

    Ref<Button> GetBtn();
    // The box that holds the buttons grows upward, from its height in the scene, by the rows that they need.
    void FitBox();
    void ShowConfirm();
    void ShowAnswers(bool onlyCenter);
    void AdoptPicked() const;
    void Apply();
    void OnClickCancel();

    Ref<Button> mBtn;
    Ref<Transform> mBtnGroup;
    Ref<Button> mClostBtn;
    Ref<Text> mTitleText;
    Ref<Text> mTitle2Text;
    Ref<SceneObject> mConfirmPanel;
    Ref<Text> mContentText;
    Ref<Button> mConfirmBtn;
    Ref<Button> mCenterBtn;
    Ref<Button> mCancelBtn;
    Ref<Text> mConfirmText;
    Ref<Text> mCenterText;
    Ref<Text> mCancelText;

    std::vector<Ref<Button>> mAllBtn;
    std::vector<ZuTranslatorData> mAllLanguage;
    ZuTranslatorData picked_;
    bool mIsFirst = false;
    float sceneBoxHeight_ = 0;
};

}  // namespace helvon
