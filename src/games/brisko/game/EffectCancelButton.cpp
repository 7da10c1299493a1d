/*
 * Plays the press sound, then calls the GameUIManager method the derived class gave the base
 * constructor; the two buttons differ only in that method.
 */
#include "games/brisko/game/EffectCancelButton.h"

#include "engine/reflect/Reflect.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/sound/AudioSourceManager.h"

namespace helvon::brisko {

void EffectCancelButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (AudioSourceManager* speaker = AudioSourceManager::Instance())
        speaker->PlayEffectAudio(static_cast<int>(EffectAudioType::ui_positive));
    // This is guarded apart from the sound, so a missing speaker does not stop the cancel.
    if (GameUIManager* screens = GameUIManager::Instance()) (screens->*cancel_)();
}

HammerEffectCancelButton::HammerEffectCancelButton() : EffectCancelButton(&GameUIManager::OnCancelHammerButtonClick) {}

BombEffectCancelButton::BombEffectCancelButton() : EffectCancelButton(&GameUIManager::OnCancelBombButtonClick) {}

REFLECT(HammerEffectCancelButton, Component) {}
REFLECT(BombEffectCancelButton, Component) {}

}  // namespace helvon::brisko
