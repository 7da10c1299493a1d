/*
 * Turns a test's actions into input events and steps the world so that it can react to them.
 * Nearly all input goes through Act, which feeds one event and runs one frame; taps, drags and
 * text entry are built from that. Objects are looked up by path and turned into screen points, so
 * an action hits whatever lies at that point.
 */
#include "support/Player.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/CanvasGroup.h"
#include "engine/ui/graphics/ScreenPoints.h"
#include "engine/ui/graphics/Text.h"
#include "support/Stepping.h"

namespace helvon {
namespace {

using Kind = InputEvent::Kind;

// Long enough for the games' guards against double clicks.
constexpr double kPauseAfterAction = 0.2;
// The frames for one stretch of a drag or for a whole swipe; five are a sixth of a second.
constexpr int kFramesPerLeg = 5;
constexpr double kRestBeforeRelease = 0.4;

// The frame after each event keeps two events from falling into the same frame.
void Act(InputEvent event) {
    Input::Feed(std::move(event));
    StepFrames(1);
}

}  // namespace

// Splits at the last "/#" and resolves what stands before it by recursion. For "List/#2/Label/#3"
// the parent is "List/#2/Label", which is itself found as "Label" below the second active child of
// "List".
Ref<SceneObject> Player::TryFind(std::string_view path) {
    const size_t mark = path.rfind("/#");
    if (mark == std::string_view::npos) return SceneObject::Find(path);

    const std::string_view rest = path.substr(mark + 2);
    const size_t slash = rest.find('/');
    const Ref<SceneObject> parent = TryFind(path.substr(0, mark));
    const std::vector<Ref<SceneObject>> children = parent ? ActiveChildren(*parent) : std::vector<Ref<SceneObject>>();
    // What is no number becomes 0 and is turned down with the other numbers out of range, as
    // counting starts at 1.
    const int number = ParseInt(rest.substr(0, slash)).value_or(0);
    if (number < 1 || number > Count(children)) return nullptr;
    const Ref<SceneObject> found =
        children[number - 1]->FindChild(slash == std::string_view::npos ? "" : rest.substr(slash + 1));
    // The child was picked by its own active flag alone, so the whole chain above and below it is
    // checked here.
    return found && found->IsActiveInHierarchy() ? found : nullptr;
}

SceneObject& Player::Find(std::string_view path) {
    const Ref<SceneObject> object = TryFind(path);
    if (!object) throw Error("there is no active object {}", path);
    return *object;
}

// Objects under a canvas are placed by the centre of their rectangle, others by their position as
// the main camera sees it.
Vector2 Player::PointOf(const SceneObject& object) {
    const Transform& place = object.GetTransform();
    if (Canvas::RootOf(object)) return LocalToScreen(place, place.GetRect().Center());
    return Camera::Main()->WorldToScreenPoint(place.Position()).XY();
}

void Player::Press(Vector2 point) {
    if (!Rect::FromCorners({}, Screen::Size()).Contains(point))
        throw Error("({}, {}) is not on the screen", point.x, point.y);
    Act({Kind::PointerDown, point});
}

void Player::MoveTo(Vector2 point, int frames) {
    // The path starts where the pointer is now, so a caller must have put it there, as Press does.
    const Vector2 from = Input::MousePosition();
    // Counting from 1 skips the starting point and ends exactly on the target: five frames go to
    // 1/5, 2/5 and so on up to 5/5.
    for (int frame = 1; frame <= frames; ++frame) {
        Act({Kind::PointerMove, Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames))});
    }
}

void Player::Release() {
    Act({Kind::PointerUp, Input::MousePosition()});
    Wait(kPauseAfterAction);
}

void Player::Tap(Vector2 point) {
    Press(point);
    // With the frame inside Press, the pointer is down for two frames before it is let go.
    StepFrames(1);
    Release();
}

void Player::Drag(const std::vector<Vector2>& points) {
    Press(At(points, 0));
    for (size_t i = 1; i < points.size(); ++i) MoveTo(points[i], kFramesPerLeg);
    // At 30 frames a second this is 12 frames without movement, which sets a drag apart from a
    // swipe.
    Wait(kRestBeforeRelease);
    Release();
}

void Player::Swipe(Vector2 from, Vector2 offset) {
    Press(from);
    MoveTo(from + offset, kFramesPerLeg);
    Release();
}

void Player::Enter(std::string_view path, const std::string& text) {
    const Ref<InputField> field = Find(path).GetComponentInChildren<InputField>();
    if (!field) throw Error("{} has no input field", path);
    Tap(PointOf(field->GetObject()));
    // The tap may have landed on something that covers the field, and then the keys below would go
    // elsewhere.
    if (!field->IsFocused()) throw Error("a tap on {} does not give it the keyboard", path);

    // The length is read once, in UTF-16 units, before the first key. Each Backspace takes two
    // frames, so a long text costs game time.
    for (int i = Utf16Length(field->GetText()); i > 0; --i) PressKey(KeyCode::Backspace);
    Act({.kind = Kind::Text, .text = text});
    PressKey(KeyCode::Return);
    Wait(kPauseAfterAction);
}

void Player::PressKey(KeyCode key) {
    Act({.kind = Kind::KeyDown, .key = key});
    Act({.kind = Kind::KeyUp, .key = key});
}

void Player::Wait(double seconds) {
    StepFrames(FramesIn(seconds));
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    return StepFramesUntil(condition, seconds);
}

// LossyScale includes the scale of the parents, so an object below one that is shrunk to nothing
// is hidden too. Depth does not count.
bool Player::IsVisible(const SceneObject& object) {
    const Vector3 scale = object.GetTransform().LossyScale();
    return object.IsActiveInHierarchy() && CanvasGroup::EffectOn(object).alpha > 0 && scale.x != 0 && scale.y != 0;
}

bool Player::IsVisible(std::string_view path) {
    const Ref<SceneObject> object = TryFind(path);
    return object && IsVisible(*object);
}

std::string Player::TextOf(const SceneObject& object) {
    // The field comes first because the search for a Text goes on into the children, where it
    // could find a label that belongs to the field.
    if (const Ref<InputField> field = object.GetComponent<InputField>()) return field->GetText();
    if (const Ref<Text> label = object.GetComponentInChildren<Text>()) return label->GetText();
    throw Error("{} shows no text", object.Path());
}

// Asks only for each child's own flag, so the children of an inactive object are listed too. The
// order here is what "#3" in a path counts by.
std::vector<Ref<SceneObject>> Player::ActiveChildren(const SceneObject& object) {
    std::vector<Ref<SceneObject>> children;
    for (const Ref<Transform> child : object.GetTransform().Children()) {
        if (child->GetObject().IsActiveSelf()) children.emplace_back(child->GetObject());
    }
    return children;
}

void Player::Screenshot(const std::string& file) {
    World& world = World::Current();
    // A window added here stays in the world, and later screenshots use it again.
    if (!world.Find<Window>()) world.Add<Window>(WindowOptions{.offscreen = true}).SetDrawing(false);
    WriteFile(file, world.Find<Window>()->Screenshot().EncodePng());
}

}  // namespace helvon
