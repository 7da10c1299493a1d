/*
 * Draws small canvases and compares pixel counts with areas worked out by hand. The tests place
 * graphics with the DrawingTest helpers, call Shoot(), then read Pixel() or CountPixels(); several
 * also ask Hit() for the graphic under a point, since what is seen and what is hit must agree.
 * Canvas, pixel and pointer coordinates start at the lower left and grow upwards, while the Gui
 * rectangles are measured from the top. A changed scene shows in the pixels after another Shoot().
 */
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Input.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/CanvasScaler.h"
#include "engine/ui/graphics/GraphicRaycaster.h"
#include "engine/ui/graphics/Gui.h"
#include "engine/ui/graphics/HitFilter.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/ScreenPoints.h"
#include "engine/ui/graphics/Text.h"
#include "support/Allocations.h"
#include "support/DrawingTest.h"

namespace helvon {
namespace {

// Accepts a point left of the pivot, since local x is measured from there. On a centred rectangle
// 100 wide, x = 10 becomes -40 and passes, while x = 90 becomes 40 and is refused.
class TestLeftHalfFilter : public Component, public HitFilter {
    bool IsRaycastLocationValid(Vector2 point, Ref<Camera> camera) override {
        return ScreenToLocal(GetTransform(), point, camera)->x < 0;
    }
};

class TestGuiButton : public Component {
public:
    int clicks = 0;

private:
    void OnGUI() override {
        Gui::Label({0, 200, 300, 60}, "标签", {.fontSize = 40, .textColor = {0, 1, 0, 1}});
        // The same call shows the button and reports the click, so it has to run in every OnGUI
        // pass; a pass that returns true adds one.
        if (Gui::Button({10, 20, 200, 80}, "Go")) ++clicks;
    }
};

REFLECT(TestLeftHalfFilter, Component) {}
REFLECT(TestGuiButton, Component) {}

class CanvasDrawing : public DrawingTest {
protected:
    static std::shared_ptr<Sprite> SpriteOf(Bitmap bitmap) {
        return Sprite::Create(std::make_shared<Texture>(std::move(bitmap)));
    }
    static Ref<Graphic> Hit(float x, float y) { return GraphicRaycaster::TopmostAt({x, y}); }
};

TEST_F(CanvasDrawing, TheScalerFitsTheCanvasToTheScreen) {
    using Mode = CanvasScaler::ScreenMatchMode;
    const Ref<CanvasScaler> scaler = canvas->GetObject().AddComponent<CanvasScaler>();
    Screen::SetSize(1440, 640);
    // Against a reference of 720 by 1280 this screen is 2 times as wide and 0.5 times as high.
    // Matching the width scales by 2 (1440 / 2 = 720), an even match by 1, Expand by the smaller
    // factor (1440 / 0.5 = 2880) and Shrink by the larger.
    for (const auto& [mode, match, width] : {std::tuple{Mode::MatchWidthOrHeight, 0.0F, 720},
                                             {Mode::MatchWidthOrHeight, 0.5F, 1440},
                                             {Mode::Expand, 0.0F, 2880},
                                             {Mode::Shrink, 0.0F, 720}}) {
        scaler->screenMatchMode = mode;
        scaler->matchWidthOrHeight = match;
        Step();
        EXPECT_NEAR(canvas->GetTransform().GetRect().width, width, 0.01);
    }
    // The last case left a scale of 2, so 20 by 30 units at (10, 10) become 40 by 60 pixels at
    // (20, 20).
    PutImage({10, 10, 20, 30}, kRed);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 40 * 60);
    EXPECT_EQ(Pixel(20, 20), kRed);
}

TEST_F(CanvasDrawing, APanelWithACanvasKeepsItsLayoutOnTheWayToItsParent) {
    const Ref<Canvas> panel = Put<Canvas>({10, 10, 200, 100});
    Transform& copy = Instantiate(*panel)->GetTransform();
    // The copy joins the parent after it is made, so its canvas must not lose the local layout in
    // between. Keep::Local carries that layout over, and under the same parent it gives the same
    // corners.
    copy.SetParent(canvas->GetTransform(), Keep::Local);
    Step();
    EXPECT_EQ(copy.WorldCorners(), panel->GetTransform().WorldCorners());
}

TEST_F(CanvasDrawing, EveryModeDrawsWhereThePointerHits) {
    const Ref<Camera> camera = Make<Camera>();
    // An uneven position and a tilt make a canvas that ignores the camera's placement miss its
    // pixels.
    camera->GetTransform().SetPosition({3, 4, 5});
    camera->GetTransform().SetEulerAngles({20, 30, 0});
    canvas->worldCamera = camera;
    const Ref<Image> image = PutImage({100, 200, 50, 60}, kRed);
    // The order matters: WorldSpace comes last and keeps the canvas where the orthographic camera
    // case before it put it, so the same pixels are expected.
    for (const auto& [mode, orthographic] : {std::pair{RenderMode::ScreenSpaceOverlay, false},
                                             {RenderMode::ScreenSpaceCamera, false},
                                             {RenderMode::ScreenSpaceCamera, true},
                                             {RenderMode::WorldSpace, true}}) {
        canvas->renderMode = mode;
        camera->orthographic = orthographic;
        Shoot();
        EXPECT_EQ(CountPixels(kRed), 50 * 60);
        EXPECT_EQ(Pixel(100, 200), kRed);
        // The image spans x 100 to 150 and y 200 to 260, so (149, 259) is just inside and x = 151
        // just outside.
        EXPECT_EQ(Hit(149, 259), image);
        EXPECT_FALSE(Hit(151, 259));
        // The image's centre is at (125, 230), and 5 units are 5 pixels here, which gives (130,
        // 235).
        EXPECT_LT(Distance(LocalToScreen(image->GetTransform(), {5, 5}), Vector2{130, 235}), 0.05F);
    }
}

TEST_F(CanvasDrawing, TheTopmostIsBothSeenAndHit) {
    const Rect place{0, 0, 50, 50};
    const Ref<Image> first = PutImage(place, kRed);
    const Ref<Image> child = PutImage(place, kGreen, first);
    const Ref<Image> last = PutImage(place, kBlue);
    // Draws before asking for the hit, and takes the expected colour from the image itself, so one
    // call checks both answers against the same graphic.
    const auto expectOnTop = [&](Ref<Image> image) {
        Shoot();
        EXPECT_EQ(Pixel(5, 5), Color32::From(image->GetColor()));
        EXPECT_EQ(Hit(5, 5), image);
    };
    expectOnTop(last);
    const Ref<Canvas> nested = first->GetObject().AddComponent<Canvas>();
    nested->sortingOrder = 1;
    // A sorting order counts for nothing until overrideSorting is set, so the later sibling stays
    // in front.
    expectOnTop(last);
    nested->overrideSorting = true;
    // Now the nested canvas lifts its whole subtree, and within it the child still covers its
    // parent.
    expectOnTop(child);
    child->SetEnabled(false);
    expectOnTop(first);
    const Ref<Canvas> equal = last->GetObject().AddComponent<Canvas>();
    equal->overrideSorting = true;
    // With equal orders the place in the hierarchy decides, which is why moving this image to the
    // front of its siblings puts it behind again.
    equal->sortingOrder = 1;
    expectOnTop(last);
    last->GetTransform().SetAsFirstSibling();
    expectOnTop(first);
    // Without its canvas the first image falls back to the root's order, below the 1 of the other
    // canvas.
    nested->SetEnabled(false);
    expectOnTop(last);
}

TEST_F(CanvasDrawing, GroupsFadeAndFiltersLetThePointerThrough) {
    const Ref<Image> behind = PutImage({0, 0, 100, 100}, kBlack);
    const Ref<CanvasGroup> group = Put<CanvasGroup>({0, 0, 100, 100});
    const Ref<Image> image = PutImage({0, 0, 100, 100}, kWhite, group);
    group->alpha = 0.5F;
    image->SetTint({1, 0.5F, 0, 1});
    Shoot();
    // The tint makes white (255, 128, 0), and half of that over opaque black is about (128, 64,
    // 0).
    EXPECT_PRED2(IsNear, Pixel(5, 5), (Color32{128, 64, 0, 255}));

    // The filter sits on the group but governs the image beneath it; a refused point goes on to
    // the graphic behind.
    group->GetObject().AddComponent<TestLeftHalfFilter>();
    EXPECT_EQ(Hit(10, 10), image);
    EXPECT_EQ(Hit(90, 10), behind);
    group->blocksRaycasts = false;
    EXPECT_EQ(Hit(10, 10), behind);
    behind->SetRaycastTarget(false);
    EXPECT_FALSE(Hit(10, 10));
}

TEST_F(CanvasDrawing, MasksAndClipsNest) {
    // Row 0 of a bitmap is its top, so the opaque half ends up at y 150 to 200 on the screen.
    Bitmap upperHalf(100, 100);
    upperHalf.Paste(Bitmap(100, 50, kWhite), 0, 0);
    const Ref<Image> outer = PutImage({100, 100, 100, 100}, kBlue);
    outer->SetSprite(SpriteOf(upperHalf));
    // The outer image still masks although it is not drawn; otherwise its own blue would spoil the
    // count below.
    outer->GetObject().AddComponent<Mask>()->showMaskGraphic = false;
    const Ref<Image> inner = PutImage({60, 0, 300, 300}, kBlue, outer);
    inner->GetObject().AddComponent<Mask>();
    // The clip's right edge is at -500 + 510 = 10 inside the inner image, which starts at x = 160.
    // Red therefore fills 160 to 170, and the inner blue shows from there to the outer edge at
    // 200.
    const Ref<RectMask2D> clip = Put<RectMask2D>({-500, 0, 510, 300}, inner);
    const Ref<Image> content = PutImage({-999, -999, 3000, 3000}, kRed, clip);
    PutImage({0, 0, 5, 300}, kGreen, outer);
    // Drawn after the masked graphics but outside them, so it comes out whole if the masks are
    // undone.
    PutImage({0, 0, 10, 10}, kWhite);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 10 * 50);
    EXPECT_EQ(CountPixels(kBlue), 30 * 50);
    EXPECT_EQ(CountPixels(kGreen), 5 * 50);
    EXPECT_EQ(CountPixels(kWhite), 10 * 10);
    EXPECT_EQ(Hit(165, 175), content);
    EXPECT_EQ(Hit(175, 175), inner);
    // This point is inside the inner image's rectangle but beyond the outer mask, so nothing may
    // be hit.
    EXPECT_FALSE(Hit(250, 175));
}

TEST_F(CanvasDrawing, SlicesKeepTheirBordersAndAspectsTheirShape) {
    Bitmap framed(30, 30, kRed);
    // The green square spans 8 to 22, reaching 2 pixels into each border of 10. Borders keep their
    // size, so the stretched middle of 280 by 80 gains 2 on every side: 284 by 84.
    framed.Paste(Bitmap(14, 14, kGreen), 8, 8);
    const Ref<Image> image = PutImage({0, 0, 300, 100}, kWhite);
    image->SetSprite(SpriteOf(framed));
    image->GetSprite()->border = {10, 10, 10, 10};
    image->SetImageType(Image::ImageType::Sliced);
    Shoot();
    EXPECT_EQ(CountPixels(kGreen), 284 * 84);
    image->SetFillCenter(false);
    Shoot();
    // Leaving out the centre removes 280 by 80 and keeps the green that lies in the borders.
    EXPECT_EQ(CountPixels(kGreen), 284 * 84 - 280 * 80);

    image->SetImageType(Image::ImageType::Simple);
    image->SetPreserveAspect(true);
    // A square sprite in 300 by 100 shrinks to 100 by 100 about the centre, so its far corner is
    // (50, 50).
    EXPECT_LT(Distance(BoundsOf(image->GetMesh()).Max(), Vector2{50, 50}), 0.01F);
}

TEST_F(CanvasDrawing, FillsGrowFromTheirOrigins) {
    struct Case {
        Fill fill;
        int x, y;  // A pixel that shows.
    };
    // The last case runs anticlockwise from the bottom and leaves out the final eighth, at the
    // lower left next to the bottom edge; (10, 40) lies just before that gap.
    const Case cases[] = {
        {{FillMethod::Horizontal, 0.25F, 0}, 10, 50},      {{FillMethod::Vertical, 0.25F, 1}, 50, 90},
        {{FillMethod::Radial90, 0.5F, 0, true}, 10, 90},   {{FillMethod::Radial180, 0.5F, 2, false}, 10, 50},
        {{FillMethod::Radial360, 0.25F, 2, true}, 75, 75}, {{FillMethod::Radial360, 0.875F, 0, false}, 10, 40},
    };
    const Ref<Image> image = PutImage({0, 0, 100, 100}, kRed);
    image->SetImageType(Image::ImageType::Filled);
    for (const auto& [fill, x, y] : cases) {
        image->SetFillMethod(fill.method);
        image->SetFillAmount(fill.amount);
        image->SetFillOrigin(fill.origin);
        image->SetFillClockwise(fill.clockwise);
        Shoot();
        // Slanted edges cut through pixels, so the area may differ by 60 from the exact share of
        // 10000.
        EXPECT_NEAR(CountPixels(kRed), 10000 * fill.amount, 60);
        EXPECT_EQ(Pixel(x, y), kRed);
    }
    image->SetFillAmount(0);
    EXPECT_TRUE(image->GetMesh().empty());
}

TEST_F(CanvasDrawing, ScaledSpritesHaveNoDarkFringeAndDoNotSparkle) {
    Bitmap stripes(64, 64);
    for (int x = 0; x < 64; x += 4) stripes.Paste(Bitmap(1, 64, kWhite), x, 0);
    const Ref<Image> ground = PutImage({0, 0, 720, 1280}, kWhite);
    PutImage({100, 100, 333, 333}, kWhite)->SetSprite(SpriteOf(stripes));
    PutImage({0, 0, 16, 16}, kWhite)->SetSprite(SpriteOf(stripes));
    Shoot();
    // White stripes over white must stay white. Colour from the transparent texels mixed in at a
    // stripe's edge would leave grey pixels.
    EXPECT_EQ(CountPixels(kWhite), 720 * 1280);
    ground->SetEnabled(false);
    Shoot();
    // At a quarter of the size each pixel covers four columns, one of them white: 255 / 4 is about
    // 64. Picking single columns would give full white or black instead.
    EXPECT_PRED2(IsNear, Pixel(8, 8), (Color32{64, 64, 64, 255}));
}

TEST_F(CanvasDrawing, EffectsRunInOrderWhileEnabled) {
    const Ref<Image> image = PutImage({100, 100, 10, 10}, kWhite);
    const Ref<Outline> outline = image->GetObject().AddComponent<Outline>();
    outline->SetEffectColor(kRed.ToColor());
    const Ref<Shadow> shadow = image->GetObject().AddComponent<Shadow>();
    shadow->SetEffectColor(kBlue.ToColor());
    shadow->SetEffectDistance({0, -50});
    Shoot();
    EXPECT_EQ(CountPixels(kWhite), 100);
    // The outline makes 12 by 12 of 10 by 10, so 144 - 100 = 44 red pixels show. The shadow then
    // copies the outlined shape, hence 144 blue ones; in the other order it would copy just the
    // 100.
    EXPECT_EQ(CountPixels(kRed), 44);
    EXPECT_EQ(CountPixels(kBlue), 144);
    EXPECT_EQ(Pixel(105, 55), kBlue);
    outline->SetEnabled(false);
    Shoot();
    EXPECT_EQ(CountPixels(kRed), 0);
    EXPECT_EQ(CountPixels(kBlue), 100);
}

TEST_F(CanvasDrawing, AStillScreenRebuildsAndAllocatesNothing) {
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Make<Camera>();
    const Ref<RectMask2D> clip = Put<RectMask2D>({0, 0, 500, 500});
    for (int i = 0; i < 50; ++i) PutImage({0, 0, 50, 50}, kRed, clip);
    const Ref<Text> label = Put<Text>({0, 0, 300, 100});
    label->SetText("A label that is long enough, 静止的文字");
    label->GetObject().AddComponent<Outline>();
    GetWindow();
    // The first builds and their allocations must be over before the counters are read. The 50
    // clipped images share one draw call and the label takes the other.
    Step(3);
    EXPECT_EQ(GetWindow().GetPainter().DrawCallCount(), 2);

    const int64_t rebuilds = Graphic::RebuildCount();
    const std::optional<int64_t> allocations = AllocationCount();
    for (int i = 0; i < 5; ++i) world.Step(kFrameSeconds);
    // Moving and tinting are meant to reuse the finished mesh, so they belong inside the measured
    // stretch.
    label->GetTransform().Translate({1, 0, 0});
    label->SetTint(Color::Black());
    world.Step(kFrameSeconds);
    // Two empty optionals are equal, so this passes where neither reading yields a number.
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_EQ(Graphic::RebuildCount(), rebuilds);
}

TEST_F(CanvasDrawing, ImmediateControlsShowAndClick) {
    const Ref<TestGuiButton> gui = Make<TestGuiButton>();
    // Both events are fed before any step, so a press and its release wait together and must still
    // be handled in order.
    const auto stroke = [&](Vector2 from, Vector2 to) {
        Input::Feed({.kind = InputEvent::Kind::PointerDown, .position = from});
        Input::Feed({.kind = InputEvent::Kind::PointerUp, .position = to});
        Step(4);
    };
    // OnGUI has to run once so that the button exists before the pointer comes.
    Step();
    // The button's top is at 20 and its height 80, so on the screen it spans y 1180 to 1260. The
    // first stroke stays on it; the second starts off it and the third ends off it, and neither
    // counts.
    stroke({50, 1200}, {60, 1210});
    stroke({50, 100}, {60, 1210});
    stroke({50, 1200}, {60, 100});
    EXPECT_EQ(gui->clicks, 1);
    EXPECT_TRUE(Gui::HasButtonAt({50, 1200}));
    Shoot();
    EXPECT_GT(CountPixels(kGreen), 100);
    gui->SetEnabled(false);
    Step();
    Shoot();
    EXPECT_EQ(CountPixels(kBlack), 720 * 1280);
}

}  // namespace
}  // namespace helvon
