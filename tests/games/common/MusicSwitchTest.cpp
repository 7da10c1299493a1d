/*
 * Plays silent clips through MusicSwitch and checks that one switch governs music, clicks and
 * separate effects. The switch finds its music and click sources on the object it is given, while
 * an effect is passed in with each call. The second test covers objects without sources and the
 * icon that shows the state.
 */
#include "games/common/MusicSwitch.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

// A second of silence, as an 8-bit WAV file.
std::shared_ptr<AudioClip> Hush() {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full length; as a plain C string the text would end
    // at its first zero byte.
    std::string file = "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s;
    // Samples of 8 bits are unsigned in a WAV file, so silence is the middle value 0x80, not 0.
    file.append(8000, '\x80');
    return std::make_shared<AudioClip>("hush", file);
}

class MusicSwitchTest : public WorldTest {
protected:
    MusicSwitchTest() {
        for (const Ref<AudioSource> source : {music, click, effect}) {
            // Nothing may start by itself, or the checks would not show what the switch started.
            source->playOnAwake = false;
            source->SetClip(Hush());
        }
        music->SetLoop(true);
    }

    Ref<SceneObject> manager = SceneObject::Create("GameLogicMgr");
    // Members are built in the order they are declared: music has to be the first source on the
    // object, click the second, and both must be there before OnObject looks for them.
    Ref<AudioSource> music = manager->AddComponent<AudioSource>();
    Ref<AudioSource> click = manager->AddComponent<AudioSource>();
    Ref<AudioSource> effect = Make<AudioSource>("Effect");
    MusicSwitch sound = MusicSwitch::OnObject(*manager);
};

TEST_F(MusicSwitchTest, SilencesMusicClicksAndEffectsTogether) {
    sound.PlayMusic();
    StepSeconds(0.5);
    sound.PlayMusic();  // Goes on where it is.
    EXPECT_NEAR(music->GetTime(), 0.5, 0.1);

    sound.PlayClickAudio();
    sound.SwitchMusic();
    EXPECT_FALSE(sound.MusicOn());
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_TRUE(click->IsPlaying());  // A click already sounding ends at the next click.
    sound.PlayClickAudio();
    sound.PlaySound(effect);
    EXPECT_FALSE(click->IsPlaying());
    EXPECT_FALSE(effect->IsPlaying());

    sound.SwitchMusic();
    // Switching on starts the music again by itself, without another PlayMusic.
    EXPECT_TRUE(music->IsPlaying());
    sound.PlaySound(effect);
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(MusicSwitchTest, AnObjectWithoutItsSourcesStaysSilentAndTheIconFollowsTheSwitch) {
    // With no sources to act on, each call has to do nothing and not crash; PlaySound accepts a
    // null effect as well.
    MusicSwitch bare = MusicSwitch::OnObject(*SceneObject::Create("Bare"));
    bare.PlayMusic();
    bare.PlayClickAudio();
    bare.SwitchMusic();
    bare.PlaySound(nullptr);

    const auto icon = [] { return Sprite::Create(std::make_shared<Texture>(Bitmap(2, 2))); };
    const std::vector<std::shared_ptr<Sprite>> icons{icon(), icon()};
    const Ref<Image> image = Make<Image>("MusicImg");
    sound.ShowIcon(*image, icons);
    // The first icon stands for music on, the second for off.
    EXPECT_EQ(image->GetSprite(), icons[0]);
    sound.SwitchMusic();
    sound.ShowIcon(*image, icons);
    EXPECT_EQ(image->GetSprite(), icons[1]);
    sound.ShowIcon(*image, {icons[0]});
    // With the music off the second icon is needed, and this list has one entry, so the image
    // keeps the sprite it had.
    EXPECT_EQ(image->GetSprite(), icons[1]);
}

}  // namespace
}  // namespace helvon
