/*
 * Packs sprites onto shared textures and describes where each one lies. BakeSprites measures every
 * recipe, gives large tiles a page each, fills further pages with the rest, then writes pages and
 * sprite descriptions into the bundle. Sizes and finished pages come from the bakery's cache under
 * keys made from the fingerprints, so tiles are painted only on a miss. The pages hold pointers
 * into the tile vector, which is complete before the first pointer is taken.
 */
#include "tools/pack/pictures/Atlas.h"

#include <algorithm>

#include "engine/math/Rect.h"
#include "engine/reflect/Json.h"
#include "tools/pack/pictures/Picture.h"
#include "tools/pack/pictures/Pixels.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace helvon {
namespace {

// Keeps filtering from mixing neighbours, also in the first two smaller levels of the texture.
constexpr int kMargin = 4;
constexpr int kSmallestPage = 128;
constexpr int kLargestPage = 2048;
constexpr int kLargestSharedSide = 512;

struct Tile {
    const AssetRecipe* recipe;
    Picture picture;
    std::string fingerprint;
    Bitmap bitmap;  // Painted only when the cache lacks something.
    int width = 0;
    int height = 0;
    int x = 0;  // Of the margin's upper left corner on the page.
    int y = 0;

    const Bitmap& Painted() {
        if (bitmap.Width() == 0) bitmap = picture.Paint();
        return bitmap;
    }
};

// Only painting can tell the size, so it is cached as JSON by fingerprint. After a miss the tile
// keeps its bitmap for WritePage.
Tile Measure(const AssetRecipe& recipe, const Bakery& bakery) {
    Tile tile{&recipe, Picture::Read(recipe, bakery)};
    tile.fingerprint = tile.picture.Fingerprint();
    const auto measure = [&] { return ToJson(std::array{tile.Painted().Width(), tile.Painted().Height()}); };
    const auto size = Unbox<std::array<int, 2>>(ParseJson(bakery.Cached("size " + tile.fingerprint, measure)));
    tile.width = size[0];
    tile.height = size[1];
    const Vector4 border = tile.picture.border;
    if (border.x + border.z > tile.width || border.y + border.w > tile.height)
        throw Error("the border is larger than the picture");
    return tile;
}

// Places as many as fit on a square page, and gives those.
std::vector<Tile*> Place(const std::vector<Tile*>& tiles, int side) {
    std::vector<stbrp_rect> rects;
    for (const Tile* tile : tiles) rects.push_back({0, tile->width + 2 * kMargin, tile->height + 2 * kMargin});
    // With as many nodes as the page is wide, the packer need not round widths up. It gives the
    // rectangles back in their first order, so index i still means tiles[i].
    std::vector<stbrp_node> nodes(side);
    stbrp_context packer;
    stbrp_init_target(&packer, side, side, nodes.data(), side);
    stbrp_pack_rects(&packer, rects.data(), Count(rects));

    std::vector<Tile*> placed;
    for (size_t i = 0; i < rects.size(); ++i) {
        if (!rects[i].was_packed) continue;
        tiles[i]->x = rects[i].x;
        tiles[i]->y = rects[i].y;
        placed.push_back(tiles[i]);
    }
    return placed;
}

// Takes the tiles of the next page out of `waiting`.
std::vector<Tile*> FillPage(std::vector<Tile*>& waiting) {
    std::vector<Tile*> page;
    // Doubles the side from 128 until all waiting tiles fit or 2048 has been tried; each try
    // replaces the positions of the one before. A shared tile is at most 1024 + 2 * 4 = 1032 on a
    // side, so a page of 2048 takes at least one and the caller's loop ends.
    for (int side = kSmallestPage; side <= kLargestPage && page.size() < waiting.size(); side *= 2)
        page = Place(waiting, side);
    std::erase_if(waiting, [&](Tile* tile) { return std::find(page.begin(), page.end(), tile) != page.end(); });
    return page;
}

Value DescribeSprite(const Tile& tile, const std::string& texture, int pageHeight) {
    // The rectangle counts y from the bottom, the tile from the top. A tile 50 high at y 0 on a
    // page 58 high starts at 58 - 0 - 4 - 50 = 4.
    const Value::List rect = {tile.x + kMargin, pageHeight - tile.y - kMargin - tile.height, tile.width, tile.height};
    return Value::Map{{"texture", Value::Map{{"$asset", texture}, {"type", "Texture"}}},
                      {"rect", rect},
                      {"border", Box(tile.picture.border)},
                      {"pivot", Box(tile.picture.pivot)},
                      {"pixelsPerUnit", tile.picture.pixelsPerUnit}};
}

void WritePage(const std::string& name, const std::vector<Tile*>& tiles, const Bakery& bakery, BundleWriter& bundle) {
    int width = 0;
    int height = 0;
    std::string inputs = "page";
    for (const Tile* tile : tiles) {
        width = std::max(width, tile->x + tile->width + 2 * kMargin);
        height = std::max(height, tile->y + tile->height + 2 * kMargin);
        // The position belongs to the key because the same pictures laid out otherwise make
        // another page.
        inputs += fmt::format(" {} {} {}", tile->fingerprint, tile->x, tile->y);
    }
    const auto paint = [&] {
        Bitmap page(width, height);
        for (Tile* tile : tiles) page.Paste(Extruded(tile->Painted(), kMargin), tile->x, tile->y);
        return page.EncodePng();
    };
    bundle.Add({name, "Texture", ".png"}, bakery.Cached(inputs, paint));
    for (const Tile* tile : tiles)
        bundle.AddDescribed({tile->recipe->name, tile->recipe->type}, DescribeSprite(*tile, name, height));
}

}  // namespace

void BakeSprites(const std::string& atlasName, const std::vector<AssetRecipe>& recipes, const Bakery& bakery,
                 BundleWriter& bundle) {
    std::vector<Tile> tiles;
    for (const AssetRecipe& recipe : recipes) Blame(recipe, [&] { tiles.push_back(Measure(recipe, bakery)); });

    std::vector<std::vector<Tile*>> pages;
    std::vector<Tile*> small;
    for (Tile& tile : tiles) {
        // 1024 by 256 is exactly 512 * 512 texels and still shared; 600 by 450 is 270000 and gets
        // its own page, where x and y stay 0.
        const bool isLarge = tile.width * tile.height > kLargestSharedSide * kLargestSharedSide ||
                             std::max(tile.width, tile.height) > kLargestPage / 2;
        (isLarge ? pages.emplace_back() : small).push_back(&tile);
    }
    while (!small.empty()) pages.push_back(FillPage(small));
    for (size_t i = 0; i < pages.size(); ++i) WritePage(fmt::format("{}{}", atlasName, i), pages[i], bakery, bundle);
}

}  // namespace helvon
