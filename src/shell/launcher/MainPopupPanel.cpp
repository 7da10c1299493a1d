/*
 * Stores what the caller wants to ask, shows it, and runs the choice behind the pressed button.
 * OnCreate binds the click handlers once, to the three choice members. Showing another question
 * therefore only replaces what those members hold, and the same handlers run the new actions.
 */
#include "shell/launcher/MainPopupPanel.h"

#include "engine/reflect/Reflect.h"
#include "shell/launcher/Controls.h"

namespace helvon {

void MainPopupPanel::OnCreate() {
    Listen(mBtnLeft, left_);
    Listen(mBtnRight, right_);
    Listen(mBtnCenter, center_);
    ShowButtons(false);
    SetShown(this, false);
}

// The labels are read from the members, because the parameters have already been moved from.
void MainPopupPanel::ShowPopup(const std::string& title, const std::string& content, Choice left, Choice right) {
    left_ = std::move(left);
    right_ = std::move(right);
    SetLabel(mBtnLeftText, left_.label);
    SetLabel(mBtnRightText, right_.label);
    Open(title, content, false);
}

void MainPopupPanel::ShowPopupOneBtn(const std::string& title, const std::string& content, Choice center) {
    center_ = std::move(center);
    SetLabel(mBtnCenterText, center_.label);
    Open(title, content, true);
}

// The handler keeps a reference, not a copy, so `choice` must be a member that outlives the
// listener. A temporary would dangle at the first click.
void MainPopupPanel::Listen(Ref<Button> button, const Choice& choice) {
    SetClick(button, this, [this, &choice] {
        // A copy, because the action may show the next pop-up, which replaces the choice it runs from.
        const Choice pressed = choice;  // NOLINT(performance-unnecessary-copy-initialization)
        // Hiding comes before the action. The other way round, a pop-up shown by the action would
        // be hidden at once.
        if (!pressed.staysOpen) SetShown(this, false);
        // An empty action is allowed, and the button then merely closes the pop-up.
        if (pressed.action) pressed.action();
    });
}

void MainPopupPanel::Open(const std::string& title, const std::string& content, bool hasOneButton) {
    SetShown(this, true);
    SetLabel(mTitle, "");
    // An empty part makes no line, so that a lone line stays in the middle.
    SetLabel(mContent, title.empty() || content.empty() ? title + content : title + "\n" + content);
    ShowButtons(hasOneButton);
}

void MainPopupPanel::ShowButtons(bool onlyCenter) {
    SetShown(mBtnLeft, !onlyCenter);
    SetShown(mBtnRight, !onlyCenter);
    SetShown(mBtnCenter, onlyCenter);
}

REFLECT(MainPopupPanel, Component) {
    type.field("mTitle", &MainPopupPanel::mTitle, Content)
        .field("mContent", &MainPopupPanel::mContent, Content)
        .field("mBtnLeft", &MainPopupPanel::mBtnLeft, Content)
        .field("mBtnRight", &MainPopupPanel::mBtnRight, Content)
        .field("mBtnCenter", &MainPopupPanel::mBtnCenter, Content)
        .field("mBtnLeftText", &MainPopupPanel::mBtnLeftText, Content)
        .field("mBtnRightText", &MainPopupPanel::mBtnRightText, Content)
        .field("mBtnCenterText", &MainPopupPanel::mBtnCenterText, Content);
}

}  // namespace helvon
