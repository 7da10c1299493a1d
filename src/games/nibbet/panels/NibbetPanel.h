#pragma once

// What every screen of the game does alike: it wires its buttons once, when first created; it refreshes each time it
// opens; every button clicks before it acts; and closing clicks, then hides the panel's own object.

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace helvon {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace helvon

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
    // The first icon while the sound is on, the second while off.
    static void ShowMusicIcon(Ref<Image> image, const std::vector<std::shared_ptr<Sprite>>& icons);
    static void SetText(Ref<Text> text, const std::string& value);

private:
    void OnCreate() override { Wire(); }
};

}  // namespace helvon::nibbet
