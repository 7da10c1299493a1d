#pragma once

// What every screen of a built-in game does alike: it wires its buttons once, when first created; it refreshes each
// time it opens; every button clicks before it acts; and closing clicks, then hides the panel's own object. The click
// and the music are those of the game's sound switch, which each game's thin type names (see PanelOf).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "games/common/Labels.h"

namespace helvon {

class Button;
class Image;
class MusicSwitch;
class Sprite;
class Text;

class GamePanel : public Component {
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
    void Click() const;
    // The first icon while the sound is on, the second while off.
    void ShowMusicIcon(Ref<Image> image, const std::vector<std::shared_ptr<Sprite>>& icons) const;
    // Flips the switch, which starts or stops the music, then shows its icon.
    void SwitchMusic(Ref<Image> image, const std::vector<std::shared_ptr<Sprite>>& icons) const;

    // The game's sound switch; none while its scene has no board.
    virtual MusicSwitch* Sound() const = 0;

private:
    void OnCreate() override { Wire(); }
};

// A panel of the game whose board keeper is `Logic`, which has a static Instance() and a Sound().
template <class Logic, class Base = GamePanel>
class PanelOf : public Base {
protected:
    MusicSwitch* Sound() const final {
        const Ref<Logic> logic = Logic::Instance();
        return logic ? &logic->Sound() : nullptr;
    }
};

}  // namespace helvon
