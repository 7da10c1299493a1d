/*
 * Packs glyph pictures into shelves on a square page and remembers where each one went. Find looks
 * a glyph up, and on a miss rasterizes it and writes it to the page. When it returns null, the
 * caller has to call TurnPage and ask again for all its glyphs, since the entries of the old page
 * are dropped.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <utility>

#include "engine/render/text/FontFace.h"

namespace helvon {
namespace {

constexpr int kFirstPageSide = 1024;
constexpr int kLaterPageSide = 2048;
constexpr int kShelfStep = 8;
// A clear rim that belongs to each glyph's quad, so that its edge stays soft when it is turned or scaled.
constexpr int kRim = 1;

}  // namespace

void GlyphAtlas::TurnPage() {
    const int side = page_ ? kLaterPageSide : kFirstPageSide;
    page_ = std::make_shared<Texture>(Bitmap(side, side));
    entries_.clear();
    shelves_.clear();
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
    // Rounded up to a step, so that glyphs of similar height share a shelf: 17 becomes 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.used + width <= page_->Width()) return &shelf;
    }
    const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (y + shelfHeight > page_->Height() || width > page_->Width()) return nullptr;
    // The pointer is good only until the next shelf is added.
    return &shelves_.emplace_back(Shelf{y, shelfHeight, 0});
}

const GlyphAtlas::Entry* GlyphAtlas::Find(const Request& request) {
    const Key key{request.face->Id(), request.glyph, request.pixelsPerEm, request.thickened, request.slanted};
    if (const auto found = entries_.find(key); found != entries_.end()) return &found->second;

    const GlyphPicture picture =
        request.face->Rasterize(request.glyph, request.pixelsPerEm, request.thickened, request.slanted);
    // An empty picture is remembered as well, so that it is not rasterized at every request.
    if (picture.bitmap.Pixels().empty()) return &entries_[key];
    const int width = picture.bitmap.Width() + 2 * kRim;
    const int height = picture.bitmap.Height() + 2 * kRim;
    Shelf* shelf = FindShelf(width, height);
    if (!shelf) return nullptr;
    const int x = std::exchange(shelf->used, shelf->used + width);
    page_->Write(picture.bitmap, x + kRim, shelf->y + kRim);

    const auto scaledRect = [&](int left, int bottom, float scale) {
        return Rect{left * scale, bottom * scale, width * scale, height * scale};
    };
    // The box reaches out by the rim, as the quad does on the page. One scale serves both axes of
    // the uv because pages are square.
    return &(entries_[key] = {scaledRect(picture.left - kRim, picture.bottom - kRim, 1),
                              scaledRect(x, shelf->y, 1 / page_->Size().x)});
}

}  // namespace helvon
