#pragma once

// The game's sounds: music on the source of its own object, and hurt sounds on a ring of five further sources, so
// that a new hurt sound is dropped while the one that started longest ago still plays. Taps get a click.

#include <deque>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace helvon {
class AudioSource;
}

namespace helvon::DrovicGame {

enum class MyDamageType { physics = 0, magic };

class AuditSoundManager : public Component {
public:
    static constexpr int kHurtChannels = 5;

    static Ref<AuditSoundManager> Instance() { return _instance; }

    void PlayHurtEffect(MyDamageType type, float fVolume);
    void PlayBattleBGM();
    void PlayHubBGM();
    void SwitchBGM(bool isOn);
    void PlayClick();
    void PlayOnce(const std::shared_ptr<AudioClip>& clip);

    std::shared_ptr<AudioClip> loginBgm;
    std::shared_ptr<AudioClip> battleBgm;
    std::shared_ptr<AudioClip> physicsDamageAudio;
    std::shared_ptr<AudioClip> magicDamageAudio;
    std::shared_ptr<AudioClip> clickAudio;
    std::shared_ptr<AudioClip> winAudio;
    std::shared_ptr<AudioClip> loseAudio;

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;
    void PlayMusic(const std::shared_ptr<AudioClip>& clip);

    static inline Ref<AuditSoundManager> _instance;
    Ref<AudioSource> mBackSound;
    std::deque<Ref<AudioSource>> mEffectQueue;
};

}  // namespace helvon::DrovicGame
