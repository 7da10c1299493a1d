/*
 * Checks how many particles a system holds over time, how they move and fade, and what reaches the
 * screen. The fixture sets up a single short round, and each test overrides the settings it cares
 * about. Time moves either by advancing the system directly, which gives exact counts, or by
 * stepping the world. The drawing test finds the particle's pixels by projecting the origin
 * through the camera.
 */
#include "engine/math/Scalars.h"
#include "engine/render/Camera.h"
#include "engine/world/particles/ParticleSystem.h"
#include "support/DrawingTest.h"

namespace helvon {
namespace {

class Particles : public DrawingTest {
protected:
    // A round of one second that does not repeat: ten particles a second, each living half a
    // second.
    Particles() {
        sparks->looping = false;
        sparks->duration = 1;
        sparks->rateOverTime = 10;
        sparks->startLifetime = 0.5F;
    }

    Ref<ParticleSystem> sparks = Make<ParticleSystem>("Sparks");
};

TEST_F(Particles, ARoundSendsItsRateAndBurstsAndThenDiesOut) {
    sparks->bursts = {{.time = 0.5F, .count = 7}};
    sparks->startLifetime = 2;
    sparks->Simulate(0.4F, false);
    // Ten a second for 0.4 s makes 4. At 0.5 s the rate has given 5 and the burst adds its 7, and
    // with a life of two seconds none has died yet.
    EXPECT_EQ(sparks->ParticleCount(), 4);
    sparks->Advance(0.1F);
    EXPECT_EQ(sparks->ParticleCount(), 5 + 7);
    // This passes the end of the round, so nothing new is sent, but a particle sent near its end
    // at 1 s lives until about 3 s. The next two seconds go beyond that.
    StepSeconds(1);
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_TRUE(sparks->IsAlive());
    StepSeconds(2);
    EXPECT_FALSE(sparks->IsAlive());

    sparks->maxParticles = 20;
    sparks->Emit(50);
    EXPECT_EQ(sparks->ParticleCount(), 20);
}

TEST_F(Particles, TheyFallAndFadeAsTheySettingsSay) {
    // With no rate, no speed and a box of no size, the one emitted particle starts exactly at the
    // object's position and gravity alone moves it.
    sparks->rateOverTime = 0;
    sparks->startSpeed = 0;
    sparks->shape = ParticleShape::Box;
    sparks->shapeBox = {};
    sparks->gravityModifier = 1;
    sparks->startLifetime = 10;
    sparks->GetTransform().SetPosition({0, 20, 0});
    sparks->Emit(1);
    for (int i = 0; i < 100; ++i) sparks->Advance(0.01F);
    // Half of g by the square of the time, within a step's error.
    EXPECT_NEAR(sparks->Particles().at(0).position.y, 20 - 9.81F / 2, 0.06F);
}

TEST_F(Particles, ShowingAnEffectAgainRestartsIt) {
    // Looping keeps it playing after two seconds, though a round lasts only one.
    sparks->looping = true;
    StepSeconds(2);
    ASSERT_TRUE(sparks->IsPlaying());
    const Ref<ParticleSystem> child = Make<ParticleSystem>("Smoke", sparks->GetTransform());
    // Hidden before the later Play, to show that Play reaches children whether they are active or
    // not.
    child->GetObject().SetActive(false);
    sparks->Stop();
    EXPECT_FALSE(sparks->IsPlaying());
    EXPECT_GT(sparks->ParticleCount(), 0) << "what is out lives on";
    // The second argument also clears the particles that a plain Stop leaves to live out their
    // time.
    sparks->Stop(true, true);
    EXPECT_EQ(sparks->ParticleCount(), 0);

    sparks->GetObject().SetActive(false);
    sparks->GetObject().SetActive(true);
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_FLOAT_EQ(sparks->Time(), 0);
    sparks->Stop();
    sparks->Play();
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_TRUE(child->IsPlaying()) << "a hidden child is told too";
}

TEST_F(Particles, TheyAreDrawnFacingTheCamera) {
    const Ref<Camera> camera = Make<Camera>("Camera");
    // Ten away, looking at the origin from a little to the left.
    camera->GetTransform().SetPosition(
        {-10 * std::sin(20 * kDegreesToRadians), 0, -10 * std::cos(20 * kDegreesToRadians)});
    // Turned by 20 degrees the camera looks along (sin 20, 0, cos 20), and its position is ten
    // units back along that line, so the origin falls in the middle of the view.
    camera->GetTransform().SetEulerAngles({0, 20, 0});
    sparks->rateOverTime = 0;
    sparks->startSpeed = 0;
    sparks->startSize = 2;
    sparks->shape = ParticleShape::Box;
    sparks->shapeBox = {};
    sparks->startColor = {1, 0, 0, 1};
    sparks->startLifetime = 2;
    sparks->endColor = {1, 0, 0, 0};
    // Kept so that the default picture can be put back at the end.
    const std::shared_ptr<Material> spot = sparks->GetSharedMaterial();
    sparks->SetSharedMaterial(std::make_shared<Material>(Shader::kAdditive));  // Square, without a picture.
    sparks->Emit(1);
    Shoot();
    const Vector3 middle = camera->WorldToScreenPoint({});
    EXPECT_PRED2(IsNear, Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y)), kRed);
    // A square of two units, seen from ten under a view of 60 degrees, is 2 / 11.55 of 1280 pixels across.
    const int area = CountPixels(Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y)));
    EXPECT_NEAR(area, 222 * 222, 222 * 222 / 10.0);

    sparks->Advance(1);  // Half way to clear.
    Shoot();
    const Color32 faded = Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y));
    // One second of a two-second life fades alpha from 1 to 0.5, and half of 255 added to black is
    // about 128.
    EXPECT_NEAR(faded.r, 128, 8);

    // The usual picture is a round spot, bright in the middle and dark in the corners.
    sparks->SetSharedMaterial(spot);
    Shoot();
    EXPECT_GT(Pixel(static_cast<int>(middle.x), static_cast<int>(middle.y)).r, 40);
    // The square reaches about 111 pixels each way from its middle, so this point is inside it.
    // Black here shows that the picture is round, not that the particle was missed.
    EXPECT_EQ(Pixel(static_cast<int>(middle.x) + 100, static_cast<int>(middle.y) + 100), kBlack);
}

}  // namespace
}  // namespace helvon
