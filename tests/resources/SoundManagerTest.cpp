/*
 * Plays sounds through the SoundManager and judges them by what can be heard: the fixture packs
 * pure tones into a bundle, and Listen measures pitch and peak in the rendered mix. A tone's
 * frequency tells which sound is playing and how fast, its peak tells the volume applied to it.
 * Loads take some frames, so the tests step the world between asking for a sound and listening.
 * Effects, music and role sounds are told apart by the rules each follows on volume, repetition,
 * caching and silence.
 */
#include "resources/sound/SoundManager.h"

#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/reflect/Json.h"
#include "engine/scene/Time.h"
#include "platform/Settings.h"
#include "resources/ResourceManager.h"
#include "support/LuaManagerTest.h"
#include "tools/pack/BundleWriter.h"
#include "tools/pack/sounds/Mp3.h"

namespace helvon {
namespace {

// A tone of that pitch and length at half the full level, as the packer writes sounds.
std::string Tone(float hertz, float seconds) {
    // The length is cut to whole samples, so 0.1 seconds gives about 4410 of them. The factor 0.5
    // is the level that the peak checks multiply by a volume.
    constexpr int kRate = 44100;
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5F * std::sin(2 * M_PI * hertz * i / kRate);
    return EncodeMp3(samples, kRate);
}

class SoundTest : public LuaManagerTest {
protected:
    struct Heard {
        float peak = 0;
        int hertz = 0;
    };

    // Packs low (400 Hz, 1 s), high (800 Hz, 2 s) and fifty short blips. Fifty is the size at
    // which the effect cache is trimmed, and the blips share one encoding, since only their names
    // matter.
    SoundTest() {
        Settings::Install({.home = home.Path(), .packagedContent = home / "packaged"});
        BundleWriter manifest("StreamingAssets");
        manifest.AddDescribed({BundleManifest::kAssetName, "BundleManifest"},
                              ParseJson(R"({"dependencies": {"sound.orrin3d": []}})"));
        WriteFile(home / "packaged/StreamingAssets", manifest.Finish());
        BundleWriter sounds("sound.orrin3d");
        sounds.Add({"low.mp3", "AudioClip"}, Tone(400, 1));
        sounds.Add({"high.mp3", "AudioClip"}, Tone(800, 2));
        const std::string blip = Tone(1200, 0.1F);
        for (int i = 0; i < 50; ++i) sounds.Add({fmt::format("blip{}.mp3", i), "AudioClip"}, blip);
        WriteFile(home / "packaged/sound.orrin3d", sounds.Finish());
        bool isReady = false;
        resources->Initialize("StreamingAssets", [&] { isReady = true; });
        EXPECT_TRUE(StepUntil([&] { return isReady; }));
        output.OpenLoopback();
        Step();
    }

    // Counts rising zero crossings, one for each period. Over a tenth of a second each is worth 10
    // Hz, so 80 crossings read as 800; the tests allow 30 either way because the count moves in
    // steps of ten. Each call uses up 0.15 seconds of sound, which has to fit into what is left of
    // the tone.
    Heard Listen() {
        // This first stretch is thrown away, so that a sound just starting or stopping does not
        // blur the measurement.
        output.Render(0.05);
        const std::vector<float> mix = output.Render(0.1);
        Heard heard;
        for (size_t i = 1; i < mix.size(); ++i) {
            heard.peak = std::max(heard.peak, mix[i]);
            if (mix[i - 1] < 0 && mix[i] >= 0) heard.hertz += 10;
        }
        return heard;
    }

    AudioOutput& output = world.Get<AudioOutput>();
    Ref<ResourceManager> resources = AppFacade::Instance().GetManager<ResourceManager>(ManagerName::Resource);
    Ref<SoundManager> sound = AppFacade::Instance().GetManager<SoundManager>(ManagerName::Sound);
};

TEST_F(SoundTest, EffectsPlayAtTheTimeScaleAndTheirOwnVolume) {
    EXPECT_TRUE(Runs("Time.timeScale = 2 LuaHelper.GetSoundManager():PlayEffect('low')"));
    StepSeconds(0.1);
    // The effect keeps the pitch it started with: 400 Hz at scale 2 is still heard at 800 after
    // the scale has gone back to 1.
    Time::SetTimeScale(1);
    const Heard fast = Listen();
    EXPECT_NEAR(fast.hertz, 800, 30);
    // The tone's level of 0.5 times the effect volume of 0.4 gives 0.2.
    EXPECT_NEAR(fast.peak, 0.5 * 0.4, 0.05);
    EXPECT_EQ(sound->EffectCount(), 1);

    // A volume set later reaches only the sources made later.
    EXPECT_TRUE(Runs("SoundManager.SetEffectVolume(0.8) LuaHelper.GetSoundManager():PlayEffect('high', 1)"));
    StepSeconds(0.1);
    EXPECT_NEAR(sound->EffectSource("low")->Volume(), 0.4, 1e-6);
    EXPECT_NEAR(sound->EffectSource("high")->Volume(), 0.8, 1e-6);
    // A sound that is not in the bundle gets no source, so the count stays at low and high.
    sound->PlayEffect("missing");
    StepSeconds(0.1);
    EXPECT_EQ(sound->EffectCount(), 2);
}

TEST_F(SoundTest, AnEffectAtAPitchThatCannotSoundEndsAsAnyOther) {
    // Once loaded, and then from the cache.
    for (const float speed : {-1.0F, 0.0F, NAN, -1.0F}) {
        sound->PlayEffect("low", speed);
        StepSeconds(0.1);
        const Ref<AudioSource> source = sound->EffectSource("low");
        ASSERT_TRUE(source);
        // NaN fails this comparison too, so a pitch that was passed on as it came would be
        // noticed.
        EXPECT_GT(source->Pitch(), 0) << speed;
        EXPECT_TRUE(source->IsPlaying()) << speed;
        // The tone lasts one second, so three are enough to see it end at any pitch above a third.
        StepSeconds(3);
        EXPECT_FALSE(source->IsPlaying()) << speed;
    }
}

TEST_F(SoundTest, TheQueuePlaysEachTrackOnceAndLoopsTheLast) {
    // The empty name in the middle is passed over: high follows low directly.
    EXPECT_TRUE(Runs("LuaHelper.GetSoundManager():PlayBacksoundQueue('low', '', 'high')"));
    StepSeconds(0.2);
    EXPECT_NEAR(Listen().hertz, 400, 30);
    EXPECT_FALSE(sound->MusicSource()->Loops());
    // With the 0.2 seconds before, this is past the end of low, which lasts one second.
    StepSeconds(1);
    EXPECT_NEAR(Listen().hertz, 800, 30);
    EXPECT_TRUE(sound->MusicSource()->Loops());

    // The same track again changes nothing, even after a stop.
    sound->StopBacksound();
    sound->PlayBacksound("high", true);
    StepSeconds(0.2);
    EXPECT_LT(Listen().peak, 0.001);
    sound->PlayBacksound("nothing", true);
    StepSeconds(0.2);
    // The manager reports the name as it was asked for, the loader the file name with .mp3 added.
    EXPECT_EQ(log.Take(LogType::Error, "Sound Load is nil, name = nothing"), 1);
    EXPECT_EQ(log.Take(LogType::Error, "不存在资源：nothing.mp3"), 1);
}

TEST_F(SoundTest, TheCacheIsTrimmedOfFinishedEffectsFromFiftyOn) {
    for (int i = 0; i < 49; ++i) sound->LoadEffect(fmt::format("blip{}", i));
    sound->LoadEffect("missing");
    // 49 and not 50, since the missing sound is never cached.
    ASSERT_TRUE(StepUntil([&] { return sound->EffectCount() == 49; }));
    ASSERT_TRUE(StepUntil([&] { return log.Take(LogType::Error, "Load EffectSound Fail Name = missing.mp3") == 1; }));
    // A failed name stays among the loads until the next trim.
    sound->LoadEffect("missing");
    StepSeconds(0.2);
    // Take removed the first message when it counted it, so 0 means that the second request was
    // not even tried.
    EXPECT_EQ(log.Take(LogType::Error, "Load EffectSound Fail Name = missing.mp3"), 0);
    sound->Check();
    EXPECT_EQ(sound->EffectCount(), 49) << "below fifty nothing goes";

    sound->LoadEffect("blip49");
    ASSERT_TRUE(StepUntil([&] { return sound->EffectCount() == 50; }));
    StepSeconds(0.2);
    sound->PlayEffect("blip0");
    // Runs before any further frame, because blip0 lasts only 0.1 seconds and has to be playing
    // when the cache, now at fifty, is trimmed.
    sound->Check();
    EXPECT_EQ(sound->EffectCount(), 1) << "only the effect that is still playing stays";
    EXPECT_TRUE(sound->EffectSource("blip0"));
    // The trim has also forgotten the failed name, so this request is tried afresh and logs its
    // error again.
    sound->LoadEffect("missing");
    ASSERT_TRUE(StepUntil([&] { return log.Take(LogType::Error, "Load EffectSound Fail Name = missing.mp3") == 1; }));
}

TEST_F(SoundTest, LoginMusicBelongsToTheLauncher) {
    sound->PlayBacksound("login_theme", true);
    StepSeconds(0.2);
    EXPECT_FALSE(sound->MusicSource()->Clip());
    EXPECT_EQ(log.Take(LogType::Error, "login_theme"), 0) << "the sound bundle is not asked";
    sound->PlayRoleSound("low");
    StepSeconds(0.1);
    sound->PlayRoleSound("high");
    StepSeconds(0.2);
    EXPECT_NEAR(Listen().hertz, 800, 30) << "a new voice cuts the old one off";
    sound->StopRoleSound();
    EXPECT_LT(Listen().peak, 0.001);
}

TEST_F(SoundTest, ASmallGameSilencesMusicAndEffectsOnly) {
    sound->SetIsSmallGame(true);
    sound->PlayBacksound("low", true);
    sound->PlayEffect("low");
    sound->PlayRoleSound("high");
    StepSeconds(0.2);
    // The effect is not even cached, so it cannot start once the small game is over.
    EXPECT_EQ(sound->EffectCount(), 0);
    // Low at 400 Hz was asked for both as music and as effect; a clean 800 shows that only the
    // role sound is in the mix.
    EXPECT_NEAR(Listen().hertz, 800, 30);
    EXPECT_NEAR(Listen().peak, 0.5 * 0.5, 0.05);
}

}  // namespace
}  // namespace helvon
