#pragma once

#include <map>
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace helvon {

class FontFace;

// Holds the pictures of glyphs on one page. A full page is not changed again: a new one takes its place, and the old
// one lives on for as long as a mesh uses it.
class GlyphAtlas : public Service {
public:
    struct Request {
        FontFace* face;
        uint32_t glyph;
        float pixelsPerEm;
        bool thickened;
        bool slanted;
    };

    struct Entry {
        Rect box;  // In pixels from the pen; of no size for a glyph that shows nothing.
        Rect uv;
    };

    GlyphAtlas() { TurnPage(); }

    const std::shared_ptr<Texture>& Page() const { return page_; }
    // Null when the page has no room for it.
    const Entry* Find(const Request& request);
    void TurnPage();

private:
    using Key = std::tuple<uint32_t, uint32_t, float, bool, bool>;

    // A row that takes glyphs of about its height, from left to right.
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Shelf* FindShelf(int width, int height);

    std::shared_ptr<Texture> page_;
    std::map<Key, Entry> entries_;
    std::vector<Shelf> shelves_;
};

}  // namespace helvon
