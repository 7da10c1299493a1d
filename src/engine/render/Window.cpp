/*
 * Feeds SDL's events to the game as input and shows the stage in a window. The messages phase
 * empties the event queue; the present phase draws the stage into a centred area of the screen's
 * proportions and swaps. Pointer positions go back through the same calculation of that area, so
 * that a click lands on what is seen under it. A screenshot draws the same stage at the screen's
 * own size, whatever the window's.
 */
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/scene/Input.h"

namespace helvon {
namespace {

using Kind = InputEvent::Kind;

constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
    {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_HOME, KeyCode::Home},       {SDLK_END, KeyCode::End},
    {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_BACKSPACE, KeyCode::Backspace},
    {SDLK_DELETE, KeyCode::Delete}, {SDLK_LEFT, KeyCode::Left},       {SDLK_RIGHT, KeyCode::Right},
};

std::optional<KeyCode> KeyOf(SDL_Keycode symbol) {
    // SDL's codes for the letters are consecutive, so c gives A + 2. KeyCode must list its letters
    // in the same unbroken order.
    if (symbol >= SDLK_a && symbol <= SDLK_z) return KeyCode(int(KeyCode::A) + (symbol - SDLK_a));
    for (const auto& [known, key] : kKeys) {
        if (known == symbol) return key;
    }
    return std::nullopt;
}

void FeedKey(const SDL_KeyboardEvent& event) {
    // Keys that are not in the table and are no letters give nothing and are dropped below.
    const std::optional<KeyCode> key = KeyOf(event.keysym.sym);
    // Held keys repeat for the sake of typing; the back key must not close one panel after another.
    if (!key || (event.repeat != 0 && key == KeyCode::Escape)) return;
    Input::Feed({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, .key = *key});
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) World::Current().SetPaused(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::Current().SetPaused(false);
    if (event.event == SDL_WINDOWEVENT_CLOSE) World::RequestQuit();
}

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value != 0;
}

}  // namespace

// Judges by the environment alone and opens nothing. A video driver named for SDL is enough
// without a display.
bool Window::HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

// The painter needs a current GL context, so the window has to be made first. The order of the
// members in the class decides that, not the order of this list.
Window::Window(const WindowOptions& options)
    : window_(std::make_unique<GlWindow>(options, Screen::Size())),
      painter_(std::make_unique<Painter>()),
      offscreen_(options.offscreen) {}

// Defined where GlWindow and Painter are complete types, which their unique_ptrs need in order to
// delete them.
Window::~Window() = default;

void Window::OnPhase(Phase phase) {
    // An offscreen window leaves SDL's queue alone, so it feeds no input from here.
    if (phase == Phase::Messages && !offscreen_) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    }
    if (phase == Phase::Present && drawing_) {
        // Drawing goes by the pixels of the framebuffer, while ToScreen goes by the window's size,
        // in which SDL reports the mouse. On a dense display the two can differ.
        DrawStage(ScreenArea(window_->PixelSize()));
        Swap();
    }
}

void Window::Swap() {
    window_->Swap();
}

// The target is exactly the screen's size, so nothing is scaled and there are no bars. It is a
// full drawing of the stage, which raises willDraw once more.
Bitmap Window::Screenshot() {
    return GlWindow::Capture(Screen::Width(), Screen::Height(),
                             [this] { DrawStage(Rect::FromCorners({}, Screen::Size())); });
}

void Window::DrawStage(const Rect& target) {
    painter_->BeginFrame(target);
    Stage::Current().Draw(*painter_);
    painter_->EndFrame();
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: World::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        case SDL_MOUSEMOTION:
            Input::Feed({.kind = Kind::PointerMove, .position = ToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Other buttons do nothing, so there is one pointer.
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::Feed({.kind = event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                         .position = ToScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEWHEEL:
            Input::Feed({.kind = Kind::Scroll,
                         .position = ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                         .scroll = {event.wheel.preciseX, event.wheel.preciseY}});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: FeedKey(event.key); break;
        case SDL_TEXTINPUT: Input::Feed({.kind = Kind::Text, .text = event.text.text}); break;
        default: break;
    }
}

// The smaller of the two ratios makes the whole screen fit. A screen of 720 by 1280 in a window of
// 1080 by 1280 has ratios 1.5 and 1, so it keeps its size and starts at x 180, with a bar of 180
// on either side. Sides are at least 1, so that ToScreen never divides by zero.
Rect Window::ScreenArea(Vector2 windowSize) {
    const Vector2 screen = Screen::Size();
    const Vector2 scaled = screen * std::min(windowSize.x / screen.x, windowSize.y / screen.y);
    const Vector2 size{std::max(1.0F, std::round(scaled.x)), std::max(1.0F, std::round(scaled.y))};
    return {std::floor((windowSize.x - size.x) / 2), std::floor((windowSize.y - size.y) / 2), size.x, size.y};
}

Vector2 Window::ToScreen(int windowX, int windowY) const {
    const Vector2 window = window_->Size();
    const Rect area = ScreenArea(window);
    // SDL counts y from the top and the screen from the bottom; the halves aim at the pixel's
    // centre. In a window of 1080 by 1280 showing a screen of 720 by 1280, the mouse at (180,
    // 1279) becomes (180.5, 0.5), and (0.5, 0.5) on the screen. Over the bars the result lies
    // outside the screen and is not clamped.
    const Vector2 pixelCenter{static_cast<float>(windowX) + 0.5F, window.y - static_cast<float>(windowY) - 0.5F};
    return (pixelCenter - area.Min()) * Screen::Size() * Vector2{1 / area.width, 1 / area.height};
}

std::string Window::AdapterName() {
    // GL can name its renderer only with a current context, so without a window in this world the
    // answer is empty. The same goes for a null from GL.
    if (!World::Current().Find<Window>()) return "";
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace helvon
