/*
 * Checks playback in two ways: by the position of a source as stepped time passes, and by the
 * sound that the mixer renders. Tone supplies a clip of known pitch and level, and Listen reduces
 * the rendered mix to a peak and a frequency that tests compare before and after a change.
 */
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflect/ContentReader.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

// One second of 400 Hz at half the full level, as an 8-bit WAV file.
std::shared_ptr<AudioClip> Tone() {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full length; a plain literal would end at the first
    // zero byte.
    std::string file = "RIFF\x64\x1f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\x40\x1f\0\0"s;
    // One wave takes 20 samples, so 8000 samples a second give 400 Hz. The values swing between 64
    // and 192 around 128, which is silence in 8-bit sound.
    for (int i = 0; i < 8000; ++i) file += static_cast<char>(std::lround(128 + 64 * std::sin(i * 2 * M_PI / 20)));
    return std::make_shared<AudioClip>("tone", file);
}

class AudioTest : public WorldTest {
protected:
    struct Heard {
        float peak = 0;
        int hertz = 0;
    };

    Heard Listen() {
        output.Render(0.05);  // Changes of volume fade in.
        const std::vector<float> mix = output.Render(0.1);
        Heard heard;
        for (size_t i = 1; i < mix.size(); ++i) {
            heard.peak = std::max(heard.peak, mix[i]);
            // Counts the rises through zero. Each in 0.1 seconds stands for 10 Hz, so 40 of them
            // make 400, and the tolerance of 10 in the tests allows one more or less.
            if (mix[i - 1] < 0 && mix[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }

    AudioOutput& output = world.Get<AudioOutput>();
    Ref<AudioSource> source = Make<AudioSource>();
};

TEST_F(AudioTest, KeepsRealTimeWithoutADevice) {
    // Stops game time, which must not hold up the sound.
    Time::SetTimeScale(0);
    source->SetClip(Tone());
    source->Play();
    StepSeconds(0.4);
    source->Pause();
    StepSeconds(2);
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    source->SetPitch(2);
    StepSeconds(0.2);
    // 0.4 seconds at normal pitch, none during the pause, then 0.2 seconds at double pitch: 0.8.
    // Another 0.2 would reach 1.2, past the end of the one-second clip, so it stops.
    EXPECT_NEAR(source->GetTime(), 0.8, 1e-3);
    StepSeconds(0.2);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    StepSeconds(1.2);
    // 1.2 seconds at double pitch are 2.4 seconds of sound: two full rounds and 0.4.
    EXPECT_NEAR(source->GetTime(), 0.4, 1e-3);
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetTime(), 0);
}

TEST_F(AudioTest, TheMixFollowsVolumePitchAndMixer) {
    output.OpenLoopback();
    ContentReader().SetFields(source->GetType(), static_cast<Object*>(source.Get()), ParseJson(R"({"loop": true,
        "outputAudioMixerGroup": {"path": "Master", "audioMixer": {"groups": [
            {"path": "Master"}, {"path": "Master/BG", "volume": 0.5}, {"path": "Master/Effect"}]}}})"));
    source->SetClip(Tone());
    source->Play();
    const Heard full = Listen();
    EXPECT_GT(full.peak, 0.2);
    EXPECT_NEAR(full.hertz, 400, 10);

    const auto groups = source->outputAudioMixerGroup.audioMixer->FindMatchingGroups("Master");
    ASSERT_EQ(groups.size(), 3);
    source->outputAudioMixerGroup = groups[1];
    groups[0].audioMixer->SetVolume("Master", 0.5);
    source->SetVolume(0.5);
    source->SetPitch(2);
    // Dropping the clip's data must not silence a source that is playing it.
    source->Clip()->UnloadAudioData();
    Step();
    const Heard changed = Listen();
    // Three halves multiply: the source, its group Master/BG and the parent group Master, which
    // makes an eighth.
    EXPECT_NEAR(changed.peak, full.peak / 8, 0.01);
    EXPECT_NEAR(changed.hertz, 800, 10);

    source->Stop();
    EXPECT_LT(Listen().peak, 0.001);
    // A one-shot sounds although the source is stopped, but it ends with the source.
    source->PlayOneShot(Tone());
    EXPECT_GT(Listen().peak, 0.01);
    DestroyImmediate(source);
    EXPECT_LT(Listen().peak, 0.001);
}

TEST_F(AudioTest, ADamagedFileIsNamed) {
    EXPECT_THAT(ErrorOf([] { AudioClip("boom.mp3", "not a sound"); }),
                testing::HasSubstr("\"boom.mp3\" cannot be read"));
}

}  // namespace
}  // namespace helvon
