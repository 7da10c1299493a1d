#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

class SoundManager;

enum class SoundName {
    None,
    VIPLevelUp,
    VirusInvasion,
    Return,
    Decompose,
    DungeonChose,
    CombineCard,
    Reward,
    LevelUp,
    PropertyChange,
    Death,
    AddExp,
    IconPress,
    Evolution,
    Recombine,
    EquipEnhance,
    Wear,
    Sell,
    ButtonNormal,
    ButtonIcon,
    ButtonClose,
    ButtonToggle,
    ButtonObject,
    StartGame,
    Max,
};

// Plays its button's sound when the pointer lifts. The sound is picked when it is chosen, so a name that Lua registers
// later reaches only the buttons that choose again.
class ButtonSoundPlay : public Component, public PointerUpHandler {
public:
    // An index may be registered once in a run; a second name for it throws.
    static void AddSoundName(int enumIndex, const std::string& soundName);
    static std::string DefaultSoundName(int index);

    void SetType(SoundName newSound) { SetTypeByIndex(static_cast<int>(newSound)); }
    // An index that has neither a default nor a registered name plays nothing.
    void SetTypeByIndex(int type);
    void OnPointerUp(const PointerEvent& event) override;

    SoundName audioName = SoundName::IconPress;
    int scriptSetEnum = static_cast<int>(SoundName::IconPress);
    std::string playSoundName;
    bool hasSet = false;

private:
    void OnStart() override;

    Ref<SoundManager> soundmgr;
};

}  // namespace helvon
