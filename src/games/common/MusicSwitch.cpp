/*
 * Applies one on/off flag to the music, the click and the effect sounds; null sources are passed
 * over.
 */
#include "games/common/MusicSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/graphics/Image.h"

namespace helvon {

MusicSwitch MusicSwitch::OnObject(const SceneObject& object) {
    const std::vector<Ref<AudioSource>> sources = object.GetComponentsInChildren<AudioSource>(Include::Inactive);
    return {sources.empty() ? nullptr : sources[0], sources.size() < 2 ? nullptr : sources[1]};
}

void MusicSwitch::PlayMusic() const {
    KeepPlaying(music_);
}

// The flag flips first because PlayMusic acts on its new state. A click already sounding is left
// until the next PlayClickAudio.
void MusicSwitch::SwitchMusic() {
    on_ = !on_;
    PlayMusic();
}

void MusicSwitch::PlayClickAudio() const {
    KeepPlaying(click_);
}

void MusicSwitch::KeepPlaying(Ref<AudioSource> source) const {
    if (!source) return;
    if (!on_)
        source->Stop();
    else if (!source->IsPlaying())
        source->Play();
}

// Unlike KeepPlaying, this calls Play even on a sound that is playing, and switching off does not
// stop it.
void MusicSwitch::PlaySound(Ref<AudioSource> sound) const {
    if (on_ && sound) sound->Play();
}

void MusicSwitch::ShowIcon(Image& image, const std::vector<std::shared_ptr<Sprite>>& icons) const {
    const size_t index = on_ ? 0 : 1;
    if (index < icons.size()) image.SetSprite(icons[index]);
}

}  // namespace helvon
