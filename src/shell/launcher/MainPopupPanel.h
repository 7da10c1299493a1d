#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace helvon {

class Button;
class Text;

// The launcher's pop-up, with two buttons or one. The title is shown as the first line of the content.
class MainPopupPanel : public Component {
public:
    struct Choice {
        std::string label;
        std::function<void()> action;
        bool staysOpen = false;
    };

    void ShowPopup(const std::string& title, const std::string& content, Choice left, Choice right);
    void ShowPopupOneBtn(const std::string& title, const std::string& content, Choice center);

protected:
    void OnCreate() override;

private:
    REFLECTED(MainPopupPanel);

    void Listen(Ref<Button> button, const Choice& choice);
    void Open(const std::string& title, const std::string& content, bool hasOneButton);
    void ShowButtons(bool onlyCenter);

    Ref<Text> mTitle;
    Ref<Text> mContent;
    Ref<Button> mBtnLeft;
    Ref<Button> mBtnRight;
    Ref<Button> mBtnCenter;
    Ref<Text> mBtnLeftText;
    Ref<Text> mBtnRightText;
    Ref<Text> mBtnCenterText;

    Choice left_;
    Choice right_;
    Choice center_;
};

}  // namespace helvon
