/*
 * Keeps the screen's size in a service of the current world and tells listeners when it changes.
 */
#include "engine/render/Screen.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/World.h"

namespace helvon {
namespace {

struct ScreenState : Service {
    int width = 720;
    int height = 1280;
    Event<> changed;
};

ScreenState& State() {
    return World::Current().Get<ScreenState>();
}

}  // namespace

int Screen::Width() {
    return State().width;
}

int Screen::Height() {
    return State().height;
}

Event<>& Screen::Changed() {
    return State().changed;
}

void Screen::SetSize(int width, int height) {
    // Checked before anything is stored, so a refused size leaves the old one in place.
    if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kLongestSide) {
        throw Error("the screen cannot be {} by {} pixels", width, height);
    }
    ScreenState& screen = State();
    // Setting the same size again raises no event.
    if (screen.width == width && screen.height == height) return;
    screen.width = width;
    screen.height = height;
    // Raised once both sides are stored, so a listener never reads a new width with an old height.
    screen.changed.Raise();
}

REFLECT(Screen) {
    type.property("width", &Screen::Width, Lua).property("height", &Screen::Height, Lua);
}

}  // namespace helvon
