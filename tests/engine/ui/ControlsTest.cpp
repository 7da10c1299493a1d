/*
 * Plays pointer and key input against real controls and checks what they report and where layout
 * puts them. The fixture makes a canvas and an EventSystem, Panel() adds centred images as the
 * bodies of the controls, and input arrives through Player or Input::Feed. Handlers note what they
 * hear in a string, a list or the shared click counter, and the tests compare those notes. The
 * layout tests need no input: they step once and compare rectangles measured from the parent's
 * lower left corner.
 */
#include "engine/reflect/Reflect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayoutGroup.h"
#include "support/Player.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

using testing::ElementsAre;

// Writes down each pointer call in the order it comes, so one string comparison checks both which
// handlers ran and their sequence.
struct PointerProbe : Component, PointerDownHandler, PointerUpHandler, BeginDragHandler, DragHandler, EndDragHandler {
    std::string heard;

    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent&) override { heard += "end "; }
};

REFLECT(PointerProbe, Component) {}

constexpr Vector2 kMiddle{360, 640};

class ControlsTest : public WorldTest {
protected:
    // The canvas is a member with an initializer, so it exists before this body makes the
    // EventSystem and steps.
    ControlsTest() {
        Make<EventSystem>();
        Step();
    }

    // Without a parent the panel goes on the canvas. A later panel lies over earlier siblings,
    // which the covering test depends on.
    SceneObject& Panel(const char* name, Vector2 size, Ref<SceneNode> parent = nullptr, Vector2 position = {}) {
        const auto image = Make<Image>(name, (parent ? parent : canvas)->GetTransform());
        image->GetTransform().SetSize(size);
        image->GetTransform().SetAnchoredPosition(position);
        return image->GetObject();
    }

    // All buttons made here add to the same counter, so a test can tell how many clicks there were
    // but not whose.
    Ref<Button> CountingButton(SceneObject& object) {
        const auto button = object.AddComponent<Button>();
        button->onClick.AddListener(button, [this] { ++clicks; });
        return button;
    }

    // The lower left corner and the size, in the parent's space.
    static Rect Placement(const SceneNode& node) {
        const Transform& place = node.GetTransform();
        // LocalPosition() runs from pivot to pivot, so taking away the parent's Min() gives this
        // pivot's distance from the parent's corner. A centred 10 by 10 node in 960 by 1280 has
        // offset (480, 640) and its own Min() of (-5, -5), so it lands at (475, 635).
        const Vector2 offset = place.LocalPosition().XY() - place.Parent()->GetRect().Min();
        return Rect::FromCorners(place.GetRect().Min() + offset, place.GetRect().Max() + offset);
    }

    Ref<SceneNode> canvas = Make<Canvas>("Canvas");
    int clicks = 0;
};

TEST_F(ControlsTest, AClickNeedsItsPressAndReleaseOnAnUncoveredButton) {
    const auto button = CountingButton(Panel("Button", {200, 100}));
    // The icon covers the middle of the button and takes the hit, so the click has to travel up to
    // its parent.
    Panel("Icon", {50, 50}, button);

    Input::Feed({InputEvent::Kind::PointerDown, kMiddle});
    Input::Feed({InputEvent::Kind::PointerUp, kMiddle});
    Step(2);
    EXPECT_EQ(clicks, 1);

    // Released far outside the button, so this press is no click. The two taps that follow fail
    // for other reasons: the button is not interactable, then it is covered.
    Player::Drag({kMiddle, {10, 10}});
    button->SetInteractable(false);
    Player::Tap("Button");
    button->SetInteractable(true);
    Panel("Cover", {720, 1280});
    Player::Tap("Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, ADragBeginsAfterTenPixelsAndEndsAfterTheRelease) {
    const auto probe = Panel("Pad", {400, 400}).AddComponent<PointerProbe>();
    Player::Press(kMiddle);
    Player::MoveTo(kMiddle + Vector2{9, 0});
    EXPECT_EQ(probe->heard, "down ");
    // This move is 2 pixels from the last one but 11 from the press, so the distance must be
    // measured from the press. The same move gives both the begin and the first drag.
    Player::MoveTo(kMiddle + Vector2{11, 0});
    Player::Release();
    EXPECT_EQ(probe->heard, "down begin drag up end ");
}

TEST_F(ControlsTest, AFlungListCoastsToItsEndAndItsButtonsHearNoClick) {
    const auto list = Panel("List", {400, 400}).AddComponent<ScrollRect>();
    list->horizontal = false;
    // The content is 600 taller than the list. At y = -300 its top meets the list's top, position
    // 1; at y = 300 the bottoms meet, position 0.
    list->content = Panel("Content", {400, 1000}, list, {0, -300}).GetTransform();
    CountingButton(Panel("Row", {400, 1000}, list->content));
    EXPECT_EQ(list->VerticalNormalizedPosition(), 1);

    // Pulls the content down past its top end, from where it must spring back.
    Player::Drag({kMiddle, kMiddle + Vector2{0, -300}});
    StepSeconds(2);
    EXPECT_NEAR(list->VerticalNormalizedPosition(), 1, 1e-4);

    // The swipe also goes 50 sideways, but horizontal is off, so x must stay 0. It moves at most
    // part of the 600, and the coasting has to cover the rest.
    Player::Swipe(kMiddle, {50, 250});
    EXPECT_GT(list->VerticalNormalizedPosition(), 0);
    StepSeconds(4);
    EXPECT_LT(Distance(list->content->AnchoredPosition(), Vector2{0, 300}), 0.1);
    // The row fills the content, so both gestures began on its button; having become drags, they
    // may not click it.
    EXPECT_EQ(clicks, 0);
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOn) {
    const auto group = canvas->GetObject().AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    for (const auto& [name, x] : {std::pair{"A", -100.0F}, {"B", 100.0F}}) {
        const auto toggle = Panel(name, {80, 80}, nullptr, {x, 0}).AddComponent<Toggle>();
        toggle->SetGroup(group);
        // The toggle is captured by value because the loop variable is gone when the listener
        // runs, while the list is shared by reference.
        toggle->onValueChanged.AddListener(
            toggle, [&, toggle](bool on) { changes.push_back(toggle->Name() + (on ? "+" : "-")); });
    }
    for (const char* name : {"A", "A", "B"}) Player::Tap(name);
    // The second tap on A changes nothing, as a group does not let its last toggle go off. Tapping
    // B first switches A off and then B on.
    EXPECT_THAT(changes, ElementsAre("A+", "A-", "B+"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsLimits) {
    const auto slider = Panel("Slider", {400, 40}).AddComponent<Slider>();
    slider->fillRect = Panel("Fill", {0, 40}, slider).GetTransform();
    slider->maxValue = 8;
    slider->wholeNumbers = true;
    // The slider spans -200 to 200 about the middle, so 110 is 310 / 400 of the way: 8 * 0.775 =
    // 6.2, rounded to 6. The fill is then 6 / 8 of 400.
    Player::Tap(kMiddle + Vector2{110, 0});
    EXPECT_EQ(slider->GetValue(), 6);
    EXPECT_EQ(slider->fillRect->GetRect().width, 300);
    // The pointer leaves the slider altogether, yet the drag still counts and the value stops at
    // the minimum.
    Player::Drag({kMiddle, {5, 5}});
    EXPECT_EQ(slider->GetValue(), 0);
}

TEST_F(ControlsTest, AnInputFieldEditsByWholeCharactersUpToItsLimit) {
    const auto field = Panel("Field", {400, 60}).AddComponent<InputField>();
    field->textComponent = Make<Text>("Text", field->GetTransform());
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener(field, [&](std::string text) { ended = std::move(text); });

    // Three characters remain under a limit of 4, so the emoji counts for more than one and is
    // dropped whole, not cut in two.
    Player::Enter("Field", "a汉字😀");
    EXPECT_EQ(ended, "a汉字");
    Player::Tap("Field");
    // From the end of the text, Left steps before 字, Backspace removes 汉, and Home with Delete
    // removes the a.
    for (const KeyCode key : {KeyCode::Left, KeyCode::Backspace, KeyCode::Home, KeyCode::Delete}) Player::PressKey(key);
    Player::Tap(Vector2{5, 5});
    EXPECT_EQ(ended, "字");
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(ControlsTest, NestedGroupsSettleWithinOneFrame) {
    SceneObject& page = Panel("Page", {340, 10});
    const auto column = page.AddComponent<VerticalLayoutGroup>();
    column->padding = {20, 20, 5, 5};
    column->spacing = 10;
    column->childControlWidth = column->childControlHeight = column->childForceExpandWidth = true;
    page.AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    const auto grid = Panel("Grid", {}, page).AddComponent<GridLayoutGroup>();
    // The hidden child may not take a cell. If it did, "4" would move one column to the right.
    for (const char* name : {"1", "2", "Hidden", "3", "4"}) Panel(name, {}, grid);
    grid->Child("Hidden").SetActive(false);

    const auto row = Panel("Row", {}, page).AddComponent<HorizontalLayoutGroup>();
    row->childControlWidth = true;
    Panel("Fixed", {0, 30}, row).AddComponent<LayoutElement>()->preferredWidth = 80;
    Panel("Rest", {0, 30}, row).AddComponent<LayoutElement>()->flexibleWidth = 1;

    // One step must do: the widths come first, since the grid's rows follow from its width. 340 -
    // 40 = 300 holds three cells of 100, so four children need two rows, and the page is 5 + 200 +
    // 10 + 30 + 5 = 250 high.
    Step();
    EXPECT_EQ(page.GetTransform().GetRect().height, 250);
    EXPECT_EQ(Placement(*grid), (Rect{20, 45, 300, 200}));
    EXPECT_EQ(Placement(grid->Child("4")), (Rect{0, 0, 100, 100}));
    // The fixed neighbour takes its preferred 80 and the flexible one gets the remaining 220.
    EXPECT_EQ(Placement(row->Child("Rest")), (Rect{80, 0, 220, 30}));
}

TEST_F(ControlsTest, AFitterKeepsAPicturesShapeWithinOrOverItsParentAboutItsPivot) {
    using enum AspectRatioFitter::AspectMode;
    struct Case {
        AspectRatioFitter::AspectMode mode;
        Vector2 parent;
        Vector2 pivot;
        Rect placed;
    };
    // A phone's picture, 720 by 1280, on a tablet and on a taller phone.
    for (const auto& [mode, parentSize, pivot, placed] :
         {Case{EnvelopeParent, {960, 1280}, {0.5F, 0.5F}, {0, -1280.0F / 6, 960, 1280.0F * 4 / 3}},
          Case{EnvelopeParent, {960, 1280}, {0.5F, 0}, {0, 0, 960, 1280.0F * 4 / 3}},
          Case{EnvelopeParent, {720, 1600}, {0.5F, 0.5F}, {-90, 0, 900, 1600}},
          Case{FitInParent, {960, 1280}, {0.5F, 0.5F}, {120, 0, 720, 1280}},
          Case{FitInParent, {720, 1600}, {0.5F, 0.5F}, {0, 160, 720, 1280}},
          Case{None, {960, 1280}, {0.5F, 0.5F}, {475, 635, 10, 10}}}) {
        SceneObject& parent = Panel("Screen", parentSize);
        SceneObject& picture = Panel("Picture", {10, 10}, parent);
        picture.GetTransform().SetPivot(pivot);
        const auto fitter = picture.AddComponent<AspectRatioFitter>();
        fitter->aspectMode = mode;
        // Enveloping 960 by 1280 keeps the width and makes the height 960 / 0.5625, about 1706.7.
        // The excess of 426.7 is split evenly about a central pivot, so y is -213.3, while a pivot
        // at the bottom keeps y at 0. Fitting inside leaves 960 - 720 = 240 spare, or 120 on each
        // side.
        fitter->aspectRatio = 720.0F / 1280;
        Step();
        const Rect got = Placement(picture);
        EXPECT_NEAR(got.x, placed.x, 0.01) << parentSize.x << "x" << parentSize.y;
        EXPECT_NEAR(got.y, placed.y, 0.01) << parentSize.x << "x" << parentSize.y;
        EXPECT_NEAR(got.width, placed.width, 0.01) << parentSize.x << "x" << parentSize.y;
        EXPECT_NEAR(got.height, placed.height, 0.01) << parentSize.x << "x" << parentSize.y;
        // Removes the picture along with its parent, so the next case starts without them.
        DestroyImmediate(parent);
    }
}

}  // namespace
}  // namespace helvon
