#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shell/text/ZuTranslator.h"

namespace helvon {

class Text;

// One line that shows for a moment. A second line replaces the first, and goes when the first would have.
class Toast : public Component {
public:
    void Display(const std::string& tip);

    Ref<Text> _tipText;

private:
    virtual void PlayClick() const = 0;
    Task HideSoon();
};

// Each game has a toast class of its own, which shows on the toast of its running scene with the click of its board
// keeper `Logic`. Without a toast a line goes to `Self::Unshown`, which does nothing unless the game says otherwise.
template <class Self, class Logic>
class ToastOf : public Toast {
public:
    static void Show(const std::string& tip) {
        if (s_instance)
            s_instance->Display(tip);
        else
            Self::Unshown(tip);
    }
    // The translation of that id.
    static void ShowText(int textId) { Show(Translate(textId)); }

    static void Unshown(const std::string& /*tip*/) {}

protected:
    void OnCreate() override { s_instance = static_cast<Self*>(this); }

private:
    friend Self;
    ToastOf() = default;

    void PlayClick() const final { Logic::Click(); }

    static inline Ref<Self> s_instance;
};

}  // namespace helvon
