/*
 * Gives a Lua script the functions to act as a player: to touch, wait, look and measure. Targets
 * arrive as loose Lua values, which ObjectOf and PointOf turn into scene objects and screen points
 * before Player acts on them. Checks such as Seen, Targets and UnderNotch combine visibility,
 * raycasts and rectangles to tell what a person could see or press. AddScriptCommands registers
 * them all, as globals of the given Lua state.
 */
#include "drive/ScriptCommands.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/events/PointerRouter.h"
#include "engine/ui/graphics/GraphicRaycaster.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/ScreenPoints.h"
#include "engine/ui/graphics/Text.h"
#include "platform/Settings.h"
#include "script/LuaState.h"
#include "support/Player.h"
#include "support/Stepping.h"

namespace helvon {
namespace {

using Arguments = std::span<const Value>;

// In seconds; it holds when a script calls wait_until without a second argument.
constexpr double kDefaultPatience = 30;

// A path or an object.
SceneObject& ObjectOf(const Value& target) {
    if (target.GetTag() == Value::Tag::String) return Player::Find(target.AsString());
    return Unbox<Ref<SceneNode>>(target)->GetObject();
}

// A path, an object or a screen point {x, y}.
Vector2 PointOf(const Value& target) {
    // Strings and entities go by way of their object; whatever else comes must unbox as a Vector2.
    const bool isObject = target.GetTag() == Value::Tag::String || target.GetTag() == Value::Tag::Entity;
    return isObject ? Player::PointOf(ObjectOf(target)) : Unbox<Vector2>(target);
}

// Result and Args are deduced from a function pointer, and std::function takes its signature from
// the same pointer. A bare lambda would not match this parameter, hence the plus signs in
// AddScriptCommands, which turn lambdas into pointers.
template <class Result, class... Args>
void Add(LuaState& lua, const char* name, Result (*command)(Args...)) {
    lua.SetGlobal(name, Box(std::function(command)));
}

// Takes the raw arguments because a drag may pass through however many points the script lists.
// All of them are worked out before the drag begins, so objects that move during it do not bend
// the path.
Value Drag(Arguments targets) {
    std::vector<Vector2> points;
    for (const Value& target : targets) points.push_back(PointOf(target));
    Player::Drag(points);
    return {};
}

// Waits for a path to become visible or for a Lua function to come true. It returns true or
// throws, never false, so a script that does not catch the error stops at the wait that failed.
Value WaitUntil(Arguments arguments) {
    const Value& awaited = At(arguments, 0);
    const double seconds = arguments.size() > 1 ? arguments[1].AsNumber() : kDefaultPatience;
    const bool isPath = awaited.GetTag() == Value::Tag::String;
    const auto holds = [&] {
        if (isPath) return Player::IsVisible(awaited.AsString());
        const Value result = Unbox<LuaFunction>(awaited).Call();
        // Follows Lua's idea of truth: only nil and false count as false, so a function that
        // returns 0 or an empty string ends the wait.
        return result.GetTag() == Value::Tag::Bool ? result.AsBool() : !result.IsNil();
    };
    if (Player::WaitUntil(holds, seconds)) return true;
    throw Error("{} within {} seconds", isPath ? awaited.AsString() + " did not appear" : "it did not come true",
                seconds);
}

bool Visible(const Value& target) {
    if (target.GetTag() == Value::Tag::String) return Player::IsVisible(target.AsString());
    // A value without an instance type, such as nil, is simply not visible; ObjectOf would try to
    // unbox it.
    return target.InstanceType() && Player::IsVisible(ObjectOf(target));
}

bool IsWithin(const SceneObject& part, const SceneObject& whole) {
    // The walk starts at the part itself, so an object counts as within itself.
    for (Ref<Transform> place(&part.GetTransform()); place; place = place->Parent()) {
        if (&place->GetObject() == &whole) return true;
    }
    return false;
}

// Whether the object shows and nothing drawn over it covers its middle: a press there would reach its picture or
// text, were that a target of presses, or one of its parts. An empty backdrop declared after a text hides it.
bool Seen(const Value& target) {
    if (!Visible(target)) return false;
    SceneObject& object = ObjectOf(target);
    Ref<Graphic> graphic = object.GetComponent<Graphic>();
    // An object without a picture of its own, such as a bare group, is judged by a text below it.
    if (!graphic) graphic = object.GetComponentInChildren<Text>();
    if (!graphic) throw Error("{} draws nothing", object.Path());
    const bool wasTarget = graphic->GetRaycastTarget();
    // The raycast passes over graphics that are not targets, so this one becomes a target for the
    // length of the query and then gets its old setting back. Without that, a plain label would
    // never be found on top.
    graphic->SetRaycastTarget(true);
    const Ref<Graphic> top = GraphicRaycaster::TopmostAt(Player::PointOf(graphic->GetObject()));
    graphic->SetRaycastTarget(wasTarget);
    // Compares with the whole object, not just the graphic: when a button's label lies over the
    // middle of its picture, the topmost graphic is the label, and the walk up from it reaches the
    // button.
    return top && IsWithin(top->GetObject(), object);
}

std::vector<std::string> Children(const Value& target) {
    std::vector<std::string> names;
    for (const Ref<SceneObject> child : Player::ActiveChildren(ObjectOf(target))) names.push_back(child->Name());
    return names;
}

// Labels that are disabled or not visible are left out, since text that nobody sees cannot look
// cut off.
std::vector<std::string> ClippedTexts() {
    std::vector<std::string> paths;
    for (const Ref<Text> label : SceneObject::FindAllOfType<Text>()) {
        if (label->IsEnabled() && Player::IsVisible(label->GetObject()) && !label->Fits())
            paths.push_back(label->Path());
    }
    return paths;
}

// Takes the middle of the top edge in local space and returns its height on the screen, where y
// grows upwards.
float TopOfRect(const Transform& place) {
    const Rect rect = place.GetRect();
    return LocalToScreen(place, {rect.Center().x, rect.y + rect.height}).y;
}

// How high on the screen the object shows, in pixels from the foot: the top of its rectangle, cut by the masks above.
float TopOf(const SceneObject& object) {
    float top = TopOfRect(object.GetTransform());
    // Starts at the parent, as a mask on the object itself does not count here. The lowest top
    // wins: an object that reaches 1900 inside a mask that ends at 1800 shows up to 1800. Disabled
    // masks cut nothing.
    for (Ref<Transform> above = object.GetTransform().Parent(); above; above = above->Parent()) {
        const Ref<Mask> mask = above->GetComponent<Mask>();
        const Ref<RectMask2D> clip = above->GetComponent<RectMask2D>();
        if ((mask && mask->IsEnabled()) || (clip && clip->IsEnabled())) top = std::min(top, TopOfRect(*above));
    }
    return top;
}

// One active component that handles a click, a press or the start of a drag is enough. The casts
// go from the component to handler interfaces, so they need its dynamic type.
bool HearsThePointer(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        const Component* hearer = component.get();
        if (dynamic_cast<const PointerClickHandler*>(hearer) || dynamic_cast<const PointerDownHandler*>(hearer) ||
            dynamic_cast<const BeginDragHandler*>(hearer))
            return true;
    }
    return false;
}

// The visible objects that hear the pointer and that a press at their point reaches, in the order of the scenes.
std::vector<Ref<SceneObject>> Targets() {
    const PointerRouter& router = World::Current().Get<PointerRouter>();
    const Rect screen = Rect::FromCorners({}, Screen::Size());
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Transform> place : SceneObject::FindAllOfType<Transform>()) {
        SceneObject& object = place->GetObject();
        if (!object.IsActiveInHierarchy() || !HearsThePointer(object) || !Player::IsVisible(object)) continue;
        const Vector2 point = Player::PointOf(object);
        // A raycast makes sense only on the screen; an object whose point lies outside cannot be
        // pressed there.
        if (!screen.Contains(point)) continue;
        Ref<SceneObject> hit = router.Raycast(point);
        // The ray may hit a part that ignores the pointer, such as the label of a button, so the
        // press climbs to the nearest object that hears it. If a popup covers the button, the
        // climb ends at another object or at none, and the button is left out.
        while (hit && !HearsThePointer(*hit)) {
            const Ref<Transform> parent = hit->GetTransform().Parent();
            hit = parent ? &parent->GetObject() : nullptr;
        }
        if (hit == &object) found.emplace_back(&object);
    }
    return found;
}

// The paths of the visible texts and of the targets that reach into the strip at the top of the screen that the
// notch of the settings stands in; none without a notch.
std::vector<std::string> UnderNotch() {
    // With a screen 2400 high and a notch of 100 the line is at 2300. A top of exactly 2300
    // passes, and 2301 is reported.
    const float line = Screen::Size().y - static_cast<float>(Settings::Current().screen.notchHeight);
    std::vector<std::string> paths;
    for (const Ref<Text> label : SceneObject::FindAllOfType<Text>()) {
        const SceneObject& object = label->GetObject();
        if (label->IsEnabled() && !label->GetText().empty() && Player::IsVisible(object) && TopOf(object) > line)
            paths.push_back(object.Path());
    }
    // A text that is a target as well appears twice in the list, once from each loop.
    for (const Ref<SceneObject> target : Targets()) {
        if (TopOf(*target) > line) paths.push_back(target->Path());
    }
    return paths;
}

// The resident size of this process, once the allocator has given back the pages that it holds free.
double ResidentMib() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first two fields of statm are the total and the resident size, both in pages: 25600
    // resident pages of 4096 bytes make 100 MiB. If the read fails, the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

void AddScriptCommands(LuaState& lua) {
    Add(lua, "tap", +[](const Value& target) { Player::Tap(PointOf(target)); });
    Add(lua, "swipe", +[](const Value& target, float dx, float dy) { Player::Swipe(PointOf(target), {dx, dy}); });
    Add(lua, "press", +[](const Value& target) { Player::Press(PointOf(target)); });
    Add(lua, "move", +[](const Value& target) { Player::MoveTo(PointOf(target), 3); });
    Add(lua, "release", &Player::Release);
    Add(lua, "enter", +[](const std::string& path, const std::string& text) { Player::Enter(path, text); });
    Add(lua, "back", +[] { Player::PressKey(KeyCode::Escape); });
    Add(lua, "wait", &Player::Wait);
    Add(lua, "pass_time", &PassTime);
    Add(lua, "quit_requested", &World::QuitRequested);
    Add(lua, "find", +[](const std::string& path) { return Player::TryFind(path); });
    Add(lua, "point", &PointOf);
    Add(lua, "visible", &Visible);
    Add(lua, "seen", &Seen);
    Add(lua, "text", +[](const Value& target) { return Player::TextOf(ObjectOf(target)); });
    Add(lua, "children", &Children);
    Add(lua, "clipped_texts", &ClippedTexts);
    Add(lua, "screenshot", &Player::Screenshot);
    Add(lua, "targets", &Targets);
    Add(lua, "under_notch", &UnderNotch);
    Add(lua, "path_of", +[](const Value& target) { return ObjectOf(target).Path(); });
    Add(lua, "screen_size", +[] { return Screen::Size(); });
    Add(lua, "resident_mib", &ResidentMib);
    Add(lua, "frame_ms", +[](int frames) { return MedianFrameSeconds(frames) * 1e3; });
    // These two read the argument span themselves, since their number of arguments varies, and so
    // they bypass Add, which needs a fixed signature.
    lua.SetFunction("drag", &Drag);
    lua.SetFunction("wait_until", &WaitUntil);
}

}  // namespace helvon
