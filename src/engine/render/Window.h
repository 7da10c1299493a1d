#pragma once

// The window: a world has at most one, added with `world.Add<Window>(options)`. It turns the desktop's events into
// input, pauses the world while it lacks the focus, and draws the stage at the end of each frame. The screen keeps its
// size, and is scaled to fit the window. Everything else in the engine works without it.

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/World.h"

union SDL_Event;

namespace helvon {

class GlWindow;
class Painter;

struct WindowOptions {
    std::string title = "Helvon";
    bool offscreen = false;  // Draws with no display, and takes no events from one.
    bool vsync = false;
};

class Window : public Service {
public:
    // Whether there is a desktop to open a window on, or SDL_VIDEODRIVER names a driver that needs none.
    static bool HasDisplay();

    // Throws an Error that says what is missing.
    explicit Window(const WindowOptions& options = {});
    ~Window() override;

    // While it is off, frames draw nothing and so run faster.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    // Draws the stage as it is now, at the size of the screen, also while drawing is off.
    Bitmap Screenshot();
    // Shows what has been drawn; each frame that draws ends with it.
    void Swap();

    Painter& GetPainter() { return *painter_; }
    // The graphics adapter, as its driver names it.
    static std::string AdapterName();

    void OnPhase(Phase phase) override;

private:
    void Handle(const SDL_Event& event);
    void DrawStage(const Rect& target);
    // Where the screen lies in a window of that size.
    static Rect ScreenArea(Vector2 windowSize);
    Vector2 ToScreen(int windowX, int windowY) const;

    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<Painter> painter_;
    bool offscreen_;
    bool drawing_ = true;
};

}  // namespace helvon
