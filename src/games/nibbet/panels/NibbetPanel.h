#pragma once

// What every screen of the game does alike: it wires its buttons once, when first created; it refreshes each time it
// opens; every button clicks before it acts; and closing clicks, then hides the panel's own object.

#include <functional>

#include "engine/scene/Component.h"

namespace helvon {
class Button;
}

namespace helvon::nibbet {

class NibbetPanel : public Component {
public:
    void Close();

protected:
    virtual void Wire() {}
    virtual void Refresh() {}
    // An override calls this one.
    void OnEnable() override { Refresh(); }

    // The action runs after the click sound; a missing button is passed over.
    void OnClick(Ref<Button> button, std::function<void()> action);
    // Closing, on its own click.
    void CloseWith(Ref<Button> button);
    static void Click();

private:
    void OnCreate() override { Wire(); }
};

}  // namespace helvon::nibbet
