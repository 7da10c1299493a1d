#include "tools/pack/pictures/Svg.h"

#include <SDL_image.h>

#include <memory>

#include "engine/core/Error.h"

namespace helvon {

Bitmap RasteriseSvg(std::string_view svg, int width, int height) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!stream) throw Error("the SVG is empty");
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSizedSVG_RW(stream, width, height),
                                                                       SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!surface) throw Error("cannot draw the SVG: {}", SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(), surface->w * static_cast<int>(sizeof(Color32)));
    return bitmap;
}

}  // namespace helvon
