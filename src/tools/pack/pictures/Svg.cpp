/*
 * Draws an SVG into a bitmap with SDL_image, after checks on the text of the SVG itself.
 * CheckBeforeDrawing refuses text elements and sizes out of range, and asks DeclaredSize for the
 * size when the caller does not give both sides. DeclaredSize reads the root element by regular
 * expression, with Attribute finding the values and Pixels converting them. RasteriseSvg then
 * draws and converts the surface to the bitmap's pixel layout.
 */
#include "tools/pack/pictures/Svg.h"

#include <SDL_image.h>

#include <cmath>
#include <memory>
#include <optional>
#include <regex>

#include "engine/core/Error.h"

namespace helvon {
namespace {

// A length in pixels, as the drawing library reads its units; nothing for a share of a size that is not known.
std::optional<double> Pixels(const std::string& length) {
    // Group 1 is the number and group 2 the unit, which is empty for a plain number. "1in" gives
    // 96, "10mm" about 37.8 and "50%" nothing, while "auto" throws. Signs are let through here;
    // the size check refuses what is negative.
    static const std::regex kLength(
        R"(\s*([-+]?[0-9]*\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\s*(px|pt|pc|mm|cm|in|em|ex|%)?\s*)");
    std::smatch parts;
    if (!std::regex_match(length, parts, kLength)) throw Error("\"{}\" is not a length", length);
    const std::string unit = parts[2];
    if (unit == "%") return std::nullopt;
    constexpr double kPerInch = 96;
    const double scale = unit == "pt"   ? kPerInch / 72
                         : unit == "pc" ? kPerInch / 6
                         : unit == "mm" ? kPerInch / 25.4
                         : unit == "cm" ? kPerInch / 2.54
                         : unit == "in" ? kPerInch
                         : unit == "em" ? 16
                         : unit == "ex" ? 8
                                        : 1;
    return std::stod(parts[1]) * scale;
}

std::optional<std::string> Attribute(const std::string& element, const std::string& name) {
    // The leading space keeps "width" from matching inside "stroke-width". The raw string needs
    // its own delimiter because the pattern contains a bracket followed by a quote. Group 2 holds
    // a value in double quotes, group 3 one in single quotes.
    const std::regex pattern("\\s" + name + R"re(\s*=\s*("([^"]*)"|'([^']*)'))re");
    std::smatch found;
    if (!std::regex_search(element, found, pattern)) return std::nullopt;
    return found[2].matched ? found[2].str() : found[3].str();
}

// The size that the outermost element declares: its width and height, or those of its view box. Nothing when it
// declares none, and the drawing's own bounds decide.
std::optional<std::pair<double, double>> DeclaredSize(std::string_view svg) {
    static const std::regex kRoot(R"(<svg[\s>/][^>]*)");
    const std::string text(svg);
    std::smatch root;
    if (!std::regex_search(text, root, kRoot)) throw Error("the SVG has no <svg> element");
    const std::string element = root.str();

    std::optional<double> width;
    std::optional<double> height;
    if (const auto given = Attribute(element, "width")) width = Pixels(*given);
    if (const auto given = Attribute(element, "height")) height = Pixels(*given);
    // The view box fills in only the missing sides: a width of 200 and no height, with the box "0
    // 0 50 40", gives 200 by 40. A percentage counts as missing.
    if (const auto box = Attribute(element, "viewBox"); box && (!width || !height)) {
        static const std::regex kBox(R"(\s*\S+[\s,]+\S+[\s,]+(\S+)[\s,]+(\S+)\s*)");
        std::smatch sides;
        if (!std::regex_match(*box, sides, kBox)) throw Error("the view box \"{}\" is not four numbers", *box);
        if (!width) width = Pixels(sides[1]);
        if (!height) height = Pixels(sides[2]);
    }
    if (!width || !height) return std::nullopt;
    return std::pair{*width, *height};
}

// Before drawing: the pixels of a drawing are made in one piece, whatever its size.
void CheckBeforeDrawing(std::string_view svg, int width, int height) {
    static const std::regex kText(R"(<(text|tspan|textPath)[\s>/])");
    if (std::regex_search(svg.begin(), svg.end(), kText)) {
        throw Error("an SVG cannot hold text, which it would not show: draw the letters as paths, or lay a label over");
    }
    double sideX = width;
    double sideY = height;
    // The caller's size counts only when both sides are positive; otherwise the declared one is
    // checked.
    if (width <= 0 || height <= 0) {
        const auto declared = DeclaredSize(svg);
        if (!declared) return;
        std::tie(sideX, sideY) = *declared;
    }
    // Rounds up before comparing, so 0.4 passes as 1 while 0 is refused.
    if (!(std::ceil(sideX) >= 1 && std::ceil(sideY) >= 1)) {
        throw Error("the SVG is {} by {} pixels: give it a width and a height of at least 1", sideX, sideY);
    }
    if (std::max(std::ceil(sideX), std::ceil(sideY)) > Bitmap::kLongestSide) {
        throw Error("a picture cannot be {} by {} pixels: the limit is {} on each side", sideX, sideY,
                    Bitmap::kLongestSide);
    }
}

}  // namespace

Bitmap RasteriseSvg(std::string_view svg, int width, int height) {
    CheckBeforeDrawing(svg, width, height);
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // SDL gives no stream for zero bytes. An empty SVG gets this far only with both sides given,
    // since DeclaredSize would have thrown already.
    if (!stream) throw Error("the SVG is empty");
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSizedSVG_RW(stream, width, height),
                                                                       SDL_FreeSurface);
    // The loader leaves the stream open, so it is closed here, before the check, for success and
    // failure alike.
    SDL_RWclose(stream);
    if (!surface) throw Error("cannot draw the SVG: {}", SDL_GetError());

    Bitmap bitmap(surface->w, surface->h);
    // RGBA32 means the bytes r, g, b, a in memory on any processor. The surface may pad its rows,
    // so its own pitch is used for reading, while the bitmap's rows follow each other without
    // gaps.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.Pixels().data(), surface->w * static_cast<int>(sizeof(Color32)));
    return bitmap;
}

}  // namespace helvon
