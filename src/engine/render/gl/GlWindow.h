#pragma once

#include <functional>
#include <memory>

#include "engine/math/Vector.h"
#include "engine/render/Bitmap.h"

struct SDL_Window;

namespace helvon {

struct WindowOptions;

// An SDL window with a current OpenGL ES 3 context.
class GlWindow {
public:
    // It opens at that size, or smaller if the desktop has no room for it.
    GlWindow(const WindowOptions& options, Vector2 size);
    ~GlWindow();

    // As pointer events count, and in pixels; they differ on a dense display.
    Vector2 Size() const;
    Vector2 PixelSize() const;
    void Swap();

    // What `draw` puts into a framebuffer of that size.
    static Bitmap Capture(int width, int height, const std::function<void()>& draw);

private:
    struct Video {
        explicit Video(bool offscreen);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace helvon
