/*
 * Opens SDL's video, a window and an OpenGL ES 3 context, in that order, and shows or captures
 * what is drawn. The members are declared in the same order, so they go in reverse: context,
 * window, then SDL itself. Everything here that calls GL needs that context to be current.
 */
#include "engine/render/gl/GlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/Error.h"
#include "engine/render/Window.h"
#include "engine/render/gl/GlName.h"

namespace helvon {
namespace {

constexpr int kRoomForTitleBar = 64;

bool IsOffscreenDriver() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

// Shrinks both sides by one factor and never enlarges: 1000 x 2032 on a desktop with 1920 x 1080
// usable leaves 1016 for the height, so the factor is 0.5 and the window 500 x 1016. An unknown or
// tiny desktop leaves the size alone.
Vector2 FitToDesktop(Vector2 size) {
    SDL_Rect room{};
    if (IsOffscreenDriver() || SDL_GetDisplayUsableBounds(0, &room) != 0 || room.h <= kRoomForTitleBar) return size;
    return size * std::min({1.0F, static_cast<float>(room.w) / size.x,
                            static_cast<float>(room.h - kRoomForTitleBar) / size.y});
}

SDL_Window* OpenWindow(const std::string& title, Vector2 size) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // beforehand.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x),
                         RoundToInt(size.y), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw Error("cannot open a window: {}", SDL_GetError());
    return window;
}

// Mesa keeps memory in the statics of its driver, which would be lost if the driver were unloaded with the context.
void KeepLibrariesLoaded() {
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            return 0;
        },
        &paths);
    for (const std::string& path : paths) {
        // RTLD_NOLOAD loads nothing new; it only lets RTLD_NODELETE pin a library that is already
        // in memory.
        if (path.starts_with('/')) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

Vector2 SizeBy(void (*ask)(SDL_Window*, int*, int*), SDL_Window* window) {
    int width = 0;
    int height = 0;
    ask(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void AttachBuffer(GlName& buffer, GLenum attachment, GLenum format, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Get());
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Get());
}

}  // namespace

GlWindow::Video::Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The override priority is needed to win over SDL_VIDEODRIVER in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // True also when offscreen was asked for above, so the check below rejects only a driver that
    // SDL fell back to by itself.
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("cannot reach the display: {}", SDL_GetError());
    // SDL falls back to drawing unseen, which would look to the player like a hang.
    if (!isDriverChosen && IsOffscreenDriver()) {
        // The destructor does not run for a constructor that throws.
        SDL_Quit();
        throw Error("cannot reach the display: check DISPLAY or WAYLAND_DISPLAY");
    }
}

GlWindow::Video::~Video() {
    SDL_Quit();
}

GlWindow::GlWindow(const WindowOptions& options, Vector2 size)
    : video_(options.offscreen),
      window_(OpenWindow(options.title, FitToDesktop(size)), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
    if (!context_) throw Error("cannot get OpenGL ES 3: {}", SDL_GetError());
    // Has to follow the creation of the context, which is what loads the driver.
    KeepLibrariesLoaded();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

GlWindow::~GlWindow() {
    // Runs before the members are destroyed, so names dropped from here on are not queued for a
    // context that is going.
    GlName::ForgetAll();
}

Vector2 GlWindow::Size() const {
    return SizeBy(SDL_GetWindowSize, window_.get());
}

Vector2 GlWindow::PixelSize() const {
    return SizeBy(SDL_GL_GetDrawableSize, window_.get());
}

void GlWindow::Swap() {
    // With no display a swap does nothing, and the frames' work would pile up.
    if (IsOffscreenDriver()) glFinish();
    SDL_GL_SwapWindow(window_.get());
}

Bitmap GlWindow::Capture(int width, int height, const std::function<void()>& draw) {
    Bitmap bitmap(width, height);
    GlName framebuffer(GlName::Kind::Framebuffer);
    GlName colors(GlName::Kind::Renderbuffer);
    GlName depths(GlName::Kind::Renderbuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    AttachBuffer(colors, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height);
    AttachBuffer(depths, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, width, height);
    // `draw` must leave this framebuffer bound, as glReadPixels reads from it.
    draw();
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL returns the bottom row first. Blending may have left alpha below 255, so it is then set
    // to opaque.
    bitmap.FlipRows();
    for (Color32& pixel : bitmap.Pixels()) pixel.a = 255;
    return bitmap;
}

}  // namespace helvon
