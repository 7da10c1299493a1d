/*
 * Reads a picture's recipe, names its content by a digest and paints its layers into one bitmap.
 * Read must come first, since it loads the file bytes that Fingerprint and Paint use.
 */
#include "tools/pack/pictures/Picture.h"

#include "engine/core/Digest.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "tools/pack/pictures/Emoji.h"
#include "tools/pack/pictures/Pixels.h"
#include "tools/pack/pictures/Svg.h"

namespace helvon {
namespace {

// Inline SVG wins over a file, and an emoji over a PNG or JPEG. Vector drawings are rasterised at
// the wanted size directly; the others are decoded first and then resized, if both sizes are
// positive.
Bitmap PaintLayer(const Picture::Layer& layer) {
    if (!layer.svg.empty()) return RasteriseSvg(layer.svg, layer.width, layer.height);
    if (layer.file.ends_with(".svg")) return RasteriseSvg(layer.fileBytes, layer.width, layer.height);
    if (layer.emoji.empty() && layer.file.empty()) throw Error("a picture needs `svg`, `file` or `emoji`");
    const Bitmap natural = layer.emoji.empty() ? Bitmap::Decode(layer.fileBytes, layer.file) : PaintEmoji(layer.emoji);
    return layer.width > 0 && layer.height > 0 ? Resized(natural, layer.width, layer.height) : natural;
}

}  // namespace

Picture Picture::Read(const AssetRecipe& recipe, const Bakery& bakery) {
    auto picture = SettingsOf<Picture>(recipe);
    if (picture.layers.empty()) throw Error("a picture needs a layer");
    for (Layer& layer : picture.layers) {
        if (!layer.file.empty()) layer.fileBytes = bakery.ReadSource(layer.file);
    }
    return picture;
}

std::string Picture::Fingerprint() const {
    Md5 digest;
    // Border, pivot and pixelsPerUnit stay out, as they do not change the pixels. The JSON holds
    // the reflected fields, and fileBytes is not one, so the bytes are added after it: an edited
    // file under the same name gives another digest.
    digest.Add(ToJson(layers));
    for (const Layer& layer : layers) digest.Add(layer.fileBytes);
    return digest.Finish();
}

Bitmap Picture::Paint() const {
    Bitmap whole;
    for (const Layer& layer : layers) {
        Bitmap part = PaintLayer(layer);
        Fade(part, layer.saturation, layer.opacity);
        if (&layer == &layers.front()) whole = Bitmap(part.Width(), part.Height());
        // Centres the layer, then shifts it: 40 by 40 on 100 by 100 with x and y of 10 lands at
        // left 40 and upper 20, because y points up while rows count down.
        PaintOver(whole, part, (whole.Width() - part.Width()) / 2 + layer.x,
                  (whole.Height() - part.Height()) / 2 - layer.y);
    }
    return whole;
}

REFLECT(Picture::Layer) {
    type.field("svg", &Picture::Layer::svg, Content)
        .field("file", &Picture::Layer::file, Content)
        .field("emoji", &Picture::Layer::emoji, Content)
        .field("width", &Picture::Layer::width, Content)
        .field("height", &Picture::Layer::height, Content)
        .field("x", &Picture::Layer::x, Content)
        .field("y", &Picture::Layer::y, Content)
        .field("saturation", &Picture::Layer::saturation, Content)
        .field("opacity", &Picture::Layer::opacity, Content);
}

REFLECT(Picture) {
    type.field("layers", &Picture::layers, Content)
        .field("border", &Picture::border, Content)
        .field("pivot", &Picture::pivot, Content)
        .field("pixelsPerUnit", &Picture::pixelsPerUnit, Content);
}

}  // namespace helvon
