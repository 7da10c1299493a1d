/*
 * Lets the player choose a language and confirm it. SetLanguage orders the list, Show turns it
 * into buttons, and a click stores the language in picked_ and opens the question, whose answers
 * act on picked_. SetLanguage has to come before Show, which displays the list as it stands at
 * that moment. mIsFirst, set by Show, selects the wording and decides what cancelling does.
 */
#include "shell/launcher/MainLanguagePanel.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "platform/Preferences.h"
#include "shell/boot/ClientRunningRecordManager.h"
#include "shell/boot/RecordPoints.h"
#include "shell/config/AppConst.h"
#include "shell/launcher/Controls.h"
#include "shell/launcher/LauncherText.h"
#include "shell/launcher/MainUIManager.h"
#include "shell/lua/LuaHelper.h"
#include "shell/text/ZuLanguageSetting.h"
#include "shell/text/ZuTranslatorBehaviour.h"
#include "updater/GameManager.h"

namespace helvon {
namespace {

struct Question {
    int content;
    int cancel;
    int confirm;
};

constexpr Question kFirstChoice = {LauncherText::kFirstChoiceQuestion, LauncherText::kFirstChoiceCancel,
                                   LauncherText::kFirstChoiceConfirm};
constexpr Question kLaterChange = {LauncherText::kChangeQuestion, LauncherText::kChangeAndQuit,
                                   LauncherText::kChangeAndGoOn};

// These two languages change places in the list.
constexpr int kPromotedLanguage = 2;
constexpr int kDemotedLanguage = 0;

// Without an updater this is false, so the question keeps its two answers.
bool IsDownloading() {
    const Ref<GameManager> updater = LuaHelper::GetGameManager();
    return updater && updater->GetDownStatus() == DownStatus::Downloading;
}

void QuitThroughUpdater() {
    const Ref<GameManager> updater = LuaHelper::GetGameManager();
    // The game manager is made later than the others and may not exist yet; quitting must work
    // without it.
    updater ? updater->Quit() : World::RequestQuit();
}

}  // namespace

void MainLanguagePanel::OnCreate() {
    SetClick(mClostBtn, this, [this] { SetShown(this, false); });
    SetClick(mConfirmBtn, this, [this] { Apply(); });
    SetClick(mCenterBtn, this, [this] { Apply(); });
    SetClick(mCancelBtn, this, [this] { OnClickCancel(); });
    if (const Ref<SceneObject> close = mConfirmPanel ? mConfirmPanel->FindChild("CloseBtn") : nullptr) {
        SetClick(close->GetComponent<Button>(), this, [this] { SetShown(mConfirmPanel, false); });
    }
    SetShown(mConfirmPanel, false);
    ShowAnswers(false);
    SetShown(this, false);
}

void MainLanguagePanel::OnUpdate() {
    // Polled on every update because a download can start or end while the question is open.
    // During one, only the centre button is offered, which does the same as confirm.
    ShowAnswers(IsDownloading());
}

void MainLanguagePanel::SetLanguage(const LanguageList& languages) {
    mAllLanguage.clear();
    for (const auto& [abbreviation, language] : languages) {
        // Inserting at the upper bound keeps the list sorted by ID, with equal IDs in order of
        // arrival: 3, 1, 2 grows as {3}, {1, 3}, {1, 2, 3}.
        mAllLanguage.insert(std::ranges::upper_bound(mAllLanguage, language.ID, {}, &ZuTranslatorData::ID), language);
    }

    const auto promoted = std::ranges::find(mAllLanguage, kPromotedLanguage, &ZuTranslatorData::ID);
    const auto demoted = std::ranges::find(mAllLanguage, kDemotedLanguage, &ZuTranslatorData::ID);
    // Swapped only after all insertions, since upper_bound needs a sorted list. IDs 0, 1, 2, 3
    // become 2, 1, 0, 3; if either language is missing, the order stays by ID.
    if (promoted != mAllLanguage.end() && demoted != mAllLanguage.end()) std::iter_swap(promoted, demoted);
}

void MainLanguagePanel::Show(bool isFirst) {
    mIsFirst = isFirst;
    ZuTranslator::SetTranslateBehavior(mTitleText, LauncherText::kChooserTitle);
    ZuTranslator::SetTranslateBehavior(mTitle2Text, LauncherText::kChooserSubtitle);
    SetShown(mConfirmPanel, false);
    // The first choice cannot be closed without an answer.
    SetShown(mClostBtn, !isFirst);

    // Hiding marks all buttons as spare for GetBtn. After five languages, a list of three reuses
    // three buttons and leaves two hidden.
    for (const Ref<Button> button : mAllBtn) SetShown(button, false);
    for (const ZuTranslatorData& language : mAllLanguage) {
        const Ref<Button> button = GetBtn();
        button->GetObject().SetName(language.Abbr);
        button->Child<Text>("Text").SetText(language.Name);
        // The language is captured by copy, so the listener does not depend on mAllLanguage, which
        // SetLanguage rebuilds.
        SetClick(button, this, [this, language] {
            picked_ = language;
            ShowConfirm();
        });
    }
    FitBox();
    SetShown(this, true);
}

void MainLanguagePanel::FitBox() {
    const Ref<GridLayoutGroup> grid = mBtnGroup ? mBtnGroup->GetComponent<GridLayoutGroup>() : nullptr;
    const Ref<Transform> box = mBtnGroup ? mBtnGroup->Parent() : nullptr;
    if (!grid || !box) return;
    // Zero means "not measured yet". The height from the scene is taken before the first resize
    // and serves as the minimum from then on.
    if (sceneBoxHeight_ == 0) sceneBoxHeight_ = box->GetRect().height;
    const float around = box->GetRect().height - mBtnGroup->GetRect().height;
    // With a scene height of 400, 100 around the grid and a grid needing 500, growth is 600 - 400
    // = 200. If the grid later needs 200 and the surroundings are still 100, it is 400 - 600 =
    // -200, which restores the scene height.
    const float growth = std::max(sceneBoxHeight_, around + grid->PreferredSize(1)) - box->GetRect().height;
    box->SetSizeDelta(box->SizeDelta() + Vector2{0, growth});
    // Resizing spreads around the pivot, so the shift keeps the lower edge in place: with pivot
    // 0.5 and growth 200 the box moves by 100.
    box->SetAnchoredPosition(box->AnchoredPosition() + Vector2{0, growth * box->Pivot().y});
}

Ref<Button> MainLanguagePanel::GetBtn() {
    const auto spare =
        std::ranges::find_if(mAllBtn, [](Ref<Button> button) { return !button->GetObject().IsActiveSelf(); });
    const Ref<Button> button = spare != mAllBtn.end() ? *spare : mAllBtn.emplace_back(Instantiate(*mBtn, mBtnGroup));
    // Must happen before returning, or the next call in Show's loop would take the same button as
    // spare.
    SetShown(button, true);
    return button;
}

void MainLanguagePanel::ShowConfirm() {
    if (!mConfirmPanel) return;
    const Question& question = mIsFirst ? kFirstChoice : kLaterChange;
    // Texts come in the picked language, not the current one, so the player reads the question in
    // the language being chosen.
    const auto text = [this](int id) { return ZuTranslator::GetLanguageContent(picked_.ID, id); };
    SetLabel(mContentText, ReplaceAll(text(question.content), "【x】", picked_.Name));
    SetLabel(mCancelText, text(question.cancel));
    SetLabel(mConfirmText, text(question.confirm));
    // Both buttons get the confirm text because ShowAnswers may exchange them while the question
    // is open.
    SetLabel(mCenterText, text(question.confirm));
    // Widened before adding, so the largest int cannot overflow. ID 0 is recorded with the suffix
    // 1, ID 2 with 3.
    if (mIsFirst) RecordBootPoint(BootPoint::kLanguagePicked + std::to_string(int64_t{picked_.ID} + 1));
    SetShown(mConfirmPanel, true);
}

void MainLanguagePanel::ShowAnswers(bool onlyCenter) {
    SetShown(mConfirmBtn, !onlyCenter);
    SetShown(mCancelBtn, !onlyCenter);
    SetShown(mCenterBtn, onlyCenter);
}

void MainLanguagePanel::AdoptPicked() const {
    AppConst::SetLanguage(picked_.ID);
    AppConst::SaveChooseLanguage(picked_.ID);
}

void MainLanguagePanel::Apply() {
    AdoptPicked();
    SetShown(this, false);
    MainUIManager::State().isChoosingLanguage = true;
    Preferences::SetString(MainUIManager::kHasChosenLanguageKey, "true");
    ZuLanguageSetting::ChangeLanguage(picked_.ID);
    // Comes last, so that the texts are refreshed after the language has changed.
    ZuTranslatorBehaviour::UpdateAllText();
}

void MainLanguagePanel::OnClickCancel() {
    SetShown(mConfirmPanel, false);
    // At the first choice, cancelling only returns to the list and adopts nothing. Later, the same
    // button stores the picked language and quits without refreshing the texts on screen.
    if (mIsFirst) return;
    AdoptPicked();
    QuitThroughUpdater();
}

REFLECT(MainLanguagePanel, Component) {
    // The strings are the names by which content refers to the controls, so they must change
    // together with it.
    type.field("mBtn", &MainLanguagePanel::mBtn, Content)
        .field("mBtnGroup", &MainLanguagePanel::mBtnGroup, Content)
        .field("mClostBtn", &MainLanguagePanel::mClostBtn, Content)
        .field("mTitleText", &MainLanguagePanel::mTitleText, Content)
        .field("mTitle2Text", &MainLanguagePanel::mTitle2Text, Content)
        .field("mConfirmPanel", &MainLanguagePanel::mConfirmPanel, Content)
        .field("mContentText", &MainLanguagePanel::mContentText, Content)
        .field("mConfirmBtn", &MainLanguagePanel::mConfirmBtn, Content)
        .field("mCenterBtn", &MainLanguagePanel::mCenterBtn, Content)
        .field("mCancelBtn", &MainLanguagePanel::mCancelBtn, Content)
        .field("mConfirmText", &MainLanguagePanel::mConfirmText, Content)
        .field("mCenterText", &MainLanguagePanel::mCenterText, Content)
        .field("mCancelText", &MainLanguagePanel::mCancelText, Content);
}

}  // namespace helvon
